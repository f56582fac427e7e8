/*
 * Loads each map in the catalogue in turn and checks how it is stocked: items must rest on ground,
 * have free space above them, be reachable from a spawn and keep apart from one another. Names met
 * are gathered across the maps, so that at the end whatever no map offers is reported.
 * SCOPED_TRACE adds the map and the item to a failure, since one test covers them all.
 */
#include "content/items/Items.h"
#include "content/maps/MapCatalogue.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/World.h"
#include "game/Layers.h"
#include "game/items/Item.h"
#include "game/items/sources/HealthPickUp.h"
#include "game/items/sources/PresentPowerUp.h"
#include "game/world/secrets/Keys.h"
#include "support/GameTest.h"

namespace tolvenar {
namespace {

/// Flying gear waits on perches that only a player's jumps, ledges and trampolines lead to.
bool IsPerched(const SceneObject& thing) {
    return thing.name == items::jetpack.Name() || thing.name == items::hangGlider.Name();
}

void ExpectWithinReach(const SceneObject& thing, Vec3 spawn) {
    const Vec3 at = thing.Position();
    SCOPED_TRACE(thing.name + " at " + testing::PrintToString(at));
    // The ray starts 0.2 up and is 1 long, so the ground may be at most 0.8 below the item.
    EXPECT_TRUE(Physics::Raycast(at + Vec3::up * 0.2f, Vec3::down, 1, layers::ground, Triggers::Ignore));
    // A sphere of radius 1.3 centred 2.2 up keeps the space from 0.9 to 3.5 above the item clear
    // of scenery.
    EXPECT_TRUE(Physics::OverlapSphere(at + Vec3::up * 2.2f, 1.3f, layers::scenery, Triggers::Ignore).empty());
    // Perched gear is excused from the path check alone; the ground, space and distance rules
    // still hold for it.
    EXPECT_TRUE(IsPerched(thing) || Navigation::CanReach(spawn, at));
    for (const auto& other : World::FindAll<Item>()) {
        if (&other->object == &thing || other.As<KeyItem>()) continue; // keys lie elsewhere in each match
        EXPECT_GT(Distance(other->object.Position(), at), 9) << other->object.name;
    }
}

using ItemPlacesTest = GameTest;

TEST_F(ItemPlacesTest, EveryMapIsStockedAndEveryItemRestsWithinReach) {
    List<Template> stock = items::Found();
    stock.Add(items::ghostSword);                                      // the one power-up that no present holds
    List<std::string> met{items::star.Name(), items::snowball.Name()}; // the tree and the piles hand these out
    LaunchToTitle();
    for (const MapEntry& map : MapCatalogue()) {
        SCOPED_TRACE(map.scene);
        Scenes::LoadNow(map.scene);
        RunFor(1);
        // Reach is measured from the first blue spawn only, so a map needs at least one.
        const Vec3 spawn = map.spawns.blueSpawns[0];
        int presents = 0, others = 0;
        for (const auto& item : World::FindAll<Item>()) {
            const std::string& name = item->object.name;
            // Items outside the stock list are neither counted nor checked for their place.
            if (std::ranges::find(stock, name, &Template::Name) == stock.end()) continue;
            met.AddOnce(name);
            ++(name == items::presentBox.Name() ? presents : others);
            ExpectWithinReach(item->object, spawn);
        }
        // A present opens at a touch, and its gift may be a bomb: nobody should come into the match on one.
        List<const List<Vec3>*> spawns{&map.spawns.blueSpawns, &map.spawns.redSpawns};
        for (const auto& [mode, points] : map.spawnsByMode)
            spawns.insert(spawns.end(), {&points.blueSpawns, &points.redSpawns});
        for (const auto& item : World::FindAll<PresentPowerUp>())
            for (const List<Vec3>* points : spawns)
                for (const Vec3 point : *points)
                    EXPECT_GT((item->object.Position() - point).Flat().Length(), 4.5f)
                        << "a present at " << testing::PrintToString(item->object.Position());
        const auto stations = World::FindAll<HealthPickUp>();
        for (const auto& station : stations) ExpectWithinReach(station->object, spawn);
        EXPECT_GE(presents, 4);
        EXPECT_GE(others, 4);
        EXPECT_GE(stations.Count(), 2);
    }
    for (const Template& item : stock) EXPECT_TRUE(met.Contains(item.Name())) << item.Name() << " is on no map";
}

} // namespace

} // namespace tolvenar
