/*
 * Drives small widgets whose look depends on the network state: the host's mode toggles, a button
 * that needs a connection, and the online player count.
 */
#include "game/match/browser/ConnectionWidgets.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/match/network/BixelNetworkManager.h"
#include "net/client/Network.h"

namespace tolvenar {
namespace {

constexpr float guestAlpha = 0.4f;
constexpr float firstCount = 1, countInterval = 6; // seconds

} // namespace

void DisableOthers::OnChange() const {
    const bool isHost = Network::IsMaster() || !Network::InRoom();
    t->tints.disabled.a = isHost ? 1 : guestAlpha;
    // A guest's toggle only changes its tint; the mode label and the other toggles are left alone.
    if (!isHost) return;
    gameMode->text = object.name;
    t->SetOn(true);
    for (const Ref<Toggle>& other : others) other->SetOn(false);
}

void ConnectedOnlyButton::OnClick() const {
    if (Network::IsConnected())
        onClickConnected();
    else
        BixelNetworkManager::instance->Connect(true);
}

void ConnectedOnlyButton::OnFrame() { image->color = Network::IsConnected() ? orig : notConnected; }

void PlayerCountUpdate::OnEnable() {
    if (!playerCount) playerCount = object.Get<Text>();
    // Starts the timer at 5 of its 6 seconds, so the second count comes about one second after the
    // first and later ones every six.
    timer = countInterval - firstCount;
    Show();
}

void PlayerCountUpdate::OnFrame() {
    timer += Time::Delta();
    if (timer <= countInterval) return;
    timer = 0;
    Show();
}

void PlayerCountUpdate::Show() const {
    const int online = Network::PlayersOnline();
    playerCount->text = fmt::format("{} {} Online", online, online == 1 ? "Player" : "Players");
}

} // namespace tolvenar
