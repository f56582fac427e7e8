/*
 * Loads the scene of each catalogue map but the Santa ship and probes the ground, scenery and
 * spawn points around each ride that stands unmounted and unlocked there, requiring at least one
 * such ride per map.
 */
#include "content/maps/MapCatalogue.h"
#include "engine/scene/World.h"
#include "game/Layers.h"
#include "game/vehicles/Ride.h"
#include "support/GameTest.h"

namespace tolvenar {
namespace {

using RidePlacesTest = GameTest;

TEST_F(RidePlacesTest, EveryRideStandsClearOfSceneryAndSpawnPoints) {
    LaunchToTitle();
    for (const MapEntry& map : MapCatalogue()) {
        if (map.id == MapId::SantaShip) continue;
        Scenes::LoadNow(map.scene);
        RunFor(0.5f);
        int count = 0;
        for (const auto& ride : World::FindAll<Ride>()) {
            if (!ride->isVehicle || ride->object.Parent() || !ride->mainCol->IsEnabled())
                continue; // mounted, or locked
            ++count;
            const Vec3 feet = ride->object.Find("Model")->Position();
            SCOPED_TRACE(map.scene + " " + ride->object.name);
            EXPECT_TRUE(Physics::Raycast(feet + Vec3::up, Vec3::down, 1.5f, layers::ground, Triggers::Ignore));
            // With its centre 4.5 above the feet and a radius of 4, the sphere's lowest point is
            // 0.5 above them, so scenery lower than that beside the ride is allowed.
            EXPECT_TRUE(Physics::OverlapSphere(feet + Vec3::up * 4.5f, 4, layers::scenery, Triggers::Ignore).empty());
            for (const auto& side : {map.spawns.blueSpawns, map.spawns.redSpawns})
                for (const Vec3 spawn : side) EXPECT_GT(Distance(spawn.Flat(), feet.Flat()), 10);
        }
        EXPECT_GT(count, 0) << map.scene;
    }
}

} // namespace
} // namespace tolvenar
