#include "net/server/HostedRoom.h"

#include "net/protocol/ViewIds.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace tolvenar {

using namespace messages;

HostedRoom::HostedRoom(Outlet& outlet, std::string name, LobbyKey lobby, RoomOptions options,
                       std::optional<PasswordHash> password)
    : name(std::move(name)), lobby(std::move(lobby)), password(password), outlet(outlet), options(std::move(options)) {
    this->options.properties.Apply(std::exchange(this->options.properties, {}));
}

std::optional<JoinFailure> HostedRoom::Obstacle() const {
    if (!options.open || lastPlayer == viewIds::lastPlayer) return JoinFailure::RoomClosed;
    if (std::ssize(members) >= options.capacity) return JoinFailure::RoomFull;
    return std::nullopt;
}

ListedRoom HostedRoom::Listing() const {
    std::vector<Property> listed;
    for (const std::string& key : options.listedKeys)
        if (const Property* property = options.properties.Find(key)) listed.push_back(*property);
    return {{name, static_cast<int>(members.size()), options.capacity, options.open, password.has_value(),
             Properties(std::move(listed))}};
}

void HostedRoom::Admit(Guest& guest, int ticket, double now) {
    arrivals.Spend(now);
    guest.room = this;
    guest.player = ++lastPlayer;
    Broadcast(EncodeServerMessage(PlayerJoined{guest.player, guest.profile}));
    members.push_back(&guest);
    ownership.AddPlayer(guest.player);

    RoomJoined joined{ticket, name, options.capacity, options.open, options.properties};
    for (const Guest* member : members) joined.players.push_back({member->player, member->profile});
    for (const auto [view, owner] : ownership.Transfers()) joined.transfers.push_back({view, owner});
    outlet.Send(guest.connection, EncodeServerMessage(std::move(joined)), Delivery::Reliable);
    for (const BufferedCall& call : buffer) outlet.Send(guest.connection, call.message, Delivery::Reliable);
}

void HostedRoom::Remove(Guest& guest) {
    guest.room = nullptr;
    std::erase(members, &guest);
    ownership.RemovePlayer(guest.player);
    // What it kept stays kept: its bots play on under the next master.
    for (auto& [view, keeper] : kept)
        if (keeper == guest.player) keeper = viewIds::room;
    Broadcast(EncodeServerMessage(PlayerLeft{guest.player}));
}

Guest* HostedRoom::PutOut(const Guest& sender, const Kick& message) {
    RequireMaster(sender);
    // One that has left already, or the master itself, stays as it is.
    const auto found = std::ranges::find(members, message.player, &Guest::player);
    if (found == members.end() || *found == &sender) return nullptr;
    Guest& kicked = **found;
    const int player = kicked.player;
    Remove(kicked);
    kicked.putOut = true;
    outlet.Send(kicked.connection, EncodeServerMessage(PlayerLeft{player}), Delivery::Reliable);
    return &kicked;
}

void HostedRoom::Handle(Guest& sender, UpdateProfile& message) {
    Broadcast(EncodeServerMessage(PlayerUpdated{sender.player, std::move(message.changes)}), &sender);
}

void HostedRoom::Handle(Guest& sender, UpdateRoom& message) {
    RequireMaster(sender);
    options.properties.Apply(message.changes);
    options.open = message.open;
    Broadcast(EncodeServerMessage(std::move(message)), &sender);
}

void HostedRoom::Handle(Guest& sender, TakeOver& message) {
    if (viewIds::IsFixed(message.view)) throw ProtocolError("it tried to take over a fixed view");
    // Nobody can have made a view with an id of a player who is still to come, and things named with one would stand in
    // the way of that player's own character.
    const bool notMadeYet = viewIds::Allocator(message.view) > lastPlayer;
    if (notMadeYet || (kept.contains(message.view) && ControllerOf(message.view) != sender.player)) {
        // Or someone else's character. A picker who raced its keeper for an item is told, and nobody else hears of it.
        const int owner = ownership.OwnerOf(message.view);
        outlet.Send(sender.connection, EncodeServerMessage(TakeOverRefused{message.view, owner}), Delivery::Reliable);
        return;
    }
    const bool grows = !ownership.Transfers().contains(message.view);
    if (ownership.CountTakenBy(sender.player) >= limits::takenViewsPerPlayer ||
        (grows && ownership.Transfers().size() >= limits::takenViewsPerRoom))
        throw ProtocolError("it took over too many views");
    ownership.Transfer(message.view, sender.player);
    Broadcast(EncodeServerMessage(OwnerChanged{message.view, sender.player}));
}

