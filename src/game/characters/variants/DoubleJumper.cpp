/*
 * Tries the ordinary jump first and, if that fails, sends a second jump to all machines; it is
 * earned back on the ground.
 */
#include "game/characters/variants/DoubleJumper.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/movement/RigidbodyMovement.h"

namespace tolvenar {

void DoubleJumper::DeclareCalls(Calls<DoubleJumper>& calls) {
    calls.Inherit<Bixel>();
    calls.Add("DoubleJump", &DoubleJumper::DoubleJump, From::Owner);
}

void DoubleJumper::OnFrame() {
    if (!disabled && !climbing && rbMove->grounded) canDoubleJump = true;
    Bixel::OnFrame();
}

void DoubleJumper::JumpMove() {
    if (IsMine() && !rbMove->Jump() && canDoubleJump) netView->Call("DoubleJump", To::All);
}

void DoubleJumper::DoubleJump() {
    canDoubleJump = false;
    flip->Play();
    ShowDoubleJump();
    Hop(jumpHeight);
}

void DoubleJumper::Hop(float impulse) const {
    // The vertical speed is dropped first, so the impulse lifts him alike whether he was falling
    // at 10 or rising at 3.
    rb->SetVelocity(rb->Velocity().Flat());
    rb->AddImpulse(Vec3::up * impulse);
}

} // namespace tolvenar
