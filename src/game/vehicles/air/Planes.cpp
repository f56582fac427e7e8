/*
 * Keeps planes moving ahead whatever the input: forward and back only choose a throttle, and
 * sideways input bends the course. The throttle also sets the propeller's speed and the engine's
 * pitch.
 */
#include "game/vehicles/air/Planes.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {
namespace {

constexpr float bombBayDepth = 2;

} // namespace

float Airplane::Throttle() const {
    const float input = Steering().z;
    return input < 0 ? 0.75f : input > 0 ? 1.25f : 1;
}

Vec3 Airplane::Move() const {
    // `side` is the heading turned a quarter about the vertical: (0, 0, 1) gives (1, 0, 0), the
    // craft's right.
    const Vec3 ahead = object.Forward(), side{ahead.z, ahead.y, -ahead.x};
    // Normalizing keeps a sideways slip from adding speed. At speed 20, pulling back gives 15 and
    // pushing forward 25.
    return (ahead + side * Steering().x).Normalized() * (speed * Throttle());
}

void Airplane::SpinRotors() const {
    const float throttle = Throttle();
    const float degrees = throttle < 1 ? 360 : throttle > 1 ? 900 : 720;
    if (propellor) propellor->Rotate(Vec3::forward * (degrees * Time::Delta()));
    if (engine) engine->SetPitch(Lerp(engine->Pitch(), throttle, Time::Delta()));
}

void BixelPlane::DeclareCalls(Calls<BixelPlane>& calls) {
    calls.Inherit<Aircraft>();
    calls.Add("ShootMissiles", &BixelPlane::ShootMissiles, From::Owner);
}

void BixelPlane::EquipVehicle() {
    Airplane::EquipVehicle();
    if (pickUp) std::exchange(pickUp, nullptr)->Remove();
}

void BixelPlane::Drive() {
    if (IsRiderHere() && myBixel->isBot) Log::Info("BOT FLYING PLANE BOT FLYING PLANE");
    Airplane::Drive();
}

// The fighter has no hop and so begins its climb from where it stands; contacts count only once
// the lift-off is over.
bool BixelPlane::CrashesInto(const SceneObject& other) const { return !IsLiftingOff() && Airplane::CrashesInto(other); }

void BixelPlane::ShootMissiles(Vec3 dir) {
    for (const auto& rail : {missileOnePos, missileTwoPos}) Launch(secondary, rail->Position(), dir);
}

void Bomber::UseItem(Vec3) {
    PlaySound(secondary);
    myBixel->GetPooledObject(bombPool, object.Position() - object.Up() * bombBayDepth, Quat::LookRotation(Vec3::down));
}

void Bomber::Drop() {
    Airplane::Drop();
    Log::Info("Successfull DROP!");
}

} // namespace tolvenar
