#include "game/characters/movement/RigidbodySingleMovement.h"

#include "engine/physics/RigidBody.h"
#include "game/match/input/Controls.h"

namespace tolvenar {

void RigidbodySingleMovement::OnPhysicsStep() {
    if (!TakesInput()) return;
    rb->SetFlatVelocity((toRotate->Forward() * myInput->forward).Normalized() * speed);
}

// Each frame, not each physics step, as a camera turns with it.
void RigidbodySingleMovement::OnFrame() {
    RigidbodyMovement::OnFrame();
    if (!TakesInput() || myInput->right == 0 || (rotateWhileMoving && myInput->forward == 0)) return;
    toRotate->Rotate(Vec3::up * (myInput->right * Sign(myInput->forward) * spinSpeed * Time::Delta()));
}

} // namespace tolvenar
