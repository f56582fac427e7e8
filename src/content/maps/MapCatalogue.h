#pragma once

#include "engine/scene/Scenes.h"
#include "game/match/modes/Map.h"
#include "game/match/modes/MatchIds.h"

#include <map>

namespace tolvenar {

struct AudioClip;

/// All that a map's own files say about it. It is made when the game starts, so it must be quick: the heavy work
/// belongs in `steps`, and in the picture, which is only drawn when first shown. Places are in world coordinates.
struct MapEntry {
    /// Its place in the catalogue, which sets it.
    MapId id{};
    /// Plays during a match on it.
    const AudioClip* tune = nullptr;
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
/// How many maps the catalogue has, without building them.
int MapCount();

} // namespace tolvenar
