#pragma once

#include "net/client/Network.h"
#include "net/client/detail/CallRouter.h"
#include "net/client/detail/EmbeddedService.h"
#include "net/client/detail/Listeners.h"
#include "net/client/detail/ServiceLink.h"
#include "net/client/detail/StateSync.h"
#include "net/client/detail/ViewTable.h"

namespace tolvenar {

/// What stands behind `Network` and the views: the connection, the lobby and the room. It is made on first use and ends
/// with the engine. Callbacks may call back into it, so its state is settled before any listener is told.
class Client {
public:
    enum class Mode { Disconnected, Connecting, Connected, Offline };

    struct Lobby {
        std::string name;
        bool joined = false;
        List<RoomListing> rooms;
    };
    struct RoomDetails {
        std::string name;
        int capacity = 0;
        bool open = true;
        Properties properties;
    };

    static Client& Get();

    // Client.cpp
    void Configure(const NetworkSettings& newSettings);
    void Connect(std::string_view gameVersion);
    /// Connects over any line, which is how the fuzzer gets in.
    void Connect(std::string_view gameVersion, std::unique_ptr<ServiceLink> newLink);
    void Disconnect();
    void SetOffline(bool offline);
    void Send(ClientMessage message, Delivery delivery = Delivery::Reliable);
    void BeginFrame();
    void EndFrame();
    ServiceLink::Measurements Measure() const { return link ? link->Measure() : ServiceLink::Measurements(); }
    double LinkTime() const { return link ? link->Now() : 0; }
    double ServerTime() const;

    // ClientRooms.cpp
    void JoinLobby(std::string_view name);
    void LeaveLobby();
    void CreateRoom(std::string_view name, const RoomOptions& options, std::string_view password);
    void JoinRoom(std::string_view name, std::string_view password);
    void JoinRandomRoom();
    void LeaveRoom();
    void Kick(Player player);
    void UpdateProfile(const messages::Profile& changes);
    void UpdateRoom(const messages::UpdateRoom& update);
    void TakeOver(NetworkView& view);
    /// Tells the service whether the view is kept, if this machine decides for it.
    void TellKept(const NetworkView& view);
    /// For the kept views that have become this machine's, or got an id.
    void TellDueKeeps();
    void DestroyAll();

    /// When set, makes the line to the service in place of UDP.
    std::function<std::unique_ptr<ServiceLink>()> dial;
    Mode mode = Mode::Disconnected;
    DisconnectReason lastDisconnect = DisconnectReason::Requested;
    bool paused = false;
    int playersOnline = 0;
    NetworkStats stats;
    Lobby lobby;
    RoomDetails room;
    RoomRoster roster;
    ViewTable views{roster};
    CallRouter calls{*this};

private:
    /// A request for a room whose answer is still wanted.
    struct Joining {
        int ticket;
        bool random;
    };

    // Client.cpp
    void Open(Mode newMode, std::string_view gameVersion, std::unique_ptr<ServiceLink> newLink);
    void Close();
    void Fail(DisconnectReason reason);
    void DispatchNext();
    void Handle(messages::Welcome& message);
    void Handle(messages::Status& message);

    // ClientRooms.cpp
    void RequestRoom(ClientMessage request, bool random, std::string_view password = {});
    void ExitRoom();
    void SweepMatch();
    void Handle(messages::LobbyJoined& message);
    void Handle(messages::RoomList& message);
    void Handle(messages::RoomJoined& message);
    void Handle(messages::JoinFailed& message);
    /// The rest concern the room, and still trickle in after we have left it.
    void Handle(auto& message) {
        if (roster.InRoom()) HandleInRoom(message);
    }
    void HandleInRoom(messages::PlayerJoined& message);
    void HandleInRoom(messages::PlayerLeft& message);
    void HandleInRoom(messages::PlayerUpdated& message);
    void HandleInRoom(messages::UpdateRoom& message);
    void HandleInRoom(messages::OwnerChanged& message) { views.Apply(message); }
    void HandleInRoom(messages::TakeOverRefused& message) {
        ++stats.refusedTakeOvers;
        views.Refused(message);
    }
    void HandleInRoom(messages::Call& message) { calls.Receive(std::move(message)); }
    void HandleInRoom(messages::States& message) { states.Receive(message); }
    void HandleInRoom(messages::AllDestroyed& message);

    NetworkSettings settings;
    EmbeddedService embedded;
    std::unique_ptr<ServiceLink> link;
    int linksOpened = 0;
    StateSync states{*this};
    SealingKey sealingKey;
    std::optional<double> clockOffset;
    int lastTicket = 0;
    int lobbyTicket = 0;
    std::optional<Joining> joining;
    std::vector<NetworkCallback> postponed; // until the next frame
};

} // namespace tolvenar
