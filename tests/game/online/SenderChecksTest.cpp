// Calls that name a Bixel or carry a count are taken only from the machine that could honestly send them.
#include "content/world/Zones.h"
#include "engine/scene/World.h"
#include "game/santa/Santa.h"
#include "game/world/zones/ShieldZones.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

class SenderChecksTest : public OnlineTest {
protected:
    SenderChecksTest() {
        expectedRefusals.reset();
        furnishArena = [](Scene& scene) { scene.Place(FireZoneOf({4, 4, 4}), {90, 2, 50}); };
    }

    static int Refused() { return Network::Stats().refusedCalls; }
};

TEST_F(SenderChecksTest, TakeTheRightSenderAndCountOnly) {
    StartOnline({.mode = ModeId::Classic});
    const int bixel = IdOf(0), santa = IdOf(1);
    struct Case {
        const char* what;
        int sender;
        bool refused;
        int call; // 0 a fire shield for machine 0's Bixel, 1 burns, 2 frost
        int count;
    };
    const Case cases[] = {
        {"a shield for someone else's Bixel", 1, true, 0, 0},
        {"a shield for one's own Bixel", 0, false, 0, 0},
        {"endless burning", 0, true, 1, 1'000'000},
        {"negative burning", 0, true, 1, -5},
        {"a fire arrow's burning", 0, false, 1, 2},
        {"endless frost", 0, true, 2, 1'000'000},
        {"a frost arrow's slow", 0, false, 2, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const int receiver = 1 - test.sender;
        const int before = On(receiver, [] { return Refused(); });
        On(test.sender, [test, bixel, santa] {
            if (test.call == 0)
                World::Find<FireZone>()->object.Get<NetworkView>()->Call("ShieldBixel", To::Others, bixel);
            else
                NetworkView::Find(santa)->Call(test.call == 1 ? "Burn" : "Ice", To::Others, test.count);
        });
        RunFor(0.5f);
        EXPECT_EQ(On(receiver, [] { return Refused(); }) - before, test.refused ? 1 : 0);
        if (test.call == 0)
            EXPECT_EQ(On(receiver, [bixel] { return NetworkView::Find<Bixel>(bixel)->onFire; }), !test.refused);
    }
}

} // namespace
} // namespace tolvenar
