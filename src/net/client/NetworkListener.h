#pragma once

#include "net/client/Player.h"
#include "net/protocol/RoomTypes.h"

namespace tolvenar {

/// A component that also derives from this hears the service's callbacks; there is nothing to register. They reach
/// every active object, and those kept across scenes even while inactive, whether the component is enabled or not.
class NetworkListener {
public:
    virtual void OnConnectedToService() {}
    /// OnDisconnectedFromService follows.
    virtual void OnFailedToConnectToService() {}
    /// After OnLeftRoom, if it was in one. Network::LastDisconnect says why.
    virtual void OnDisconnectedFromService() {}

    virtual void OnJoinedLobby() {}
    virtual void OnRoomListUpdated() {}

    /// After joining or creating one.
    virtual void OnJoinedRoom() {}
    /// A join by name, or a creation, was refused.
    virtual void OnJoinRoomFailed(JoinFailure /*reason*/) {}
    virtual void OnRandomJoinFailed() {}
    virtual void OnLeftRoom() {}
    /// After OnLeftRoom, where the master had the service put this machine out of the room.
    virtual void OnPutOutOfRoom() {}

    virtual void OnPlayerJoinedRoom(Player /*player*/) {}
    /// The player's views have passed to the master by now.
    virtual void OnPlayerLeftRoom(Player /*player*/) {}
    /// Before OnPlayerLeftRoom for the old master.
    virtual void OnMasterChanged() {}

    // About the view on the component's own object, active or not.

    /// The view was taken over, or passed to a master.
    virtual void OnOwnerChanged() {}
    /// On every machine, before the view passes to the master: where a player's own character lets go and goes too.
    virtual void OnOwnerLeft(Player /*owner*/) {}

protected:
    ~NetworkListener() = default;
};

} // namespace tolvenar
