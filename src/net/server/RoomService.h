#pragma once

#include "net/server/HostedRoom.h"

#include <map>
#include <random>
#include <set>

namespace tolvenar {

/// The rules of the service: who is connected, lobbies, and the way into and out of rooms. It has no socket, thread or
/// clock of its own, so the same code serves the internet, offline play and the fuzzer.
class RoomService : public Transport::Listener {
public:
    /// Offline play runs at any speed, so its only client is not held to rates.
    enum class Rates : bool { Unlimited, Limited };

    RoomService(Outlet& outlet, Rates rates) : outlet(outlet), rates(rates) {}

    /// Moves the clock (seconds) and does the periodic work: room lists, the player count, silent connections.
    void Advance(double time);

    void OnConnected(ConnectionId connection, std::uint32_t address) override;
    void OnMessage(ConnectionId connection, ByteView message) override;
    void OnClosed(ConnectionId connection, DisconnectReason reason, const char* offence) override;

private:
    using RoomKey = std::pair<std::string, std::string>; // application, room name

    void Handle(Guest& guest, messages::Hello& message);
    void Handle(Guest& guest, messages::UpdateProfile& message);
    void Handle(Guest& guest, messages::JoinLobby& message);
    void Handle(Guest& guest, messages::LeaveLobby& message);
    void Handle(Guest& guest, messages::CreateRoom& message);
    void Handle(Guest& guest, messages::JoinRoom& message);
    void Handle(Guest& guest, messages::JoinRandomRoom& message);
    void Handle(Guest& guest, messages::LeaveRoom& message);
    void Handle(Guest& guest, messages::UpdateRoom& message);
    void Handle(Guest& guest, messages::Kick& message);
    /// Everything else is the business of the sender's room.
    void Handle(Guest& guest, auto& message) {
        if (HostedRoom* room = RoomOf(guest)) room->Handle(guest, message);
    }

    /// None for a player that was put out and has not heard yet.
    HostedRoom* RoomOf(Guest& guest);
    void Charge(RateLimit& limit, double amount = 1);
    void Tell(const Guest& guest, ServerMessage message);
    void Drop(ConnectionId connection, DisconnectReason reason, const char* offence);
    /// The room's obstacle, or that it has had too many arrivals of late.
    std::optional<JoinFailure> ObstacleTo(const HostedRoom& room) const;
    std::optional<JoinFailure> CheckPassword(const Guest& guest, const HostedRoom& room, ByteView sealedPassword);
    void Enter(Guest& guest, HostedRoom& room, int ticket);
    void Leave(Guest& guest);

    Bytes EncodeRoomList(const LobbyKey& lobby) const;
    void PublishRoomLists();
    void TellStatus(Guest& guest);
    void DropMuteGuests();

    Outlet& outlet;
    const Rates rates;
    const PasswordOpener passwordOpener;
    std::minstd_rand random;
    double now = 0;
    double nextChores = 0;

    std::map<ConnectionId, Guest> guests;
    std::map<RoomKey, HostedRoom> rooms;
    std::map<std::string, int> playersOnline; ///< by application
    std::set<LobbyKey> changedLobbies;
    std::map<std::uint32_t, RateLimit> wrongGuesses; ///< by address, so that reconnecting gains nothing
};

} // namespace tolvenar