void HostedRoom::Handle(Guest& sender, Keep& message) {
    if (viewIds::IsFixed(message.view)) throw ProtocolError("it tried to keep a fixed view");
    if (ControllerOf(message.view) != sender.player) {
        // A machine that has not heard yet that the view was taken from it, or whoever made the view: then the taker
        // named an id before anyone had seen it, which nobody does honestly, and the view goes back to its maker. A
        // maker that keeps the view later, as a holder does, was too late, like anyone else.
        if (!message.kept || !message.made || viewIds::FirstController(message.view, Master().player) != sender.player)
            return;
        ownership.Transfer(message.view, sender.player);
        Broadcast(EncodeServerMessage(OwnerChanged{message.view, sender.player}));
    }
    if (!message.kept) {
        kept.erase(message.view);
        return;
    }
    if (kept.contains(message.view)) {
        kept[message.view] = sender.player;
        return;
    }
    const auto keptBy = [&](int player) { return std::ranges::count(kept | std::views::values, player); };
    if (keptBy(sender.player) >= static_cast<std::ptrdiff_t>(limits::keptViewsPerPlayer))
        throw ProtocolError("it kept too many views");
    if (kept.size() >= limits::keptViewsPerRoom) {
        // Only what leavers kept can be full up to here, and most of that is long gone.
        const auto left = std::ranges::find(kept, viewIds::room, &std::pair<const int, int>::second);
        if (left == kept.end()) return;
        kept.erase(left);
    }
    kept[message.view] = sender.player;
}

void HostedRoom::Handle(Guest& sender, SendCall& message) {
    const bool fromMaster = &sender == &Master();
    const int owner = ownership.OwnerOf(message.view);
    const bool fromOwner = owner == viewIds::room ? fromMaster : owner == sender.player;
    const bool buffered = message.player == 0 && message.to == To::AllBuffered;
    const int flags = fromMaster * Call::FromMaster | fromOwner * Call::FromOwner | buffered * Call::Buffered;
    Bytes call = EncodeServerMessage(Call{sender.player, flags, message.view, std::move(message.payload)});

    if (message.player != 0) {
        const auto receiver = std::ranges::find(members, message.player, &Guest::player);
        if (receiver != members.end()) outlet.Send((*receiver)->connection, call, Delivery::Reliable);
    } else if (message.to == To::Master) {
        outlet.Send(Master().connection, call, Delivery::Reliable);
    } else {
        Broadcast(call, message.to == To::AllThroughServer ? nullptr : &sender);
    }
    if (buffered) Buffer(sender.player, std::move(call));
}

void HostedRoom::Handle(Guest& sender, SendStates& message) {
    const Delivery delivery = message.settled ? Delivery::Reliable : Delivery::Unreliable;
    Broadcast(EncodeServerMessage(States{sender.player, std::move(message)}), &sender, delivery);
}

void HostedRoom::Handle(Guest& sender, DestroyAll&) {
    RequireMaster(sender);
    ownership.ForgetTransfers();
    // A view of the scene stays kept only by whoever still decides for it.
    std::erase_if(kept, [this](const auto& entry) {
        const auto [view, keeper] = entry;
        return viewIds::IsAllocated(view) || ControllerOf(view) != (keeper == viewIds::room ? Master().player : keeper);
    });
    buffer.clear();
    bufferedBytes = 0;
    Broadcast(EncodeServerMessage(AllDestroyed{sender.player}));
}

void HostedRoom::RequireMaster(const Guest& sender) const {
    if (&sender != &Master()) throw ProtocolError("it did what only the master may");
}

int HostedRoom::ControllerOf(int view) const {
    const int owner = ownership.OwnerOf(view);
    return owner == viewIds::room ? Master().player : owner;
}

void HostedRoom::Broadcast(ByteView message, const Guest* except, Delivery delivery) {
    for (const Guest* member : members)
        if (member != except) outlet.Send(member->connection, message, delivery);
}

void HostedRoom::Buffer(int sender, Bytes message) {
    // The sender's own oldest calls make way first, so that nobody can push out everyone else's.
    while (bufferedBytes + message.capacity() > limits::bufferedBytes) {
        auto oldest = std::ranges::find(buffer, sender, &BufferedCall::sender);
        if (oldest == buffer.end()) oldest = buffer.begin();
        bufferedBytes -= oldest->message.capacity();
        buffer.erase(oldest);
    }
    bufferedBytes += message.capacity();
    buffer.push_back({sender, std::move(message)});
}

} // namespace tolvenar
