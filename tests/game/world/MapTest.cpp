/*
 * Loads the real maps and checks that their geometry, their movers and the navigation over them
 * agree with the constants that the maps are built from. Some tests only load a scene and probe it
 * with rays, spheres and path queries. The others start a bot lobby on the map and send the human
 * player along its routes, walking, sliding, riding or being launched. Ways for a large agent are
 * asked of the navigation alone, while the walks and lifts also prove that a body gets through.
 * Bots are halted first, so that none of them disturbs a route.
 */
#include "content/maps/castles/CCTF.h"
#include "content/maps/cove/BixelCove.h"
#include "content/maps/easter/EasterLand.h"
#include "content/maps/pole/NorthPole.h"
#include "content/maps/ship/SantaShip.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "game/Layers.h"
#include "game/world/movers/BixelCannon.h"
#include "game/world/movers/Platforms.h"
#include "support/PlayTest.h"

namespace tolvenar {
namespace {

// Load() is enough for tests that only probe the scenery. PlayOn() goes through the lobby, which
// the walks and lifts need, as they move the human player of a started match.
struct MapTest : PlayTest {
    void Load(const std::string& scene) {
        // Launches at the first call only, so that a test may load one map after another within
        // the same game.
        if (!game) LaunchToTitle();
        Scenes::LoadNow(scene);
    }

    /// Alone on the map, but for one halted bot.
    Ref<Character> PlayOn(MapId map) {
        OpenBotLobby(ModeId::FreeForAll, 1);
        Lobby().ChangeMap(static_cast<int>(map));
        StartFromLobby();
        HaltBots();
        return Human();
    }

    /// Waits on `launcher` until it has been carried above `landing`, and steers there.
    void ExpectLift(Vec3 launcher, Vec3 landing) {
        SCOPED_TRACE(testing::PrintToString(launcher));
        const Ref<Character> me = Human();
        // Dropped from a little above, so that the body falls into whatever launches it.
        Stand(*me, launcher + Vec3::up * 3);
        AimAt(landing + Vec3::up * 4);
        // A standing character's position is 2 above its feet, so beyond landing.y + 2 the feet
        // are higher than the landing. Steering sooner would press the body against the side of
        // what it is to land on.
        ASSERT_TRUE(RunUntil([&] { return me->object.Position().y > landing.y + 2; }, 8));
        Hold(Key::W);
        EXPECT_TRUE(RunUntil([&] { return (me->object.Position() - landing).Flat().Length() < 6; }, 2));
        Release(Key::W);
        RunFor(1.5f);
        // After the time to settle, the height shows that the player stands on the landing and has
        // not slipped off it again.
        EXPECT_NEAR(me->object.Position().y, landing.y + 2, 1) << testing::PrintToString(me->object.Position());
    }

