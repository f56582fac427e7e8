#pragma once

#include "net/protocol/Ownership.h"
#include "net/server/Guest.h"

#include <deque>

namespace tolvenar {

/// The players of one game and what they share. It relays, and never looks inside a call or a state.
/// The handlers throw ProtocolError for what the sender may not do.
class HostedRoom {
public:
    HostedRoom(Outlet& outlet, std::string name, LobbyKey lobby, RoomOptions options,
               std::optional<PasswordHash> password);

    const std::string name;
    const LobbyKey lobby;
    const std::optional<PasswordHash> password;

    /// Why one more player cannot come in, the password aside.
    std::optional<JoinFailure> Obstacle() const;
    /// Whether the room has seen few enough arrivals lately to let in one more.
    bool IsCalm(double now) const { return arrivals.Allows(now); }
    bool IsEmpty() const { return members.empty(); }
    bool IsVisible() const { return options.visible; }
    messages::ListedRoom Listing() const;

    void Admit(Guest& guest, int ticket, double now);
    void Remove(Guest& guest);
    /// The master's kick: the player goes as a leaver does and is told so. Gives who went, if anyone did.
    Guest* PutOut(const Guest& sender, const messages::Kick& message);

    void Handle(Guest& sender, messages::UpdateProfile& message);
    void Handle(Guest& sender, messages::UpdateRoom& message);
    void Handle(Guest& sender, messages::TakeOver& message);
    void Handle(Guest& sender, messages::Keep& message);
    void Handle(Guest& sender, messages::SendCall& message);
    void Handle(Guest& sender, messages::SendStates& message);
    void Handle(Guest& sender, messages::DestroyAll& message);

private:
    struct BufferedCall {
        int sender;
        Bytes message;
    };

    /// The player who has been here longest.
    Guest& Master() const { return *members.front(); }
    void RequireMaster(const Guest& sender) const;
    /// The player who decides for the view: its owner, or the master for the room's.
    int ControllerOf(int view) const;
    void Broadcast(ByteView message, const Guest* except = nullptr, Delivery delivery = Delivery::Reliable);
    void Buffer(int sender, Bytes message);

    Outlet& outlet;
    RoomOptions options;
    std::vector<Guest*> members;
    int lastPlayer = 0;
    Ownership ownership;
    /// Views that nobody but their controller may take over, with the player who asked, or viewIds::room once it left.
    std::map<int, int> kept;
    std::deque<BufferedCall> buffer;
    std::size_t bufferedBytes = 0;
    /// The master answers every arrival with what the joiner must know, so players who came and went over and over
    /// would have it send more than the service takes from one machine, and drop it. A whole room may come at once.
    RateLimit arrivals{2, limits::roomCapacity};
};

} // namespace tolvenar
