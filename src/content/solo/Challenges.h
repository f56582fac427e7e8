#pragma once

#include "content/maps/MapCatalogue.h"
#include "game/match/solo/Challenge.h"

namespace tolvenar {

class GameManager;

/// One challenge of one side. Places are points on the ground.
struct ChallengePlan {
    struct Enemy {
        const char* name; // of a Bixel, a Santa or a creature
        int health;
        Vec3 place; // unused for the Bixels that face a Santa, which start anywhere
    };

    int id;
    const char* title;
    const char* goal;
    MapId map;
    Vec3 start;
    float goldTime, silverTime;
    List<Enemy> enemies;
    /// Stands on each of `places`, turned to the place before.
    Template target;
    List<Vec3> places;
    float targetHeight = 0, targetScale = 1;
    /// With health, the player meets their own character on the first of `places`.
    int twinHealth = 0;
};

List<ChallengePlan> ChallengePlans(Challenge::Type side);

/// The challenge as a component of `button`; its places go below the managers, in world coordinates.
Challenge& AddChallenge(SceneObject& button, const GameManager& game, const ChallengePlan& plan, Challenge::Type side);

} // namespace tolvenar
