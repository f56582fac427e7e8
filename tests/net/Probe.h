#pragma once

#include "net/client/Network.h"
#include "net/client/NetworkView.h"

#include <gmock/gmock.h>

namespace tolvenar {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the calls and callbacks that reach it, and streams a position.
class Probe : public Component, public NetworkListener {
public:
    List<std::string> notes;
    List<std::string> refusals; // of owner's notes, with their senders
    List<std::string> events;
    Vec3 streamed;
    int statesRead = 0;
    Ref<NetworkView> view;

    static void DeclareCalls(Calls<Probe>& calls) {
        calls.Add("Note", &Probe::Note, From::Anyone);
        calls.Add("OwnerNote", &Probe::Note, From::Owner, &Probe::NoteRefusal);
        calls.Add("MasterNote", &Probe::Note, From::Master);
        calls.Add("Nest", &Probe::Nest, From::Anyone);
        calls.Add("Pause", &Probe::Pause, From::Anyone);
        calls.Add("NoteVote", &Probe::NoteVote, From::Anyone);
    }

    static void Build(SceneObject& object) {
        Probe& probe = object.Add<Probe>();
        probe.view = object.Add<NetworkView>();
        probe.view->Observe(probe);
    }

    static Probe& Create(int viewId) {
        SceneObject& object = SceneObject::Create("Probe");
        Build(object);
        object.Get<NetworkView>()->SetId(viewId);
        return *object.Get<Probe>();
    }

    void OnSerializeState(StateStream& stream) {
        stream.Sync(object.Position(), streamed);
        statesRead += !stream.IsWriting();
    }

    void OnConnectedToService() override { events.Add("connected"); }
    void OnFailedToConnectToService() override { events.Add("failed to connect"); }
    void OnDisconnectedFromService() override { events.Add("disconnected"); }
    void OnJoinedLobby() override { events.Add("lobby " + Network::LobbyName()); }
    void OnJoinedRoom() override { events.Add("joined " + Network::RoomName()); }
    void OnJoinRoomFailed(JoinFailure reason) override { events.Add(Describe(reason)); }
    void OnRandomJoinFailed() override { events.Add("no random room"); }
    void OnLeftRoom() override { events.Add("left"); }
    void OnPutOutOfRoom() override { events.Add("put out"); }
    void OnPlayerJoinedRoom(Player player) override { events.Add(fmt::format("{} came", player.Id())); }
    void OnPlayerLeftRoom(Player player) override { events.Add(fmt::format("{} went", player.Id())); }
    void OnMasterChanged() override { events.Add("new master"); }
    void OnOwnerChanged() override { events.Add(fmt::format("owner {}", view->Owner().Id())); }
    void OnOwnerLeft(Player owner) override { events.Add(fmt::format("owner {} left", owner.Id())); }

protected:
    virtual void Note(const std::string& text) { notes.Add(text); }

private:
    void Nest() { view->Call("Note", To::All, "inner"); }
    void Pause() {
        Network::PauseDispatch(true);
        Note("paused");
    }
    void NoteVote() { Note(fmt::format("vote {}", Network::Sender().GetInt("v"))); }
    void NoteRefusal(const std::string& text) { refusals.Add(fmt::format("{} from {}", text, Network::Sender().Id())); }
};

} // namespace tolvenar
