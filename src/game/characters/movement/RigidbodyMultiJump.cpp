/*
 * Adds air jumps to the walker, counted on the owner's machine and refilled by each jump from the
 * ground.
 */
#include "game/characters/movement/RigidbodyMultiJump.h"

#include "engine/animation/Animator.h"
#include "net/client/NetworkView.h"

namespace tolvenar {

void RigidbodyMultiJump::OnStart() {
    RigidbodyMovement::OnStart();
    curJumps = jumps;
}

bool RigidbodyMultiJump::Jump() {
    if (!grounded && curJumps <= 0) return false;
    if (netView->IsMine()) {
        // The ground jump costs nothing: with 5 jumps, five more can follow in the air.
        curJumps = grounded ? jumps : curJumps - 1;
        PushOff();
    }
    return true;
}

void RigidbodyMultiJump::PlayJump() {
    RigidbodyMovement::PlayJump();
    if (anim) anim->SetTrigger("Fly");
}

} // namespace tolvenar
