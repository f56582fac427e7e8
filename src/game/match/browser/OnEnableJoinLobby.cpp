/*
 * Runs the page that lists open rooms, in either the public or the private lobby. Enabling the
 * page joins the public lobby, and each room list that arrives while it is showing replaces all
 * rows. The lobby's name, asked of the network when needed, decides which lobby button works and
 * whether a row joins at once or asks for a password first.
 */
#include "game/match/browser/OnEnableJoinLobby.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/match/modes/Map.h"
#include "game/match/network/BixelNetworkManager.h"
#include "net/client/Network.h"

namespace tolvenar {
namespace {

using RoomKeys = BixelNetworkManager::RoomProperties;

bool InPublicLobby() { return Network::LobbyName() == BixelNetworkManager::PUBLIC_LOBBY; }

} // namespace

void OnEnableJoinLobby::OnEnable() { BixelNetworkManager::JoinLobbyByName(BixelNetworkManager::PUBLIC_LOBBY); }

void OnEnableJoinLobby::OnDisable() {
    Network::LeaveLobby();
    SetAllActive(objsToControl, false);
    SetAllActive({passAndJoinButton}, false);
    ClearRows();
}

void OnEnableJoinLobby::OnJoinedLobby() {
    if (!InPublicLobby() && Network::LobbyName() != BixelNetworkManager::PRIVATE_LOBBY) return;
    // The button of the lobby already joined is the one that is disabled.
    pubButt->SetInteractable(!InPublicLobby());
    privButt->SetInteractable(InPublicLobby());
}

void OnEnableJoinLobby::OnRoomListUpdated() {
    if (!object.IsActiveInScene()) return;
    ClearRows();
    for (const RoomListing& room : Network::RoomList()) AddRow(room);
    emptyNotice->SetActive(games.empty());
}

void OnEnableJoinLobby::ClearRows() {
    // A row may already be gone, so each is checked before it is destroyed.
    for (const Ref<SceneObject>& row : std::exchange(games, {}))
        if (row) row->Destroy();
}

void OnEnableJoinLobby::AddRow(const RoomListing& room) {
    SceneObject& made = customTemplate.Create({});
    made.SetParentKeepingLocal(content->object);
    games.Add(made);

    const RoomRow& row = *made.Get<RoomRow>();
    row.title->text = BixelNetworkManager::RoomTitle(room.name);
    row.mode->text = room.properties.GetText(RoomKeys::mode);
    const int bots = std::max(room.properties.GetInt(BixelNetworkManager::RoomProperties::bots, 0), 0);
    // Bots count as players, but the sum stops at the capacity: 6 players and 4 bots in a room for
    // 8 read 8/8.
    row.count->text = fmt::format("{}/{}", std::min(room.playerCount + bots, room.capacity), room.capacity);
    row.map->text = room.properties.GetText(RoomKeys::map);
    for (const Ref<Map>& map : maps) {
        if (map->GetMapName() != row.map->text) continue;
        // A map not in the list keeps the name that the room gave, and the row its own picture.
        row.map->text = map->displayName;
        row.picture->picture = map->picture;
    }
    // Settled when the row is made, with the room's name copied into the handler, as the listing
    // need not outlive this call.
    if (InPublicLobby())
        row.join->onClick = [name = room.name] { BixelNetworkManager::instance->JoinCustomGame(name); };
    else
        row.join->onClick = [this, name = room.name] { AskPassword(name); };
}

void OnEnableJoinLobby::AskPassword(const std::string& room) {
    // Kept in a member because OnJoinRoomFailed asks again for the same room.
    gameToJoin = room;
    joinPass->onClick = [this] { BixelNetworkManager::instance->JoinCustomPrivateGame(gameToJoin); };
    wrongPassword->SetActive(false);
    passAndJoinButton->SetActive(true);
    InputField& field = *BixelNetworkManager::instance->privatePassField;
    field.SetText("");
    field.BeginEditing();
}

/// The network manager has opened this page again by now.
void OnEnableJoinLobby::OnJoinRoomFailed(JoinFailure reason) {
    if (reason != JoinFailure::WrongPassword || !object.IsActiveInScene()) return;
    // Opening the page joined the public lobby, so a private room's retry has to switch back.
    BixelNetworkManager::JoinLobbyByName(BixelNetworkManager::PRIVATE_LOBBY);
    AskPassword(gameToJoin);
    // Comes after AskPassword, which hides this notice.
    wrongPassword->SetActive(true);
}

} // namespace tolvenar