    /// Walks from each point to the next, and ends up as high as the last.
    void ExpectWalk(const List<Vec3>& way) {
        SCOPED_TRACE(testing::PrintToString(way.front()));
        Stand(*Human(), way.front() + Vec3::up);
        RunFor(0.4f);
        // The first point is where the player already stands, so the walk proper begins with the
        // second. What each walk returns is not looked at; the position at the end decides, and it
        // counts height too, so passing below the last point does not do.
        for (const Vec3 point : way) WalkTo(point, 2, 5);
        RunFor(0.3f);
        EXPECT_TRUE(IsNear(Human()->object.Position(), way.back() + Vec3::up * 2, 4));
    }
};

// Sees scenery alone: characters and triggers never count as ground or wall.
RaycastHit Cast(Vec3 from, Vec3 direction, float distance) {
    return Physics::Raycast(from, direction, distance, layers::scenery, Triggers::Ignore);
}

// Three spheres stand for the agent's body: near the feet, at the middle and at the head. The
// lowest has its underside 0.5 above the ground, so that the ground itself and small bumps do not
// count as obstacles, and the highest ends exactly at the agent's height. The way is asked in both
// directions, as a ledge can be dropped from but not climbed.
void ExpectRoomAndAWayOut(Vec3 spawn, Vec3 other, const NavSettings& agent) {
    SCOPED_TRACE(testing::PrintToString(spawn));
    const RaycastHit ground = Cast(spawn, Vec3::down, 12);
    // Leaves this spawn point only; the caller's loop goes on with the next.
    ASSERT_TRUE(ground);
    for (const float height : {agent.radius + 0.5f, agent.height / 2, agent.height - agent.radius})
        EXPECT_TRUE(
            Physics::OverlapSphere(ground.point + Vec3::up * height, agent.radius, layers::scenery, Triggers::Ignore)
                .empty());
    const Vec3 otherGround = Cast(other, Vec3::down, 12).point;
    EXPECT_TRUE(Navigation::CanReach(ground.point, otherGround, agent.size, 2));
    EXPECT_TRUE(Navigation::CanReach(otherGround, ground.point, agent.size, 2));
}

TEST_F(MapTest, EverySpawnPointIsClearAndConnected) {
    for (const MapEntry& map : MapCatalogue()) {
        SCOPED_TRACE(map.scene);
        Load(map.scene);
        const auto check = [](const Map::Spawns& spawns, bool againstSanta) {
            // Every blue point is joined to the first red one and every red point to the first
            // blue one. As the ways hold in both directions, that joins all of them: blue 3 to red
            // 0, red 0 to blue 0, blue 0 to red 5. A side that has points therefore needs at least
            // one on the other side.
            for (const Vec3 blue : spawns.blueSpawns)
                ExpectRoomAndAWayOut(blue, spawns.redSpawns[0], NavSettings::Small());
            for (const Vec3 red : spawns.redSpawns) {
                ExpectRoomAndAWayOut(red, spawns.blueSpawns[0], NavSettings::Small());
                // Red points must also have room for the large agent and a way for it to the first
                // red point, where `againstSanta` is set.
                if (againstSanta) ExpectRoomAndAWayOut(red, spawns.redSpawns[0], NavSettings::Large());
            }
        };
        check(map.spawns, true);
        for (const auto& [mode, spawns] : map.spawnsByMode)
            check(spawns, mode == ModeId::Classic || mode == ModeId::EggHunt || mode == ModeId::SantaShip);
    }
}

TEST_F(MapTest, TheOpenAirMapsAreWalledInAndHaveGroundEverywhere) {
    for (const auto& [scene, radius] : {std::pair{"NorthPole", pole::valleyRadius}, {"BixelCove", cove::seaRadius}}) {
        SCOPED_TRACE(scene);
        Load(scene);
        const Vec3 aloft{0, 120, 0};
        // The sky is closed as well: something solid lies within 200 above this point.
        EXPECT_TRUE(Cast(aloft, Vec3::up, 200));
        // 144 directions, 2.5 degrees apart. Each must meet a wall no more than 5 beyond the map's
        // radius.
        for (float yaw = 0; yaw < 360; yaw += 2.5f) {
            const Vec3 out = Quat::Yaw(yaw) * Vec3::forward;
            const RaycastHit wall = Cast(aloft, out, radius + 5);
            ASSERT_TRUE(wall) << yaw;
            // Goes back from just inside the wall to the middle in steps of 7 and looks for ground
            // down to y = -10. The first ray without any fails the test, so a hole is named by its
            // direction and distance.
            for (float way = wall.distance - 1; way > 0; way -= 7)
                ASSERT_TRUE(Cast(aloft + out * way, Vec3::down, aloft.y + 10)) << yaw << ", " << way;
        }
    }
}

TEST_F(MapTest, TheNorthPolesWaysLeadWhereTheySeemTo) {
    using namespace pole;
    const Ref<Character> me = PlayOn(MapId::NorthPole);
    for (const Vec3 place : {runwayStart, snowmanSite, iglooSite, yetiCave, narwhalShrine, sealSite})
        EXPECT_TRUE(Navigation::CanReach({0, 0, -20}, place, AgentSize::Large)) << testing::PrintToString(place);
    ExpectWalk({{-49, 0, 56}, {-49, balconyHeight, 96}, {30, balconyHeight, 95}});
    ExpectWalk({{-106, 0, -99}, helipad + Vec3{-11, 0, -3}}); // up to the helicopter
    ExpectWalk({{0, 0, 80}, {0, 0, 150}});
    for (const Chute& chute : chutes) {
        // Each ride starts from rest, without the speed of the one before.
        me->rb->SetVelocity({});
        // Starts 12 percent of the way down, just past the lip: on a chute 50 long, 6 from its
        // top.
        Stand(*me, Lerp(chute.top, chute.end, 0.12f) + Vec3::up);
        EXPECT_TRUE(RunUntil([&] { return Distance(me->object.Position(), chute.end) < 8; }, 3));
    }

    const Ref<SceneObject> ferry = World::Find<MovingPlatform>()->toMove;
    // Boards only when the ferry is up at the glacier, within 0.05, so that the 9 seconds of the
    // ride count from a known point of its round.
    ASSERT_TRUE(RunUntil([&] { return ferry->Position().y > glacierHeight - 0.05f; }, 20));
    me->rb->SetVelocity({});
    Stand(*me, ferry->Position());
    RunFor(9);
    // The 2 in height is the rider's own above the deck.
    EXPECT_TRUE(IsNear(me->object.Position(), helipad + Vec3{-4, 2, 19}, 2)) << "nothing sweeps the rider off";
}

TEST_F(MapTest, BixelCovesWaysLeadWhereTheySeemTo) {
    using namespace cove;
    const Ref<Character> me = PlayOn(MapId::BixelCove);
    for (const Vec3 place :
         {chestSite + Vec3{0, 0, -10}, shipwreckSite, ghostShipSite, crabBeach, candleSite, westCliff, lighthouseRock})
        EXPECT_TRUE(Navigation::CanReach(crossMark, place, AgentSize::Large)) << testing::PrintToString(place);
    ExpectWalk({{-62, land, 6}, {-61, 19, 48}, {-58, 19, 76}, skullTop, {48, eastCliff.y, 76}});
    ExpectWalk({{-4, land, -34}, {-4, 4.6f, -102}, {-1, 4.6f, -102}, {14, galleon.y, -102}});
    ExpectWalk({{80, land, -44.5f}, lighthouseRock + Vec3{-14, 0, 5}});
    ExpectWalk({chestSite + Vec3{0, 0, 5}, chestSite + Vec3{0, 0, 24}});

    ASSERT_EQ(World::FindAll<BixelCannon>().Count(), 3);
    for (const auto& cannon : World::FindAll<BixelCannon>()) {
        // In the cannon's own space, so that the same offset finds the entrance however each of
        // the three is turned.
        Stand(*me, cannon->object.ToWorld({0, 0, -7}));
        RunFor(5.5f);
        EXPECT_TRUE(IsNear(me->object.Position(), cannon->lerpPos->Position(), 0.5f));
    }

    Stand(*me, ghostShipSite);
    RunFor(6);
    EXPECT_FALSE(me->dead) << "the lagoon is safe";
    // Far out from the middle, where the water does kill, unlike the lagoon above.
    Stand(*me, {0, 0, 180});
    EXPECT_TRUE(RunUntil([&] { return me->dead; }, 6));
}

TEST_F(MapTest, TheCastlesCanBeEnteredInEveryWay) {
    using namespace castles;
    PlayOn(MapId::CCTF);
    for (const Vec3 place : cannonEmplacements) EXPECT_TRUE(Navigation::CanReach(flagBases[0], place));
    // The flag bases must be open to a large agent; the cannon emplacements above are asked for
    // the default size only.
    for (const Vec3 place : flagBases) EXPECT_TRUE(Navigation::CanReach({40, 0, 0}, place, AgentSize::Large));
    ExpectWalk({{-117, 0, -50}, {-117, 0, -30}, {-112, 0, -20}});                                      // the drain
    ExpectWalk({{-117, 0, 66}, {-117, 0, 30}, {-108, 0, 26}});                                         // the breach
    ExpectWalk({{-116, 0, -31.5f}, {-83, rampart, -31.5f}, {-82, rampart, 0}, cannonEmplacements[1]}); // the stairs
    ExpectWalk({{-60, 0, viaductDistance}, {0, viaductHeight, viaductDistance}});
    // The launcher stands at ground level 16 beside the rampart, so the player has to be lifted
    // first and then steer across.
    ExpectLift({66, 0, 22}, {82, rampart, 22});
}

TEST_F(MapTest, EasterLandsHeightsCanBeReached) {
    using namespace easter;
    PlayOn(MapId::EasterLand);
    for (const Vec3 place : {baskets[1], grove, -grove, saucerPad})
        EXPECT_TRUE(Navigation::CanReach(baskets[0], place, AgentSize::Large)) << testing::PrintToString(place);
    ExpectWalk({{0, 0, -44}, {0, knollHeight, -12}});
    ExpectLift({77, 0, 68}, skyIsle);
    Await([] { return static_cast<bool>(Cast({52, 2, 31}, Vec3::down, 3)); }, "the flower to come down");
    ExpectLift({52, 0, 31}, skyIsle);
}

TEST_F(MapTest, SantaWadesOutOfTheLagoon) {

    OpenBotLobby(ModeId::Classic, 1, 1);
    Lobby().ChangeMap(static_cast<int>(MapId::EasterLand));
    StartFromLobby();
    HaltBots();
    Stand(*Human(), {-165, 0, 0});
    RunFor(1);
    // Looks towards the middle of the map, so that W leads out of the water, and jumps while
    // already pushing that way.
    AimAt({0, 5, 0});
    Hold(Key::W);
    Press(Key::Space);
    RunFor(1.2f);
    Release(Key::W);
    EXPECT_NEAR(Human()->object.Position().y, 7.5f, 1);
}

TEST_F(MapTest, TheShipsDecksAreJoinedAndNobodyGoesOverboard) {
    using namespace ship;
    PlayOn(MapId::SantaShip);
    for (const Vec3 place : {healSpots[0], itemSpots[0], itemSpots[2], itemSpots[4]})
        EXPECT_TRUE(Navigation::CanReach(healSpots[1], place, AgentSize::Large)) << testing::PrintToString(place);
    ExpectWalk({{40, 0, -24}, {40, quarterdeck, -64}});
    ExpectWalk({{22, 0, -48}, {22, 0, -70}});
    ExpectLift(mastVents[0], {-4, fightingTop, mainMast});
    ExpectLift(sternVent, {-30, quarterdeck, -72});
    // Looks for gaps in the unseen walls at three heights, with 720 rays each. At the full length
    // of 131, rays half a degree apart are about 1.1 from each other, so a wider gap cannot slip
    // between them.
    for (const float height : {1, 30, 105})
        for (float yaw = 0; yaw < 360; yaw += 0.5f)
            ASSERT_TRUE(Physics::Raycast({0, height, 0}, Quat::Yaw(yaw) * Vec3::forward, 131, {layers::IgnoreRaycast}))
                << yaw;
}

TEST_F(MapTest, TheShipsUnseenWallsCloseTheirCornersOutsideTheWings) {
    Load("SantaShip");
    // Just beyond each wing's tip, between the wall along the tip and the one along its edge.
    for (const float side : {-1.f, 1.f})
        for (const float end : {-1.f, 1.f}) {
            // The four corners lie at x = 80 or -80 and z = 18 or -18. A sphere is tested there
            // because rays from the middle could pass a corner left open between two walls.
            const Vec3 corner{side * 80, 5, end * 18};
            EXPECT_FALSE(Physics::OverlapSphere(corner, 0.5f, {layers::IgnoreRaycast}).empty())
                << testing::PrintToString(corner);
        }
}

} // namespace
} // namespace tolvenar
