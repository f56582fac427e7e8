// A hostile service says anything to a client that is in a room with live views, while the game pauses, leaves, joins
// and takes over, also from inside its callbacks.

#include "Script.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "net/client/detail/Client.h"
#include "net/protocol/ViewIds.h"

namespace tolvenar {
namespace {

using namespace messages;

constexpr int otherPlayer = 1;
// One id outside the players' blocks and one from the block of each player that Join puts in the
// room.
constexpr int propViews[] = {1, viewIds::BlockStart(otherPlayer, false), viewIds::BlockStart(2, false)};
// Prop declares the first three only. The last gives a well-formed key that no table holds.
constexpr const char* callNames[] = {"Act", "Everything", "Spawn", "Unknown"};

// Points at a local of the fuzzer's entry function, so it holds only while that run lasts.
// Everything that may call Act has to happen inside Play.
Script* script = nullptr;
std::deque<Bytes> inbox;
// The answer to a room join has to carry the client's own ticket, so Send notes it here for Join.
int lastTicket = 0;

void Hear(ServerMessage message) { inbox.push_back(EncodeServerMessage(std::move(message))); }
void Act(int action);

// Plays the service within the process. Messages for the client wait in the shared inbox, and
// whatever the client sends is decoded on the spot to prove it well formed. A lobby join is
// answered at once, a room join only by Join.
class FakeLink : public ServiceLink {
    void Send(Bytes bytes, Delivery) override {
        try {
            const ClientMessage message = DecodeClientMessage(bytes);
            if (const auto* join = std::get_if<JoinRoom>(&message)) lastTicket = join->ticket;
            if (const auto* join = std::get_if<JoinLobby>(&message)) Hear(LobbyJoined{join->ticket});
        } catch (const ProtocolError&) {
            std::abort(); // nothing may make the client break the protocol
        }
    }
    std::size_t CountWaiting() const override { return inbox.size(); }
    std::optional<DisconnectReason> Closed() const override { return std::nullopt; }
    std::optional<Bytes> Take() override {
        if (inbox.empty()) return std::nullopt;
        Bytes message = std::move(inbox.front());
        inbox.pop_front();
        return message;
    }
};

// Calls back into the network from inside the network's own callbacks. Each notification draws an
// action from the script, so leaving, reconnecting or destroying the view can happen while the
// client is still handing out messages.
class Prop : public Component, public NetworkListener {
public:
    static void DeclareCalls(Calls<Prop>& calls) {
        calls.Add("Act", &Prop::React, From::OwnerOrMaster);
        calls.Add("Everything", &Prop::Everything, From::Anyone);
        calls.Add("Spawn", &Prop::Spawn, From::Master);
    }
    static void Build(SceneObject& object) { object.Add<NetworkView>().Observe(object.Add<Prop>()); }

    void OnSerializeState(StateStream& stream) {
        stream.Sync(position);
        stream.Sync(rotation);
        // Synced values go through the same check as call arguments, since the state bytes may
        // hold any floats.
        Everything(0, false, 0, "", position, rotation, {}, {});
    }
    void OnPlayerJoinedRoom(Player) override { React(); }
    void OnPlayerLeftRoom(Player) override { React(); }
    void OnOwnerLeft(Player) override { React(); }
    void OnOwnerChanged() override { React(); }
    void OnJoinedRoom() override { React(); }
    void OnLeftRoom() override { React(); }

private:
    // Act knows 1 to 10, so 54 of the 64 values do nothing and a chain of callbacks can run out.
    void React() { Act(script->Choose(64)); }
    void Spawn() { Build(SceneObject::Create("Spawned")); }
    void Everything(int, bool, float real, std::string, Vec3 vector, Quat turn, List<int>, Player player) {
        // Any NaN or infinite component makes the product of a value with itself non-finite, so
        // one check covers all of them.
        if (!std::isfinite(real) || !std::isfinite(Dot(vector, vector)) || !std::isfinite(Dot(turn, turn)))
            std::abort();
        static_cast<void>(player.IsMaster() + player.GetInt(player.NickName()));
    }

