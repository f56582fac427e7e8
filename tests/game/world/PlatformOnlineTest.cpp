/*
 * Checks that a player who joins a running match sees a moving platform where the host has it.
 */
#include "content/world/Movers.h"
#include "engine/render/shapes/Shapes.h"
#include "engine/scene/World.h"
#include "game/world/movers/Platforms.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

using PlatformOnlineTest = OnlineTest;

TEST_F(PlatformOnlineTest, AJoinerSeesTheDeckWhereTheHostHasIt) {
    furnishArena = [](Scene& scene) {
        scene.Place(MovingPlatformOf(RoundedBox({8, 1, 8}, palette::wood, 0), {20, 0, 0}, 4), {0, 1, 30});
    };
    StartOnline();
    RunFor(3);
    const int late = JoinLate();
    const auto deck = [] { return World::Find<MovingPlatform>()->toMove->Position(); };
    for (int look = 0; look < 6; ++look) {
        RunFor(0.7f);
        // The deck covers 20 in 4 seconds, 5 a second on average, so 2.5 allows about half a
        // second of lag.
        EXPECT_TRUE(IsNear(On(late, deck), deck(), 2.5f)) << look;
    }
}

} // namespace
} // namespace tolvenar
