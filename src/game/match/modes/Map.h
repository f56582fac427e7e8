#pragma once

#include "engine/render/Picture.h"
#include "engine/render/ScreenEffects.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tolvenar {

/// What is known of a map before its scene loads. All places are in world coordinates.
class Map : public Component {
public:
    /// Nothing in play is ever outside this, on any map: the farthest scenery lies well within it.
    static constexpr Bounds world{{-300, -50, -300}, {300, 200, 300}};

    /// Team 0 starts on the blue points, team 1 on the red ones, and any further team on either.
    struct Spawns {
        List<Vec3> blueSpawns, redSpawns;
    };

    /// The map's number in the catalogue.
    int id = 0;
    /// The scene.
    std::string name = "Christmas Home";
    std::string displayName = "skkkrt";
    /// By mode id.
    List<Spawns> spawns;
    /// What characters look towards as they spawn; without it they keep their template's heading.
    std::optional<Vec3> middle;
    List<Pose> winnerPositions;
    Pose endGameCamPos;
    Picture picture;
    SharedEffectsProfile effects;
    int mapSoundId = 0;

    const std::string& GetMapName() const { return name; }
    /// Selects the spawn set.
    void SetMode(int mode);
    Vec3 GetRandomBlueSpawn() const { return Random::Pick(spawns[selectedMode].blueSpawns); }
    Vec3 GetRandomRedSpawn() const { return Random::Pick(spawns[selectedMode].redSpawns); }
    Vec3 GetRandomSpawn() const { return Random::Chance(0.5f) ? GetRandomBlueSpawn() : GetRandomRedSpawn(); }
    /// The heading for a character that spawns at `spot`: towards the middle, or as near to it as gives a clear view.
    Quat SpawnHeading(Vec3 spot) const;

private:
    int selectedMode = 0;
};

} // namespace tolvenar
