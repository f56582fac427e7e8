/*
 * Takes this machine into and out of lobbies and rooms, and applies what the service reports about
 * the current room. A request gets a fresh ticket, and its answer counts only while that ticket is
 * the one still wanted, so late answers to abandoned requests fall away. An accepted answer fills
 * the roster, the room and the views, and ExitRoom clears them again. Listeners may call back into
 * these methods, so state is changed before they are told and checked again afterwards where it
 * matters.
 */
#include "net/client/detail/Client.h"
#include "net/protocol/PlainText.h"
#include "net/protocol/ViewIds.h"

namespace tolvenar {
namespace {

NetworkCallback JoinFailureCallback(bool random, JoinFailure reason) {
    if (random) return &NetworkListener::OnRandomJoinFailed;
    return [reason](NetworkListener& listener) { listener.OnJoinRoomFailed(reason); };
}

/// Names come from players, and the service would drop us for one that is out of bounds.
bool IsWithinBounds(const ClientMessage& request) {
    try {
        // Decoding our own encoding applies the decoder's limits here, before anything is sent.
        DecodeClientMessage(EncodeClientMessage(request));
        return true;
    } catch (const ProtocolError&) {
        return false;
    }
}

void AttachPassword(auto& request, std::string_view password, const SealingKey& key) {
    // Requests without such a field, like the one for a random room, pass through unchanged. The
    // password is sealed together with the room's name and the key from the welcome.
    if constexpr (requires { request.sealedPassword; })
        request.sealedPassword = SealPassword(password, request.name, key);
}

} // namespace

void Client::JoinLobby(std::string_view name) {
    if (mode != Mode::Connected || roster.InRoom()) return;
    lobby = {PlainText(name, limits::identifier)};
    // Asking twice, with tickets 5 and then 6, makes the answer to 5 be ignored.
    lobbyTicket = ++lastTicket;
    Send(messages::JoinLobby{lobbyTicket, lobby.name});
}

void Client::LeaveLobby() {
    lobby = {};
    // Zero means that no lobby is wanted. Tickets are incremented before use, so no request
    // carries it.
    lobbyTicket = 0;
    if (mode == Mode::Connected) Send(messages::LeaveLobby{});
}

void Client::CreateRoom(std::string_view name, const RoomOptions& options, std::string_view password) {
    RequestRoom(messages::CreateRoom{.name = std::string(name), .options = options}, false, password);
}

void Client::JoinRoom(std::string_view name, std::string_view password) {
    RequestRoom(messages::JoinRoom{.name = std::string(name)}, false, password);
}

void Client::JoinRandomRoom() {
    if (!roster.InRoom() && !joining) RequestRoom(messages::JoinRandomRoom{.lobby = lobby.name}, true);
}

void Client::LeaveRoom() {
    if (!roster.InRoom() && !joining) return;
    // Cleared before ExitRoom, so that a request found afterwards can only be one a listener has
    // just made.
    joining.reset();
    Send(messages::LeaveRoom{});
    ExitRoom();
    // A listener of OnLeftRoom may have asked for another room already, and that request goes
    // ahead of the lobby.
    if (!joining) JoinLobby({});
}

void Client::Kick(Player player) {
    if (!roster.IsMaster()) return Log::Warning("Only the master kicks");
    if (player && !player.IsLocal()) Send(messages::Kick{player.Id()});
}

void Client::UpdateProfile(const messages::Profile& changes) {
    // Changed here first and whether or not there is a link, since Open sends the whole local
    // profile on connecting.
    roster.UpdateLocal(changes);
    Send(messages::UpdateProfile{changes});
}

void Client::UpdateRoom(const messages::UpdateRoom& update) {
    // Outside a room anybody may make the change, which then stays on this machine.
    if (roster.InRoom() && !roster.IsMaster()) return Log::Warning("Only the master changes the room");
    room.properties.Apply(update.changes);
    room.open = update.open;
    if (roster.InRoom()) Send(update);
}

void Client::TakeOver(NetworkView& view) {
    if (!roster.InRoom() || views.Find(view.Id()) != &view || view.Owner() == roster.Local()) return;
    if (viewIds::IsFixed(view.Id())) return Log::Error("The fixed view of \"{}\" stays the room's", view.object.name);
    Send(messages::TakeOver{view.Id()});
    views.Claim(view.Id());
}

void Client::TellKept(const NetworkView& view) {
    // Speaks only for a view that has an id, is registered under it and is not fixed, and that
    // this machine owns or is the first to make.
    if (roster.InRoom() && view.Id() != 0 && (view.IsMine() || views.MakesFirst(view.Id())) &&
        !viewIds::IsFixed(view.Id()) && views.Find(view.Id()) == &view)
        Send(messages::Keep{view.Id(), view.IsKept(), ViewTable::KeptAsMade(view) && views.MakesFirst(view.Id())});
}

void Client::DestroyAll() {
    if (!roster.IsMaster()) return Log::Warning("Only the master destroys all");
    Send(messages::DestroyAll{});
    // The master sweeps at once instead of waiting for the service to send the order back.
    SweepMatch();
}

void Client::RequestRoom(ClientMessage request, bool random, std::string_view password) {
    const auto refuse = [&](JoinFailure reason) { postponed.push_back(JoinFailureCallback(random, reason)); };
    // Checked before the current room is left, so a bad name does not cost the player that room.
    if (!IsWithinBounds(request)) return refuse(JoinFailure::BadRequest);
    if (roster.InRoom()) {
        Send(messages::LeaveRoom{});
        ExitRoom();
    }
    // Checked after ExitRoom, since a listener told there may have disconnected.
    if (mode != Mode::Connected && mode != Mode::Offline) return refuse(JoinFailure::NotConnected);
    if (roster.InRoom()) return; // a listener has found another room meanwhile

    const int ticket = ++lastTicket;
    const auto complete = [&](auto& content) {
        // The ticket goes in after the bounds check, into whichever kind of request has a field
        // for it.
        if constexpr (requires { content.ticket; }) content.ticket = ticket;
        if (mode == Mode::Connected && !password.empty()) AttachPassword(content, password, sealingKey);
    };
    try {
        std::visit(complete, request);
    } catch (const ProtocolError&) {
        return Fail(DisconnectReason::BrokeProtocol);
    }
    // Set before sending, because the offline loop below may handle the answer before this method
    // returns, and an answer with no matching request is dropped.
    joining = {ticket, random};
    Send(std::move(request));
    while (mode == Mode::Offline && joining && link->CountWaiting() > 0) DispatchNext();
}

void Client::ExitRoom() {
    // Makes it harmless for Close to call this in any state, and keeps OnLeftRoom to one call for
    // each room left.
    if (!roster.InRoom()) return;
    roster.Exit();
    room = {};
    views.ExitRoom();
    calls.ForgetHeld();
    states.Forget();
    TellListeners(&NetworkListener::OnLeftRoom);
}

void Client::SweepMatch() {
    views.DestroyAllocated();
    calls.ForgetHeld();
    states.Forget();
    views.ForgetTransfers();
}

void Client::Handle(messages::LobbyJoined& message) {
    if (lobbyTicket == 0 || message.ticket != lobbyTicket || lobby.joined) return;
    lobby.joined = true;
    TellListeners(&NetworkListener::OnJoinedLobby);
}

void Client::Handle(messages::RoomList& message) {
    if (!lobby.joined) return;
    lobby.rooms.assign(message.rooms.begin(), message.rooms.end());
    TellListeners(&NetworkListener::OnRoomListUpdated);
}

void Client::Handle(messages::RoomJoined& message) {
    if (!joining || message.ticket != joining->ticket) return;
    // Throws on an impossible list of players, before the request or the lobby has been touched.
    // DispatchNext then ends the connection.
    roster.Enter(message.players);
    joining.reset();
    // Keeps the name, which JoinRandomRoom sends, but forgets the listing and that the lobby was
    // joined.
    lobby = {lobby.name};
    lobbyTicket = 0;
    room = {std::move(message.name), message.capacity, message.open, std::move(message.properties)};
    views.EnterRoom(message.transfers);
    TellListeners(&NetworkListener::OnJoinedRoom);
}

void Client::Handle(messages::JoinFailed& message) {
    if (!joining || message.ticket != joining->ticket) return;
    // The exchange clears the request before the callback runs, so a listener can ask for a random
    // room again right away. JoinRandomRoom does nothing while a request is pending.
    TellListeners(JoinFailureCallback(std::exchange(joining, std::nullopt)->random, message.reason));
}

void Client::HandleInRoom(messages::PlayerJoined& message) {
    const Player player = roster.Add(message);
    views.AddPlayer(player);
    states.SendEverythingAgain();
    TellListeners([&](NetworkListener& listener) { listener.OnPlayerJoinedRoom(player); });
}

void Client::HandleInRoom(messages::PlayerLeft& message) {
    // The service reports our own removal this way. Listeners hear OnLeftRoom first, from
    // ExitRoom, and then OnPutOutOfRoom.
    if (message.player == roster.Local().Id()) {
        ExitRoom();
        JoinLobby({});
        return TellListeners(&NetworkListener::OnPutOutOfRoom);
    }
    // Asked before the removal, after which the departed player can no longer be found as master.
    const bool wasMaster = roster.Master().Id() == message.player;
    const Player player = roster.Remove(message.player);
    views.RemovePlayer(player, wasMaster);
    if (wasMaster) TellListeners(&NetworkListener::OnMasterChanged);
    TellListeners([&](NetworkListener& listener) { listener.OnPlayerLeftRoom(player); });
}

void Client::HandleInRoom(messages::PlayerUpdated& message) { roster.Update(message.player, message.changes); }

void Client::HandleInRoom(messages::UpdateRoom& message) {
    room.properties.Apply(message.changes);
    room.open = message.open;
}

void Client::HandleInRoom(messages::AllDestroyed& message) {
    // The master swept when it asked, but takeovers that the service had passed on by then have arrived since.
    if (message.sender == roster.Local().Id())
        views.ForgetTransfers();
    else
        SweepMatch();
}

} // namespace tolvenar
