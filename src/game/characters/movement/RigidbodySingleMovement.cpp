#include "game/characters/movement/RigidbodySingleMovement.h"

#include "engine/physics/RigidBody.h"
#include "game/match/input/Controls.h"

namespace tolvenar {

void RigidbodySingleMovement::OnPhysicsStep() {
    if (!TakesInput()) return;
    rb->SetFlatVelocity((toRotate->Forward() * myInput->forward).Normalized() * speed);
    if (!rotateWhileMoving || myInput->forward != 0)
        targetRot *= Quat::Yaw(myInput->right * Sign(myInput->forward) * spinSpeed * Time::Delta());
    toRotate->SetRotation(targetRot);
}

} // namespace tolvenar
