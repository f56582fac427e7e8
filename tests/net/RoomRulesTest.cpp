/*
 * Checks the rules of a room by driving the real client and a service against raw clients that
 * play the other machines. A test sends messages from either side, lets them catch up through
 * CatchUpWith, Await or Settle, and then compares what probes and raw clients have received.
 * Whoever enters the room first is player 1 and its master, so the order of Roommate, CreateRoom
 * and JoinRoom decides who owns what. Notes and events pile up in a probe until they are taken
 * away, so leftovers would show in the next comparison.
 */
#include "ServiceTest.h"
#include "engine/scene/Scenes.h"
#include "net/client/detail/CallPayload.h"
#include "net/client/detail/RoomRoster.h"
#include "net/protocol/ViewIds.h"

namespace tolvenar {
namespace {

using namespace std::chrono_literals;
using namespace messages;

constexpr int prop = viewIds::firstScene;

/// The text of the next call that the client receives, or else the call's name.
std::string NextCall(RawClient& client) {
    // Decoding against an empty roster is enough here, since only the key and the first argument
    // are looked at.
    const CallPayload call = CallPayload::Decode(client.Await<Call>().payload, RoomRoster());
    return call.arguments.empty() ? CallTable::NameOf(call.key) : call.arguments[0].text;
}

// Builds the message by hand, so that a raw client can claim any round and any view, also one that
// it does not own. The round is written first, which is why the last test finds it in payload[0].
SendStates StateOf(int view, int round, Vec3 position, bool settled = false) {
    Bytes state;
    WireWriter stateOut(state);
    StateStream(stateOut).Sync(position);
    SendStates message{settled};
    WireWriter out(message.payload);
    out.Unsigned(static_cast<unsigned>(round));
    out.Unsigned(static_cast<unsigned>(view));
    out.Blob(state);
    return message;
}

/// Every rule holds on a clean line, and on one that loses a fifth of all datagrams and takes 150 ms each way.
class RoomRules : public ServiceTest, public testing::WithParamInterface<bool> {
protected:
    RoomRules() : ServiceTest(GetParam() ? LossyRelay::Weather{0.2, 150ms} : LossyRelay::Weather{}) {}

