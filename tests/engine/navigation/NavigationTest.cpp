/*
 * Bakes navigation meshes over simple boxes and checks where agents can go, how they walk and how
 * they cross links between separate surfaces. The geometry has to exist before the bake, and the
 * bake before an agent is created or a query made. Agents then move as frames run, and a link
 * holds an agent until CompleteLink is called.
 */
#include "engine/navigation/NavAgent.h"
#include "support/Blocks.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

struct NavigationTest : EngineTest {
    static NavAgent& Agent(Vec3 position) {
        NavAgent& agent = SceneObject::Create("Agent", position).Add<NavAgent>();
        // Fast, so that routes of up to about 80 units fit into two or three seconds of simulated
        // time.
        agent.speed = 40;
        return agent;
    }
    /// Returns how many links it crossed.
    int Travel(NavAgent& agent, Vec3 goal) {
        int links = 0;
        EXPECT_TRUE(agent.SetDestination(goal));
        // The frame limit turns an agent that is stuck into a failed check instead of an endless
        // loop.
        for (int frame = 0; frame < 1200 && !agent.HasArrived(); ++frame) {
            RunFrames(1);
            // Adds 1 on a frame spent on a link. The link is completed straight after, so one
            // crossing is counted once.
            links += agent.IsOnLink();
            agent.CompleteLink();
        }
        EXPECT_TRUE(agent.HasArrived());
        return links;
    }
};

TEST_F(NavigationTest, AnAgentSnapsWalksRoundAWallStopsDeadAndWarps) {
    blocks::Floor(100);
    blocks::Box({0, 10, 0}, {2, 20, 60});
    Navigation::Bake(NavSettings::Small());
    NavAgent& agent = Agent({-20, 9, 0});
    // Created 9 above the floor, the agent is pulled down onto the mesh at once, before a frame
    // runs.
    EXPECT_TRUE(IsNear(agent.object.Position(), {-20, 0, 0}, 0.05f));
    EXPECT_EQ(agent.RemainingDistance(), 0);

    agent.SetDestination({20, 0, 0});
    // The wall ends at z = 30 and -30, so the way round is at least 2 * sqrt(20² + 30²), about 72,
    // against 40 in a straight line. Keeping clear of the corners adds the rest.
    EXPECT_NEAR(agent.RemainingDistance(), 77, 4);
    RunFor(3);
    EXPECT_TRUE(IsNear(agent.object.Position(), {20, 0, 0}, 0.1f));
    EXPECT_EQ(agent.Velocity(), Vec3::zero);
    EXPECT_EQ(agent.RemainingDistance(), 0);

    // Moving the object by hand carries the agent along and keeps its destination, now 30 away.
    agent.object.SetPosition({20, 1, 30});
    RunFrames(1);
    EXPECT_NEAR(agent.RemainingDistance(), 30, 1);
    agent.SetUpdatePosition(false);
    RunFor(0.3f);
    // At speed 40 the object would have come up to 12 closer in 0.3 seconds. It stays because the
    // agent no longer writes its position.
    EXPECT_NEAR(agent.object.Position().z, 30, 0.5f);
    agent.SetUpdatePosition(true);
    agent.SetEnabled(false);
    agent.SetEnabled(true);
    EXPECT_FALSE(agent.HasPath());
    agent.object.SetPosition({0, 90, 0});
    RunFrames(1);
    EXPECT_FALSE(agent.IsOnMesh());
}

