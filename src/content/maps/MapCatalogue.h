#pragma once

#include "engine/scene/Scenes.h"
#include "game/match/modes/Map.h"

#include <map>

namespace tolvenar {

/// The maps' numbers. The lobby's rules and the music rely on them.
enum class MapId { ChristmasHome, NorthPole, BixelCove, CCTF, EasterLand, SantaShip };
enum class ModeId { Classic, BixelBattle, FreeForAll, CaptureTheFlag, EggHunt, BixelEggHunt, SantaShip };
inline constexpr int mapCount = 6, modeCount = 7;

/// All that a map's own files say about it. It is made when the game starts, so it must be quick: the heavy work
/// belongs in `steps`, and in the picture, which is only drawn when first shown. Places are in world coordinates.
struct MapEntry {
    MapId id{};
    std::string scene, displayName;
    Picture picture;
    SharedEffectsProfile effects = std::make_shared<EffectsProfile>();

    /// Where characters appear. Against Santa, blue is the Bixels' and red is Santa's, so red points need room for a
    /// giant. With two Bixel teams each takes a colour, and in a free-for-all most players draw from both.
    Map::Spawns spawns;
    /// For the modes that need other points.
    std::map<ModeId, Map::Spawns> spawnsByMode;
    /// What they look towards.
    std::optional<Vec3> middle = Vec3::zero;
    /// The spots on the ground where up to seven winners stand, and the camera that looks at them.
    List<Pose> winnerPositions;
    Pose endGameCamPos;

    /// Builds the scene, one step a frame behind the loading screen.
    List<SceneStep> steps;
};

/// Every map, in the order of their ids.
List<MapEntry> MapCatalogue();

} // namespace tolvenar