    Vec3 position;
    Quat rotation;
};

void Join() {
    // Comes before the answer, so that a request sent during this call has already left its
    // ticket.
    Network::JoinRoom("r");
    Hear(RoomJoined{lastTicket, "r", 8, true, {}, {{otherPlayer}, {2}}});
}

void Connect() {
    // What was queued for the former connection must not reach the new one, whose first message
    // has to be the Welcome.
    inbox.clear();
    Client::Get().Connect("1", std::make_unique<FakeLink>());
    Hear(Welcome{});
}

void Place(int id) {
    // Keeps ids unique, as the same place may be asked for many times in a run.
    if (NetworkView::Find(id)) return;
    SceneObject& object = SceneObject::Create("Prop");
    Prop::Build(object);
    object.Get<NetworkView>()->SetId(id);
}

void Act(int action) {
    // Drawn before the switch, whether or not the action needs it, so each Act takes the same
    // draws from the script.
    const int id = propViews[script->Choose(std::size(propViews))];
    // May be empty, because earlier actions destroy views, hence the test in each case that uses
    // it.
    const Ref<NetworkView> view = NetworkView::Find(id);
    switch (action) {
    case 1: return Network::PauseDispatch(script->Choose(2) != 0);
    case 2: return Network::LeaveRoom();
    case 3: return Join();
    case 4: return Connect();
    case 5: return Network::DestroyAll();
    case 6: return Place(id);
    case 7: return view ? view->TakeOver() : void();
    case 8: return view ? view->object.DestroyNow() : void();
    case 9: return view ? view->Call("Act", To::Others) : void();
    case 10: return Network::Disconnect();
    default: return;
    }
}

/// A well-formed envelope, which the fuzzer would take long to find, around any arguments.
void HearCall() {
    // Braces evaluate from left to right, so the same input always gives the same call. A zero
    // from the third draw addresses view 0. The 3 here and in Play is the size of propViews.
    Call call{script->Choose(4), script->Choose(8), script->Choose(4) ? propViews[script->Choose(3)] : 0};
    WireWriter out(call.payload);
    out.Fixed32(CallTable::KeyOf(callNames[script->Choose(std::size(callNames))]));
    if (script->Choose(2)) out.Raw(script->Message());
    Hear(std::move(call));
}

void Play(Engine& engine) {
    // The engine outlives the runs, so the scene and the pause that the last run left behind are
    // cleared first. Otherwise a finding would depend on earlier inputs.
    Scenes::LoadNow("s");
    Network::PauseDispatch(false);
    Connect();
    // Lets the client take in the Welcome before it asks for a room.
    engine.Step(0);
    Join();
    for (const int id : propViews) Place(id);
    while (!script->IsOver()) {
        switch (script->Choose(8)) {
        case 0: Act(script->Choose(11)); break;
        case 1: HearCall(); break;
        case 2: Hear(States{otherPlayer, {script->Choose(2) != 0, script->Message()}}); break;
        // Owners run from 0 to 3 while the room has players 1 and 2, so some changes name an owner
        // who is not there.
        case 3: Hear(OwnerChanged{propViews[script->Choose(3)], script->Choose(4)}); break;
        case 4: engine.Step(0.1f); break;
        // Draws 5 to 7 put raw bytes in the inbox, which tests the decoding itself.
        default: inbox.push_back(script->Message());
        }
    }
    // Works off what is still queued, then disconnects while the script is alive, since leaving
    // may call back into Act.
    engine.Step(0.1f);
    Network::Disconnect();
}

} // namespace
} // namespace tolvenar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tolvenar;
    // Built on the first call and kept for all later ones, so the scene and the template are
    // registered once.
    static Engine& engine = *[] {
        static Engine* const kept = new Engine; // never destroyed: libFuzzer exits from the middle of things
        Scenes::Register("s", {});
        Network::RegisterTemplate(Template("p", Prop::Build));
        return kept;
    }();
    Script input({data, size});
    script = &input;
    Play(engine);
    return 0;
}
