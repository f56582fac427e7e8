/*
 * Flies a craft by setting its body's velocity from the subclass's Move and turning it after the
 * rider's view. Boarding starts a timed climb, which DropVehicle stops. The flag `occupied`
 * outlasts the rider: while it is set and nobody is aboard, OnFrame sends the craft straight ahead
 * until it hits something or leaves the airspace.
 */
#include "game/vehicles/air/Aircraft.h"

#include "engine/audio/AudioSource.h"
#include "game/Layers.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {
namespace {

constexpr float liftOffTime = 1, liftOffHeight = 10;

} // namespace

void Aircraft::DeclareCalls(Calls<Aircraft>& calls) {
    calls.Inherit<Vehicle>();
    calls.Add("Flip", &Aircraft::Flip, From::Owner);
}

void Aircraft::EquipVehicle() {
    // The hop comes first, so LiftOff measures from the raised position: with a hop of 4 and a
    // climb of 10, the craft ends 14 up.
    object.Move(Vec3::up * hop);
    Vehicle::EquipVehicle();
    liftingOff = Start(LiftOff());
}

Routine Aircraft::LiftOff() {
    const Vec3 from = object.Position();
    co_await Over(liftOffTime, [=, this](float t) {
        if (IsRiderHere()) object.SetPosition(from + Vec3::up * (liftOffHeight * t));
    });
}

void Aircraft::Drive() {
    if (!IsRiderHere()) return;
    if (!FollowFlip(speed)) rb->SetVelocity(Move());
    const Vec3 view = myBixel->isBot ? myBixel->object.Forward() : myBixel->CameraForward();
    TurnToward(Quat::LookRotation(view) * Quat::Euler(0, 0, -bank * Steering().x), lerpSpeed);
}

void Aircraft::OnFrame() {
    if (!occupied) return;
    SpinRotors();
    if (engine) engine->PlayUnlessPlaying();
    if (myBixel) return Vehicle::OnFrame();
    rb->SetVelocity(object.Forward() * speed);
    // With nothing ahead to crash into, it would never come back.
    if (IsMine() && !airspace.Contains(object.Position())) netView->Call("Destroy", To::All);
}

void Aircraft::DropVehicle() {
    liftingOff.Stop();
    Vehicle::DropVehicle();
    // Must follow the base call. It keeps the empty craft flying in OnFrame, free of gravity in
    // Settle and able to crash.
    occupied = true;
}

void Aircraft::Settle() {
    if (!occupied) return Vehicle::Settle();
    rb->SetConstraints(Freeze::Rotation);
    SetApplyGravity(false);
}

void Aircraft::DisableMe() {
    Vehicle::DisableMe();
    occupied = false;
    if (engine) engine->Stop();
}

void Aircraft::Respawn() {
    Release();
    occupied = false;
    Vehicle::Respawn();
}

bool Aircraft::CrashesInto(const SceneObject& other) const {
    const bool unseenFence = other.GetLayer() == layers::IgnoreRaycast;
    // Objects on the IgnoreRaycast layer wreck only a craft without a rider; a ridden one survives
    // touching them.
    return other.tag != StaticStrings::Bixel && !(unseenFence && myBixel);
}

void Aircraft::OnCollisionEnter(const Collision& collision) {
    if (occupied && IsMine() && CrashesInto(collision.object)) netView->Call("Destroy", To::All);
}

} // namespace tolvenar