TEST_F(NavigationTest, AnAgentWaitsOnAPlacedLinkOfALoadedSceneUntilItIsCompleted) {
    const SceneStep build = [](Scene& scene) {
        // The islands span x from -60 to -20 and from 20 to 60 with their tops at y = 0, so the
        // link is the only way over the gap.
        for (const int x : {-40, 40}) scene.Add("Island", {x, -1, 0}).Add<BoxCollider>(Vec3{40, 2, 40});
        scene.Add("Link", {-22, 0, 0}).Add<JumpLink>(Vec3{44, 0, 0}, false);
    };
    Scenes::Register("Islands", {build, Navigation::BakeStep(NavSettings::Small())});
    Scenes::Register("Empty", {});
    Scenes::LoadNow("Islands");
    NavAgent& agent = Agent({-50, 0, 10});
    agent.baseOffset = 2;
    agent.SetDestination({50, 0, 0});
    RunFor(3);
    ASSERT_TRUE(agent.IsOnLink());
    // Both ends of the link are given with the base offset of 2 added, so they compare directly
    // with the object's position.
    EXPECT_TRUE(IsNear(agent.object.Position(), {-22, 2, 0}, 0.5f));
    EXPECT_TRUE(IsNear(agent.LinkEnd(), {22, 2, 0}, 0.5f));
    agent.object.SetPosition({0, 5, 0});
    RunFrames(2);
    // While on the link the agent leaves the object alone, so the caller can animate the jump.
    EXPECT_EQ(agent.object.Position(), Vec3(0, 5, 0));
    agent.CompleteLink();
    RunFor(2);
    EXPECT_TRUE(IsNear(agent.object.Position(), {50, 2, 0}, 0.1f));

    EXPECT_EQ(Travel(agent, {-50, 0, 0}), 0) << "the link leads one way";
    // The destination is accepted all the same, and the agent counts as arrived at the end of the
    // part it can walk.
    EXPECT_EQ(agent.GetPathStatus(), PathStatus::Partial);
    Scenes::LoadNow("Empty");
    EXPECT_FALSE(Navigation::Sample({50, 0, 0}, 20));
}

TEST_F(NavigationTest, FindsLeapsUpDownAndAcrossButNotIntoTrapsOrSolids) {
    blocks::Floor(160);
    blocks::Box({0, 2.5f, 0}, {20, 5, 20});
    blocks::Box({20, 5, 0}, {20, 10, 20});
    blocks::Box({46, 5, 0}, {20, 10, 20});  // across a gap
    blocks::Box({0, 10, 50}, {20, 20, 20}); // too high
    blocks::Box({90, -15, 0}, {20, 2, 20}); // a shelf with no way back
    Navigation::Bake(NavSettings::Small());

    NavAgent& agent = Agent({-40, 0, 0});
    // Up 5 onto the first block, up 5 more onto the second, then over the gap from x = 30 to 36.
    EXPECT_EQ(Travel(agent, {46, 10, 0}), 3);
    EXPECT_TRUE(IsNear(agent.object.Position(), {46, 10, 0}, 0.2f));
    EXPECT_EQ(Travel(agent, {70, 0, 0}), 1);
    // A drop of 20 from the tower is allowed, but not the climb back.
    EXPECT_TRUE(Navigation::CanReach({0, 20, 50}, {-40, 0, 0}));
    EXPECT_FALSE(Navigation::CanReach({-40, 0, 0}, {0, 20, 50}));
    // The shelf lies only 14 down, less than the drop from the tower, so it is ruled out for
    // having no way back and not for its depth.
    EXPECT_FALSE(Navigation::CanReach({-40, 0, 0}, {92, -14, 0}));
    // The tower's walls are 10 away from this point, so a search radius of 5 cannot find the floor
    // outside.
    EXPECT_FALSE(Navigation::Sample({0, 0, 50}, 5)) << "the floor inside the tower";
}

TEST_F(NavigationTest, OnlySmallAgentsFitADoorAndACrowdGetsThroughItBothWays) {
    blocks::Floor(100);
    // Each half of the wall starts 2.5 from the middle, which leaves a door 5 wide.
    for (const int side : {-1, 1}) blocks::Box({0, 25, side * 27.5f}, {4, 50, 50});
    Navigation::Bake(NavSettings::Small());
    Navigation::Bake(NavSettings::Large());
    EXPECT_FALSE(Navigation::CanReach({-30, 0, 0}, {30, 0, 0}, AgentSize::Large));
    // Shows that the large mesh exists, so the refusal above is due to the door.
    EXPECT_TRUE(Navigation::CanReach({-30, 0, 0}, {-30, 0, 30}, AgentSize::Large));

    List<Ref<NavAgent>> crowd;
    for (int i = 0; i < 12; ++i) {
        // Whole-number division pairs the agents: 0 and 1 start at z = -4, 2 and 3 at -2, up to 10
        // and 11 at 6. Each pair faces the other across the wall and swaps sides.
        const Vec3 start{i % 2 ? 30 : -30, 0, i / 2 * 2 - 4};
        crowd.Add(Agent(start));
        crowd.back()->SetDestination(start.WithX(-start.x));
    }
    RunFor(3);
    for (const auto& agent : crowd) EXPECT_TRUE(IsNear(agent->object.Position(), agent->Destination(), 0.1f));
}

} // namespace
} // namespace tolvenar
