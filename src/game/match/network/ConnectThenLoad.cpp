/*
 * Leaves offline mode, waits frame by frame while the connection attempt lasts, then opens its
 * page, unless a lost connection has already led to the start menu.
 */
#include "game/match/network/ConnectThenLoad.h"

#include "game/match/MenuManager.h"
#include "game/match/network/BixelNetworkManager.h"
#include "net/client/Network.h"

namespace tolvenar {

Routine ConnectThenLoad::WaitForConnection() {
    Network::SetOffline(false);
    const Ref<BixelNetworkManager> network = BixelNetworkManager::instance;
    while (network->connectionStatus == BixelNetworkManager::ConnectionStatus::Connecting) co_await NextFrame();
    // Taking the flag clears it, so one loss holds back one page.
    if (!std::exchange(network->failedToConnectAtStart, false)) MenuManager::instance->LoadMenu(toLoadId);
}

} // namespace tolvenar
