// Calls that name a Bixel or carry a count are taken only from a machine that could honestly send them.
#include "content/creatures/Creatures.h"
#include "content/vehicles/Rides.h"
#include "content/world/Zones.h"
#include "engine/scene/World.h"
#include "game/bots/creatures/guardians/MagicalMermaid.h"
#include "game/santa/Santa.h"
#include "game/vehicles/ground/Train.h"
#include "game/world/zones/ShieldZones.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

enum class Sent { Shield, Burn, Frost, MermaidsBuff, TrackTurn };

struct Case {
    const char* what;
    Sent call;
    int sender, receiver;
    int argument; // the machine whose Bixel is named, a count, or degrees
    bool refused;
};

class SenderChecksTest : public OnlineTest {
protected:
    SenderChecksTest() {
        expectedRefusals.reset();
        furnishArena = [](Scene& scene) {
            scene.Place(FireZoneOf({4, 4, 4}), {90, 2, 50});
            scene.Place(CreatureNamed("MagicalMermaid"), {-90, 2, -50});
            scene.Place(rides::train);
        };
    }

    static int Refused() { return Network::Stats().refusedCalls; }
    /// On the receiver: whether the named Bixel has what the call gives.
    static bool Given(Sent call, int bixel) {
        const Bixel& body = *NetworkView::Find<Bixel>(bixel);
        return call == Sent::Shield ? body.onFire : body.HasBuff(BuffZone::Buff::water);
    }
};

TEST_F(SenderChecksTest, TakeTheRightSenderAndCountOnly) {
    StartOnline({.mode = ModeId::Classic, .seats = {{0}, {1}, {0}}}); // machine 1 plays the Santa
    GiveEndlessLives();
    const int bixels[] = {IdOf(0), 0, IdOf(2)}, santa = IdOf(1);
    const Case cases[] = {
        {"a mermaid's buff for someone else's Bixel", Sent::MermaidsBuff, 2, 0, 0, true},
        {"a mermaid's buff for one's own Bixel", Sent::MermaidsBuff, 2, 0, 2, false},
        {"a buff from whoever plays the mermaid", Sent::MermaidsBuff, 0, 2, 2, false},
        {"a turn of the track from someone off the wagon", Sent::TrackTurn, 2, 0, 90, true},
        {"a turn of the track from whoever decides for the wagon", Sent::TrackTurn, 0, 2, 120, false},
        {"a shield for someone else's Bixel", Sent::Shield, 2, 0, 0, true},
        {"a shield for one's own Bixel", Sent::Shield, 0, 2, 0, false},
        {"endless burning", Sent::Burn, 0, 1, 1'000'000, true},
        {"negative burning", Sent::Burn, 2, 1, -5, true},
        {"a fire arrow's burning", Sent::Burn, 0, 1, 2, false},
        {"endless frost", Sent::Frost, 2, 1, 1'000'000, true},
        {"a frost arrow's slow", Sent::Frost, 0, 1, 2, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const int before = On(test.receiver, [] { return Refused(); });
        const bool namesBixel = test.call == Sent::Shield || test.call == Sent::MermaidsBuff;
        const int bixel = namesBixel ? bixels[test.argument] : 0;
        On(test.sender, [test, bixel, santa] {
            switch (test.call) {
            case Sent::Shield:
                return World::Find<FireZone>()->object.Get<NetworkView>()->Call("ShieldBixel", To::Others, bixel);
            case Sent::Burn: return NetworkView::Find(santa)->Call("Burn", To::Others, test.argument);
            case Sent::Frost: return NetworkView::Find(santa)->Call("Ice", To::Others, test.argument);
            case Sent::MermaidsBuff:
                return World::Find<MagicalMermaid>()->netView->Call("InstantiateEffect", To::Others, bixel);
            case Sent::TrackTurn:
                return World::Find<BixelTrainFollower>()->netView->Call("SyncRot", To::Others,
                                                                        Quat::Yaw(static_cast<float>(test.argument)));
            }
        });
        RunFor(0.5f);
        EXPECT_EQ(On(test.receiver, [] { return Refused(); }) - before, test.refused ? 1 : 0);
        if (namesBixel) EXPECT_EQ(On(test.receiver, [test, bixel] { return Given(test.call, bixel); }), !test.refused);
    }
}

} // namespace
} // namespace tolvenar
