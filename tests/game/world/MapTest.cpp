#include "content/maps/cove/BixelCove.h"
#include "content/maps/pole/NorthPole.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "game/Layers.h"
#include "game/world/movers/BixelCannon.h"
#include "game/world/movers/Platforms.h"
#include "support/PlayTest.h"

namespace tolvenar {
namespace {

struct MapTest : PlayTest {
    void Load(const std::string& scene) {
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

    /// Walks from each point to the next, and ends up as high as the last.
    void ExpectWalk(const List<Vec3>& way) {
        SCOPED_TRACE(testing::PrintToString(way.front()));
        Stand(*Human(), way.front() + Vec3::up);
        RunFor(0.4f);
        for (const Vec3 point : way) WalkTo(point, 2, 5);
        RunFor(0.3f);
        EXPECT_TRUE(IsNear(Human()->object.Position(), way.back() + Vec3::up * 2, 4));
    }
};

RaycastHit Cast(Vec3 from, Vec3 direction, float distance) {
    return Physics::Raycast(from, direction, distance, layers::scenery, Triggers::Ignore);
}

void ExpectRoomAndAWayOut(Vec3 spawn, Vec3 other, const NavSettings& agent) {
    SCOPED_TRACE(testing::PrintToString(spawn));
    const RaycastHit ground = Cast(spawn, Vec3::down, 12);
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
            for (const Vec3 blue : spawns.blueSpawns)
                ExpectRoomAndAWayOut(blue, spawns.redSpawns[0], NavSettings::Small());
            for (const Vec3 red : spawns.redSpawns) {
                ExpectRoomAndAWayOut(red, spawns.blueSpawns[0], NavSettings::Small());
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
        EXPECT_TRUE(Cast(aloft, Vec3::up, 200));
        for (float yaw = 0; yaw < 360; yaw += 2.5f) {
            const Vec3 out = Quat::Yaw(yaw) * Vec3::forward;
            const RaycastHit wall = Cast(aloft, out, radius + 5);
            ASSERT_TRUE(wall) << yaw;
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
    ExpectWalk({{-106, 0, -99}, helipad + Vec3{-11, 0, -3}, helipad});
    ExpectWalk({{0, 0, 80}, {0, 0, 150}});
    for (const Chute& chute : chutes) {
        me->rb->SetVelocity({});
        Stand(*me, Lerp(chute.top, chute.end, 0.12f) + Vec3::up);
        EXPECT_TRUE(RunUntil([&] { return Distance(me->object.Position(), chute.end) < 8; }, 3));
    }

    const Ref<SceneObject> ferry = World::Find<MovingPlatform>()->toMove;
    ASSERT_TRUE(RunUntil([&] { return ferry->Position().y > glacierHeight - 0.05f; }, 20));
    me->rb->SetVelocity({});
    Stand(*me, ferry->Position());
    RunFor(9);
    EXPECT_TRUE(IsNear(me->object.Position(), helipad + Vec3{-4, 2, 19}, 2)) << "nothing sweeps the rider off";
}

TEST_F(MapTest, BixelCovesWaysLeadWhereTheySeemTo) {
    using namespace cove;
    const Ref<Character> me = PlayOn(MapId::BixelCove);
    for (const Vec3 place : {chestSite, shipwreckSite, ghostShipSite, crabBeach, candleSite, westCliff, lighthouseRock})
        EXPECT_TRUE(Navigation::CanReach(crossMark, place, AgentSize::Large)) << testing::PrintToString(place);
    ExpectWalk({{-62, land, 6}, {-61, 19, 48}, {-58, 19, 76}, skullTop, {48, eastCliff.y, 76}});
    ExpectWalk({{-4, land, -34}, {-4, 4.6f, -102}, {-1, 4.6f, -102}, {14, galleon.y, -102}});
    ExpectWalk({{80, land, -44.5f}, lighthouseRock + Vec3{-14, 0, 5}});
    ExpectWalk({chestSite, chestSite + Vec3{0, 0, 24}});

    ASSERT_EQ(World::FindAll<BixelCannon>().Count(), 3);
    for (const auto& cannon : World::FindAll<BixelCannon>()) {
        Stand(*me, cannon->object.ToWorld({0, 0, -7}));
        RunFor(5.5f);
        EXPECT_TRUE(IsNear(me->object.Position(), cannon->lerpPos->Position(), 0.5f));
    }

    Stand(*me, ghostShipSite);
    RunFor(6);
    EXPECT_FALSE(me->dead) << "the lagoon is safe";
    Stand(*me, {0, 0, 180});
    EXPECT_TRUE(RunUntil([&] { return me->dead; }, 6));
}

} // namespace
} // namespace tolvenar
