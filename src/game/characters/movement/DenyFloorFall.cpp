#include "game/characters/movement/DenyFloorFall.h"

#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

constexpr float lowestHeight = -25, returnHeight = 25;

} // namespace

void DenyFloorFall::OnCreate() { netView = object.Get<NetworkView>(); }

void DenyFloorFall::OnFrame() {
    // Asked each frame, as a bot passes to a new master.
    if (netView->IsMine() && object.Position().y < lowestHeight)
        object.SetPosition(object.Position().WithY(returnHeight));
}

} // namespace tolvenar
