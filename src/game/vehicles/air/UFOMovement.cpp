/*
 * Drives a walker by velocity: holding jump sets a steady climb, and otherwise only the flat
 * velocity is set while a negative upward force pulls it down.
 */
#include "game/vehicles/air/UFOMovement.h"

#include "engine/physics/RigidBody.h"
#include "game/match/input/Controls.h"

namespace tolvenar {
namespace {

constexpr float climbSpeed = 10;

} // namespace

void UFOMovement::OnPhysicsStep() {
    if (!TakesInput()) return;
    // Normalized, so moving diagonally is no faster than moving straight.
    const Vec3 way = (myBixel->Forward() * myInput->forward + myBixel->Right() * myInput->right).Normalized() * speed;
    if (myInput->jumpHeld) {
        Log::Info("jupm is held");
        return rb->SetVelocity(way.WithY(climbSpeed));
    }
    rb->SetFlatVelocity(way);
    rb->AddForce(Vec3::up * gravity);
}

} // namespace tolvenar