    /// Runs until all that the other machine has sent so far is dispatched.
    void CatchUpWith(RawClient& other) {
        // The note is a marker: calls from one sender are dispatched in order, so once it shows
        // up, everything sent before it has been handled. It is removed again to keep it out of
        // later comparisons. While dispatch is paused the marker cannot arrive, so resume first.
        other.Call(1, "Note", To::Others, {"caught up"});
        Await([&] { return probe.notes.Remove("caught up"); });
    }
};

INSTANTIATE_TEST_SUITE_P(Net, RoomRules, testing::Bool(), [](auto info) { return info.param ? "Lossy" : "Clean"; });

TEST_P(RoomRules, CallsAndPropertiesShareOneOrder) {
    CreateRoom();
    const auto other = Roommate();

    List<std::string> expected;
    // Each vote overwrites the same property just before a call that notes it. If properties and
    // calls could pass each other, some note would show a neighbouring vote, such as 7 where 6 is
    // expected.
    for (int vote = 0; vote < 100; ++vote) {
        other->Send(UpdateProfile{{"Bob", {{"v", vote}}}});
        other->Call(1, "NoteVote", To::Master);
        expected.Add(fmt::format("vote {}", vote));
    }
    CatchUpWith(*other);
    // Taking the notes out leaves an empty list, so the check at the end sees just those of the
    // nested calls.
    EXPECT_EQ(std::exchange(probe.notes, {}), expected);

    probe.view->Call("Nest", To::All);
    // The master is this client itself, so this call does not go out, and the next one that the
    // other machine receives is the long text.
    probe.view->Call("Note", To::Master, "stays here");
    probe.view->Call("Note", Network::Players()[1], std::string(1900, 'x'));
    EXPECT_EQ(NextCall(*other), "Nest") << "the outer call goes out before the one that its handler makes";
    EXPECT_EQ(NextCall(*other), "inner");
    EXPECT_EQ(NextCall(*other).size(), 1900);
    EXPECT_THAT(probe.notes, ElementsAre("inner", "stays here"));
}

TEST_P(RoomRules, CallsThroughTheServerRunInOneOrderEverywhere) {
    CreateRoom();
    const auto other = Roommate();
    constexpr int each = 20;
    for (int i = 0; i < each; ++i) {
        probe.view->Call("Note", To::AllThroughServer, fmt::format("mine {}", i));
        other->Call(1, "Note", To::AllThroughServer, {fmt::format("theirs {}", i)});
        // A frame between the pairs lets the two senders' calls mix on their way instead of going
        // out as two blocks.
        RunFrames(1);
    }
    // The other machine hears its own calls too, so both sides end up with 40. Which order came
    // about does not matter, only that it is the same on both.
    List<std::string> theirOrder;
    while (theirOrder.Count() < 2 * each) theirOrder.Add(NextCall(*other));
    Await([&] { return probe.notes.Count() == 2 * each; });
    EXPECT_EQ(probe.notes, theirOrder);
}

TEST_P(RoomRules, PausingTakesHoldBetweenTwoMessagesButNotForALostConnection) {
    CreateRoom();
    const auto other = Roommate();
    other->Call(1, "Pause", To::Others);
    other->Call(1, "Note", To::Others, {"first"});
    other->Call(1, "Note", To::Others, {"second"});
    Await([&] { return !probe.notes.empty(); });
    // Sending goes on during a pause. Waiting for this call to arrive also gives the held notes
    // time to slip through, which the next check would reveal.
    probe.view->Call("Note", To::Others, "still talking");
    EXPECT_EQ(NextCall(*other), "still talking");
    EXPECT_THAT(probe.notes, ElementsAre("paused"));

    Network::PauseDispatch(false);
    CatchUpWith(*other);
    EXPECT_THAT(probe.notes, ElementsAre("paused", "first", "second"));

    Network::PauseDispatch(true);
    // Ending the service while dispatch is still paused shows that the callbacks for a lost
    // connection do not wait for a resume.
    server.reset();
    EXPECT_THAT(EventsUntil("disconnected"), ElementsAre("left", "disconnected"));
}

TEST_P(RoomRules, TheServicesOrderSettlesARaceForOwnership) {
    // The other machine creates the room, so it is player 1 and master, and this client joins as
    // player 2.
    const auto other = Roommate();
    JoinRoom();
    Probe& item = Probe::Create(prop);

    // Theirs reaches the service first, unknown to us: ours stands, without a flicker.
    Network::PauseDispatch(true);
    // The pause hides the news of this takeover from the local client, and settling before the
    // local TakeOver puts theirs first at the service.
    other->Send(TakeOver{prop});
    other->Call(prop, "OwnerNote", To::All, {"while theirs"});
    other->Settle();
    item.view->TakeOver();
    EXPECT_TRUE(item.view->IsMine());
    // The service grants both in the order of their arrival, so the later takeover, by player 2,
    // is the one that lasts.
    EXPECT_EQ(other->Await<OwnerChanged>().owner, 1);
    EXPECT_EQ(other->Await<OwnerChanged>().owner, 2);
    // Sent after the second OwnerChanged has arrived, so this call comes from a machine that has
    // already lost the view.
    other->Call(prop, "OwnerNote", To::All, {"no longer theirs"});
    Network::PauseDispatch(false);
    CatchUpWith(*other);
    // A single event means that the local view never passed through owner 1 on its way to owner 2.
    EXPECT_THAT(item.events, ElementsAre("owner 2"));
    // This call was sent while player 1 did own the view, so it counts, although the local client
    // had already claimed the view when it was dispatched.
    EXPECT_THAT(item.notes, ElementsAre("while theirs"));
    EXPECT_THAT(item.refusals, ElementsAre("no longer theirs from 1")) << "to be answered";
    EXPECT_EQ(Network::Stats().refusedCalls, 1);

    // Without a race the takeover simply succeeds, and the view is back with player 1, who is the
    // master.
    other->Send(TakeOver{prop});
    CatchUpWith(*other);
    EXPECT_FALSE(item.view->IsMine());
    EXPECT_EQ(item.view->Owner(), Network::Master());
}

TEST_P(RoomRules, AKeptViewStaysWithItsMakerEvenIfAnotherNamedItsIdFirst) {
    CreateRoom();
    const auto other = Roommate();
    // A character's, a bot's and a creature's of the map: ids that anyone can work out before they are made.
    const int kept[] = {viewIds::BlockStart(1, false), viewIds::BlockStart(1, true), prop};
    // These takeovers name views that do not exist yet. Catching up makes sure that the local
    // client has heard of them before it makes the views.
    for (const int id : kept) other->Send(TakeOver{id});
    CatchUpWith(*other);
    List<Ref<NetworkView>> made;
    for (const int id : kept) {
        SceneObject& object = SceneObject::Create("Probe");
        Probe::Build(object);
        NetworkView& view = *object.Get<NetworkView>();
        view.SetKept(true); // from the start, as a character does
        view.SetId(id);
        made.Add(view);
    }
    // At once, ahead of the service's answer, so that what the maker says of them next goes out as the owner's.
    for (const Ref<NetworkView>& view : made) EXPECT_TRUE(view->IsMine());
    // This call travels to the service and back behind whatever the new views have sent, so when
    // it returns the service has dealt with that as well.
    probe.view->Call("Note", To::AllThroughServer, "made");
    Await([&] { return probe.notes.Remove("made"); });

    // Later changes overwrite earlier ones, so this ends with the last owner heard for each view.
    // A view never heard of reads as 0 and fails the check, too.
    std::map<int, int> ownerHeard;
    for (const int id : kept) {
        other->Send(TakeOver{id});
        other->Call(id, "OwnerNote", To::All, {"theirs"});
        other->Send(StateOf(id, 1, {9, 9, 9}));
    }
    for (const int id : kept) {
        SCOPED_TRACE(id);
        const TakeOverRefused refusal = other->Await<TakeOverRefused>();
        EXPECT_EQ(refusal.view, id);
        EXPECT_EQ(refusal.owner, 1);
    }
    CatchUpWith(*other);
    while (const auto change = other->Take<OwnerChanged>()) ownerHeard[change->view] = change->owner;
    for (const int id : kept) EXPECT_EQ(ownerHeard[id], 1) << "the other machine agrees on " << id;
    for (const Ref<NetworkView>& view : made) {
        EXPECT_TRUE(view->IsMine());
        // Neither the owner's note nor the state at 9, 9, 9 may get through, since both came from
        // a player whose takeover was refused.
        EXPECT_THAT(view->object.Get<Probe>()->notes, IsEmpty());
        EXPECT_EQ(view->object.Get<Probe>()->statesRead, 0);
    }
}

TEST_P(RoomRules, AViewThatItsMakerKeepsLaterGoesToWhoeverTookItOverFirst) {
    CreateRoom();
    const auto other = Roommate();
    // An item of the map, which the master holds and keeps just as the other machine picks it up.
    Probe& item = Probe::Create(prop);
    // Holding back dispatch lets the local client keep the view without knowing that the service
    // has already given it away. In contrast to the test before, the view has its id before it is
    // kept, so the first takeover wins.
    Network::PauseDispatch(true);
    other->Send(TakeOver{prop});
    other->Settle();
    item.view->SetKept(true);
    Network::PauseDispatch(false);
    CatchUpWith(*other);
    EXPECT_EQ(item.view->Owner(), Network::Players()[1]);

    // Stays empty if no change is heard at all, which fails the comparison as well.
    std::optional<int> ownerHeard;
    while (const auto change = other->Take<OwnerChanged>()) ownerHeard = change->owner;
    EXPECT_EQ(ownerHeard, 2) << "the other machine agrees";
    other->Call(prop, "OwnerNote", To::All, {"theirs"});
    CatchUpWith(*other);
    EXPECT_THAT(item.notes, ElementsAre("theirs"));
}

TEST_P(RoomRules, NobodyTakesOverTheIdsOfAPlayerStillToCome) {
    CreateRoom();
    const auto other = Roommate();
    // The next to join makes its character with the first, and as the master its bots with the second.
    const int unmade[] = {viewIds::BlockStart(3, false), viewIds::BlockStart(3, true)};
    // Players 1 and 2 are in the room, so the blocks of player 3 belong to nobody who could have
    // made something in them.
    for (const int id : unmade) other->Send(TakeOver{id});
    for (const int id : unmade) {
        SCOPED_TRACE(id);
        const TakeOverRefused refusal = other->Await<TakeOverRefused>();
        EXPECT_EQ(refusal.view, id);
        EXPECT_EQ(refusal.owner, viewIds::room);
    }
    CatchUpWith(*other);
    // The refused takeovers leave no trace here either: the local player, as the master, still
    // controls these ids.
    for (const int id : unmade) EXPECT_EQ(NetworkView::ControllerOf(id), Network::LocalPlayer()) << id;
}

TEST_P(RoomRules, BufferedCallsWaitForTheirViewAndKeepTheirSendersStanding) {
    auto founder = Roommate();
    const auto second = Roommate();
    // DestroyAll clears what has been buffered so far, so this call must not reach the one who
    // joins later.
    founder->Call(prop, "MasterNote", To::AllBuffered, {"swept"});
    founder->Send(DestroyAll{});
    founder->Call(prop, "MasterNote", To::AllBuffered, {"from the old master"});
    founder->Call(prop, "Note", To::All, {"not kept"});
    founder->Settle();
    // This sender becomes master when the founder leaves, before the call is replayed. It must be
    // judged by the standing it had when sending, and so is not noted.
    second->Call(prop, "MasterNote", To::AllBuffered, {"not the master then"});
    second->Settle();
    founder->Send(LeaveRoom{});
    // Joining only after the departure is known makes sure that the buffered calls outlive their
    // sender.
    second->Await<PlayerLeft>();

    JoinRoom();
    // The view does not exist here yet. The buffered call waits for it, while the plain one after
    // it is dropped and counted as the one call to an unknown view.
    second->Call(prop, "Note", To::AllBuffered, {"while loading"});
    second->Call(prop, "Note", To::All, {"too early"});
    CatchUpWith(*second);
    Probe& item = Probe::Create(prop);
    RunFrames(1);
    EXPECT_THAT(item.notes, ElementsAre("from the old master", "while loading"));
    EXPECT_EQ(Network::Stats().unknownViewCalls, 1);
}

TEST_P(RoomRules, ALeavingMastersViewsPassToTheNextOldestPlayer) {
    const auto founder = Roommate();
    // The founder owns this view by a takeover rather than by default, and has done so since
    // before the local client joined.
    founder->Send(TakeOver{prop});
    founder->Send(UpdateRoom{true, {{"map", "Cove"}}});
    founder->Settle();
    JoinRoom();
    const auto third = Roommate();
    Probe& taken = Probe::Create(prop);
    Probe& character = Probe::Create(viewIds::BlockStart(1, false));
    Probe& bot = Probe::Create(viewIds::BlockStart(1, true));
    Probe& thirds = Probe::Create(viewIds::BlockStart(3, false));
    const Player leaver = Network::Master();
    EXPECT_EQ(taken.view->Owner(), leaver);
    EXPECT_EQ(Network::RoomProperties().GetText("map"), "Cove");

    // Sent right before leaving, so that the property has to be found on a player who is already
    // gone.
    founder->Send(UpdateProfile{{"Ann", {{"t", 1}}}});
    founder->Send(LeaveRoom{});
    EventsUntil("1 went");
    // Views change hands before anyone hears of the new master, and the departure comes last. Only
    // the character is told that its own player left, while the bot just gets a new owner.
    EXPECT_THAT(character.events, ElementsAre("owner 1 left", "owner 0", "new master", "1 went"));
    EXPECT_THAT(bot.events, ElementsAre("owner 0", "new master", "1 went"));
    EXPECT_TRUE(Network::IsMaster() && taken.view->IsMine() && character.view->IsMine() && bot.view->IsMine());
    EXPECT_FALSE(thirds.view->IsMine() || leaver.IsInRoom());
    EXPECT_EQ(leaver.GetInt("t"), 1);
    // The bot lives on with its id from the old master's block, so a newly allocated id must not
    // collide with it.
    EXPECT_NE(Network::AllocateRoomViewId(), bot.view->Id());

    taken.view->Call("OwnerNote", To::Others, "mine now");
    // The local client became both master and owner by the founder's departure, and what it sends
    // now must carry both marks.
    EXPECT_EQ(third->Await<Call>().flags, Call::FromMaster | Call::FromOwner);
}

TEST_P(RoomRules, NetworkedCreationWaitsForTheMapAndDestroyAllUndoesIt) {
    Scenes::Register("Map", {});
    Network::RegisterTemplate(Template("Gift", Probe::Build));
    const auto master = Roommate();
    const int id = viewIds::BlockStart(1, false);
    // A networked creation is a call to view 0 without a name, whose arguments are the scene, the
    // template, the position, the rotation and the view ids.
    master->Call(0, "", To::AllBuffered, {"Map", "Gift", Vec3{1, 2, 3}, Quat(), List<int>{id}});
    master->Call(0, "", To::AllBuffered, {"Map", "Gift", Vec3(), Quat(), List<int>{1}});
    master->Settle();
    JoinRoom();
    CatchUpWith(*master);
    // The call has been dispatched by now, but its scene is not loaded, so nothing may have been
    // created.
    EXPECT_FALSE(NetworkView::Find(id));

    Scenes::LoadNow("Map");
    RunFrames(1);
    const Ref<NetworkView> theirs = NetworkView::Find(id);
    EXPECT_TRUE(IsNear(theirs->object.Position(), {1, 2, 3}));
    EXPECT_EQ(Network::Stats().malformedPayloads, 1) << "the gift that wanted the managers' id";
    const Ref<NetworkView> mine = Network::Create("Gift", {}, {}).Get<NetworkView>();
    EXPECT_TRUE(mine->IsMine());
    // The first argument of a creation call is its scene, which is what NextCall returns.
    EXPECT_EQ(NextCall(*master), "Map");

    master->Send(DestroyAll{});
    CatchUpWith(*master);
    // References to destroyed views turn false, both for the one made here and for the one from
    // the other machine.
    EXPECT_FALSE(theirs || mine);
}

TEST_P(RoomRules, OnlyTheOwnersNewestStateCountsAndASettledOneReachesALateView) {
    const auto master = Roommate();
    const auto impostor = Roommate();
    JoinRoom();
    Probe& early = Probe::Create(prop);
    // Round 6 is sent after 7 and must be ignored although it is settled. Round 9 would be the
    // newest, but does not come from the owner.
    master->Send(StateOf(prop, 5, {5, 0, 0}));
    master->Send(StateOf(prop, 7, {7, 0, 0}, true));
    master->Send(StateOf(prop, 6, {6, 0, 0}, true));
    master->Send(StateOf(prop + 1, 7, {8, 0, 0}, true));
    impostor->Send(StateOf(prop, 9, {9, 0, 0}, true));
    // A marker only vouches for its own sender's messages, so each of the two needs one.
    CatchUpWith(*master);
    CatchUpWith(*impostor);
    EXPECT_TRUE(IsNear(early.streamed, {7, 0, 0}));

    Probe& late = Probe::Create(prop + 1);
    // Just one state was ever sent for this view, so three reads mean that the settled state goes
    // on being applied.
    Await([&] { return late.statesRead >= 3; });
    EXPECT_TRUE(IsNear(late.streamed, {8, 0, 0}));
}

TEST_P(RoomRules, AStateThatStopsChangingIsSentOnceMoreAndAgainForAJoiner) {
    CreateRoom();
    probe.object.SetPosition({1, 2, 3});
    // Skips the states that are still changing. A fresh States counts as unsettled, so at least
    // one is awaited.
    const auto awaitSettled = [](RawClient& client) {
        States states;
        while (!states.batch.settled) states = client.Await<States>();
        return states.batch.payload;
    };
    const auto first = Roommate();
    const Bytes payload = awaitSettled(*first);
    // The round depends on how many were sent before, so it is taken from the payload itself, and
    // everything after it must match byte for byte.
    EXPECT_EQ(payload, StateOf(1, payload[0], {1, 2, 3}).payload);

    // Anything that still turns up must be a late state of an earlier round. A repeat of the
    // settled one would have at least its round and fail.
    for (int i = 0; i < 5; ++i) {
        RunFor(1);
        first->Settle();
    }
    while (const auto straggler = first->Take<States>()) EXPECT_LT(straggler->batch.payload[0], payload[0]);
    // The newcomer has missed the settled state, so it must be sent again although nothing has
    // moved.
    awaitSettled(*Roommate());
}

} // namespace
} // namespace tolvenar
