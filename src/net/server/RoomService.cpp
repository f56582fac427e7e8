/*
 * Turns connection events and client messages into changes to guests, lobbies and rooms, and
 * answers through the outlet. OnMessage charges the sender, decodes, and lets the message's type
 * pick a Handle overload; a ProtocolError thrown on the way ends in Drop. Changes to a room only
 * mark its lobby in changedLobbies, and Advance later sends the new lists to the guests watching
 * it. Advance also sets the time that the rate limits and deadlines read, so it has to be called
 * regularly and before the messages of a round.
 */
#include "net/server/RoomService.h"

#include <fmt/format.h>

namespace tolvenar {

using namespace messages;

namespace {

constexpr double choreInterval = 0.5; // seconds
constexpr double helloDeadline = 10;  // seconds
// A template: CheckPassword copies it for an address at its first wrong password, so each address
// spends its own allowance.
const RateLimit guessLimit{0.2, 5};
// Bounds wrongGuesses. At the bound, an address without an entry may not try a password until
// Advance has erased rested ones.
constexpr std::size_t mostGuessers = 16 * 1024;

/// Read before the rest, whose layout another protocol version may have changed.
bool GreetsInAnotherProtocol(ByteView message) {
    // A reader of its own, so that DecodeClientMessage still starts at the first byte. The version
    // is read only if that byte is the index of Hello.
    WireReader in(message);
    return in.Byte() == ClientMessage(Hello{}).index() && in.Unsigned() != protocolVersion;
}

} // namespace

// The clock moves on every call, the chores run at most twice a second. The next round counts from
// the actual time, so a late call is not made up for: chores done at 0.7 are next due at 1.2.
void RoomService::Advance(double time) {
    now = time;
    if (now < nextChores) return;
    nextChores = now + choreInterval;
    DropMuteGuests();
    PublishRoomLists();
    for (auto& [connection, guest] : guests)
        if (guest.hello) TellStatus(guest);
    std::erase_if(wrongGuesses, [&](const auto& entry) { return entry.second.IsRested(now); });
}

void RoomService::OnConnected(ConnectionId connection, std::uint32_t address) {
    // If the id is still in use, its former guest leaves its room and the player count first;
    // overwriting the entry alone would skip both. For a new id this does nothing.
    OnClosed(connection, DisconnectReason::Lost, nullptr);
    guests[connection] = {.connection = connection, .address = address, .connectedAt = now};
}

void RoomService::OnMessage(ConnectionId connection, ByteView bytes) {
    const auto found = guests.find(connection);
    if (found == guests.end()) return;
    Guest& guest = found->second;
    try {
        // Both limits are charged before decoding, so a message over the limit costs no further
        // work.
        Charge(guest.messageLimit);
        Charge(guest.byteLimit, static_cast<double>(bytes.size()));
        if (GreetsInAnotherProtocol(bytes))
            return Drop(connection, DisconnectReason::VersionMismatch, "it speaks another protocol version");
        ClientMessage message = DecodeClientMessage(bytes);
        // Equal means wrong either way: a Hello from a guest that has greeted, or anything else
        // from one that has not. The handlers rely on this when they dereference guest.hello.
        if (std::holds_alternative<Hello>(message) == guest.hello.has_value())
            throw ProtocolError("its greeting is missing or repeated");
        std::visit([&](auto& content) { Handle(guest, content); }, message);
    } catch (const ProtocolError& error) {
        Drop(connection, DisconnectReason::BrokeProtocol, error.what());
    }
}

// Runs for closes reported from outside and for those made by Drop; a second call for the same
// connection finds nothing and returns. The guest must leave its room before it is erased, because
// the room holds a pointer to it. Only greeted guests were counted, so only they are subtracted.
void RoomService::OnClosed(ConnectionId connection, DisconnectReason, const char* offence) {
    const auto found = guests.find(connection);
    if (found == guests.end()) return;
    Guest& guest = found->second;
    if (offence) outlet.Log(fmt::format("Dropped the client at {}: {}", FormatAddress(guest.address), offence));
    Leave(guest);
    if (guest.hello && --playersOnline[guest.hello->application] == 0) playersOnline.erase(guest.hello->application);
    guests.erase(found);
}

void RoomService::Handle(Guest& guest, Hello& message) {
    // Counted before the move below takes the application's name out of the message, and before
    // TellStatus, so that the number sent includes this guest.
    ++playersOnline[message.application];
    guest.hello = std::move(message);
    guest.sealingKey = passwordOpener.NewSealingKey();
    TellStatus(guest);
    Tell(guest, Welcome{guest.sealingKey});
}

void RoomService::Handle(Guest& guest, UpdateProfile& message) {
    // Kept on the guest even outside a room, so that the profile is up to date when it enters one.
    guest.profile.properties.Apply(message.changes.properties);
    guest.profile.nickName = message.changes.nickName;
    if (guest.room) guest.room->Handle(guest, message);
}

void RoomService::Handle(Guest& guest, JoinLobby& message) {
    Charge(guest.requestLimit);
    if (guest.room) return; // asked while its join was under way
    guest.lobby = guest.Lobby(message.name);
    Tell(guest, LobbyJoined{message.ticket});
    // Sent at once, since PublishRoomLists serves only lobbies that have changed.
    outlet.Send(guest.connection, EncodeRoomList(*guest.lobby), Delivery::Reliable);
}

void RoomService::Handle(Guest& guest, LeaveLobby&) { guest.lobby.reset(); }

void RoomService::Handle(Guest& guest, CreateRoom& message) {
    Charge(guest.requestLimit);
    // Leaving comes before the checks, so a refused guest is out of its old room as well. It also
    // frees the name: a guest alone in a room can create another of the same name.
    Leave(guest);
    const RoomKey key{guest.hello->application, message.name};
    const auto refuse = [&](JoinFailure reason) { Tell(guest, JoinFailed{message.ticket, reason}); };
    if (message.name.empty() || message.options.capacity == 0) return refuse(JoinFailure::BadRequest);
    // The key has no game version, so two versions of one application cannot use the same room
    // name at once.
    if (rooms.contains(key)) return refuse(JoinFailure::NameTaken);
    if (rooms.size() >= limits::rooms) return refuse(JoinFailure::ServiceFull);

    std::optional<PasswordHash> password;
    if (!message.sealedPassword.empty())
        password.emplace(passwordOpener.Open(message.sealedPassword, guest.sealingKey));
    const LobbyKey lobby = guest.Lobby(message.options.lobby);
    // Built in place in a map node, which stays put while other rooms come and go, so the guests'
    // room pointers remain valid.
    HostedRoom& room = rooms.try_emplace(key, outlet, message.name, lobby, message.options, password).first->second;
    Enter(guest, room, message.ticket);
}

void RoomService::Handle(Guest& guest, JoinRoom& message) {
    Charge(guest.requestLimit);
    // If the guest was the last one in the very room it asks for, this erases the room and the
    // answer is RoomGone.
    Leave(guest);
    const auto refuse = [&](JoinFailure reason) { Tell(guest, JoinFailed{message.ticket, reason}); };
    const auto found = rooms.find({guest.hello->application, message.name});
    if (found == rooms.end()) return refuse(JoinFailure::RoomGone);

    HostedRoom& room = found->second;
    if (room.lobby.gameVersion != guest.hello->gameVersion) return refuse(JoinFailure::VersionMismatch);
    if (const auto obstacle = ObstacleTo(room)) return refuse(*obstacle);
    // Last, because a wrong password is charged to the address; a room that is full or of another
    // version costs no guess.
    if (const auto failure = CheckPassword(guest, room, message.sealedPassword)) return refuse(*failure);
    Enter(guest, room, message.ticket);
}

void RoomService::Handle(Guest& guest, JoinRandomRoom& message) {
    Charge(guest.requestLimit);
    Leave(guest);
    const LobbyKey lobby = guest.Lobby(message.lobby);
    std::vector<HostedRoom*> candidates;
    for (auto& [key, room] : rooms)
        if (room.IsVisible() && !room.password && !ObstacleTo(room) && room.lobby == lobby) candidates.push_back(&room);
    if (candidates.empty()) return Tell(guest, JoinFailed{message.ticket, JoinFailure::NoMatch});
    Enter(guest, *candidates[random() % candidates.size()], message.ticket);
}

void RoomService::Handle(Guest& guest, LeaveRoom&) {
    // The guest now knows that it is out, so from here on RoomOf treats a message to a room as a
    // breach again.
    guest.putOut = false;
    Leave(guest);
}

void RoomService::Handle(Guest& guest, UpdateRoom& message) {
    HostedRoom* room = RoomOf(guest);
    if (!room) return;
    room->Handle(guest, message);
    changedLobbies.insert(room->lobby);
}

void RoomService::Handle(Guest& guest, Kick& message) {
    HostedRoom* room = RoomOf(guest);
    if (room && room->PutOut(guest, message)) changedLobbies.insert(room->lobby);
}

// Gives the room, or null for a guest that was put out: its messages may have been under way when
// it was kicked, so callers ignore them instead of dropping it. Without either, it throws.
HostedRoom* RoomService::RoomOf(Guest& guest) {
    if (!guest.room && !guest.putOut) throw ProtocolError("it spoke to a room without being in one");
    return guest.room;
}

void RoomService::Charge(RateLimit& limit, double amount) {
    if (rates == Rates::Limited && !limit.Spend(now, amount)) throw ProtocolError("it floods the service");
}

void RoomService::Tell(const Guest& guest, ServerMessage message) {
    outlet.Send(guest.connection, EncodeServerMessage(std::move(message)), Delivery::Reliable);
}

// Erases the guest, so a caller must not touch its reference to it afterwards.
void RoomService::Drop(ConnectionId connection, DisconnectReason reason, const char* offence) {
    outlet.Close(connection, reason);
    OnClosed(connection, reason, offence);
}

// Only looks and spends nothing, so JoinRandomRoom can ask it about one room after another.
std::optional<JoinFailure> RoomService::ObstacleTo(const HostedRoom& room) const {
    if (const auto obstacle = room.Obstacle()) return obstacle;
    if (rates == Rates::Limited && !room.IsCalm(now)) return JoinFailure::RoomFull;
    return std::nullopt;
}

std::optional<JoinFailure> RoomService::CheckPassword(const Guest& guest, const HostedRoom& room,
                                                      ByteView sealedPassword) {
    if (!room.password) return std::nullopt;
    const auto guesser = wrongGuesses.find(guest.address);
    const bool mayGuess =
        guesser == wrongGuesses.end() ? wrongGuesses.size() < mostGuessers : guesser->second.Allows(now);
    if (!mayGuess) return JoinFailure::TooManyGuesses;
    if (!sealedPassword.empty() && room.password->Matches(passwordOpener.Open(sealedPassword, guest.sealingKey)))
        return std::nullopt;
    // An existing entry is kept with what it has already spent. A missing password counts as a
    // wrong one, while a right one costs nothing.
    wrongGuesses.try_emplace(guest.address, guessLimit).first->second.Spend(now);
    return JoinFailure::WrongPassword;
}

// The common end of creating and joining. The caller has already called Leave; the lobby is reset
// so that no lists are sent to a guest in a room.
void RoomService::Enter(Guest& guest, HostedRoom& room, int ticket) {
    guest.lobby.reset();
    guest.putOut = false;
    room.Admit(guest, ticket, now);
    changedLobbies.insert(room.lobby);
}

void RoomService::Leave(Guest& guest) {
    HostedRoom* room = guest.room;
    if (!room) return;
    room->Remove(guest);
    // The lobby is noted before the room may be erased, because the key is read from the room
    // itself.
    changedLobbies.insert(room->lobby);
    if (room->IsEmpty()) rooms.erase({room->lobby.application, room->name});
}

// Goes over the rooms twice, open ones first, until the limit is reached. It asks Obstacle and not
// ObstacleTo, so a passing rush of arrivals does not move a room back.
Bytes RoomService::EncodeRoomList(const LobbyKey& lobby) const {
    RoomList list;
    // When not all fit, rooms that can be joined come before those that cannot.
    for (const bool joinable : {true, false})
        for (const auto& [key, room] : rooms)
            if (list.rooms.size() < limits::listedRooms && room.IsVisible() && !room.Obstacle() == joinable &&
                room.lobby == lobby)
                list.rooms.push_back(room.Listing());
    return EncodeServerMessage(std::move(list));
}

void RoomService::PublishRoomLists() {
    std::map<LobbyKey, Bytes> lists;
    for (const auto& [connection, guest] : guests) {
        if (!guest.lobby || !changedLobbies.contains(*guest.lobby)) continue;
        Bytes& list = lists[*guest.lobby];
        // Encoded for the first guest found in a changed lobby and reused for the others there; a
        // lobby nobody watches costs nothing.
        if (list.empty()) list = EncodeRoomList(*guest.lobby);
        outlet.Send(connection, list, Delivery::Reliable);
    }
    changedLobbies.clear();
}

void RoomService::TellStatus(Guest& guest) {
    const int count = playersOnline[guest.hello->application];
    // Sent only when the count differs from the one last told, so the time in milliseconds (12.5 s
    // gives 12500) goes out only then too.
    if (guest.toldPlayersOnline == count) return;
    guest.toldPlayersOnline = count;
    Tell(guest, Status{count, static_cast<std::uint64_t>(now * 1000)});
}

void RoomService::DropMuteGuests() {
    // Collected first, because Drop erases from guests and would invalidate the loop's iterator.
    std::vector<ConnectionId> mute;
    for (const auto& [connection, guest] : guests)
        if (!guest.hello && now - guest.connectedAt > helloDeadline) mute.push_back(connection);
    for (const ConnectionId connection : mute) Drop(connection, DisconnectReason::BrokeProtocol, "it never greeted");
}

} // namespace tolvenar
