/*
 * Flies a saucer that draws its rider up over a second and can bombard the ground beneath it.
 * SeatRider only starts BeamUp, which calls the base SeatRider at its end, and Drive waits for
 * `seated`. Bombard clears `rotate`, which stops both the spin and the steering, and sets it again
 * when done. EndBombardment does that reset for routines cut short.
 */
#include "game/vehicles/air/UFO.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {
namespace {

constexpr float spinSpeed = 360;                                 // degrees a second
constexpr float beamUpTime = 1, windUpTime = 1, tickTime = 0.2f; // seconds
constexpr int ticks = 12, gunDamage = 2, beamDamage = 2;
constexpr float missedBeamLength = 1000;

} // namespace

UFO::UFO() {
    footing = Footing::Air;
    canRespawn = false;
}

void UFO::DeclareCalls(Calls<UFO>& calls) {
    calls.Inherit<Vehicle>();
    calls.Add("ShootGiantLaser", &UFO::ShootGiantLaser, From::Owner);
    calls.Add("Laserinos", &UFO::Laserinos, From::Owner);
}

void UFO::EquipVehicle() {
    Vehicle::EquipVehicle();
    // Cancels leftover drift, since Drive sets no velocity until the rider is seated.
    rb->SetVelocity({});
}

Routine UFO::BeamUp() {
    const Vec3 from = myBixel->object.Position();
    // The seat's position is read anew at each step, so the rider still arrives on it if the
    // saucer moves.
    co_await Over(beamUpTime, [=, this](float t) { myBixel->object.SetPosition(Lerp(from, bixelPos->Position(), t)); });
    myBixel->GoInvis();
    Vehicle::SeatRider();
    ShowBoardingBeam(false);
}

void UFO::ShowBoardingBeam(bool shown) const {
    beamTrigger->SetEnabled(shown);
    beam->SetActive(shown);
}

void UFO::DropVehicle() {
    // Stopped first, or the routine would go on lifting the departing rider and then seat them.
    abducted.Stop();
    myBixel->GoUninvis();
    Vehicle::DropVehicle();
    ShowBoardingBeam(true);
}

void UFO::DisableMe() {
    EndBombardment();
    Vehicle::DisableMe();
    main->SetActive(false); // not the root, which must still tell joiners of the wreck
}

void UFO::OnFrame() {
    if (rotate) main->Rotate(Vec3::up * (spinSpeed * Time::Delta()));
    Vehicle::OnFrame();
}

void UFO::Drive() {
    if (!rotate || !seated || !IsRiderHere()) return;
    TurnToward(myBixel->object.Rotation(), lerpSpeed);
    rb->SetVelocity((myBixel->CameraForward() * Steering().z + object.Right() * Steering().x) * speed);
}

void UFO::UseItem(Vec3 dir) { FireMachineGun(*projectilePos, dir, gunDamage); }

void UFO::ShootGiantLaser(Vec3 dir) {
    if (myBixel) PlaySound(secondary);
    Launch(secondary, projectilePos->Position(), dir);
}

void UFO::Laserinos() {
    if (!myBixel) return;
    // Drops the handles of finished routines, so the list doesn't grow with each use.
    bombardments.RemoveIf([](const RoutineHandle& running) { return !running; });
    bombardments.Add(Start(Bombard()));
}

Routine UFO::Bombard() {
    rotate = false;
    if (IsMine()) rb->SetKinematic(true);
    sound->Play();
    for (const auto& line : ufoBeams) {
        // Both ends start at the emitter, so the beam has no length until the first FireBeam.
        line->SetEnds(line->object.Position(), line->object.Position());
        line->SetEnabled(true);
    }
    co_await Seconds(windUpTime);

    PlaySound(shift);
    SetAllActive(beamBlasts, true);
    // Twelve ticks 0.2 seconds apart make 2.4 seconds of fire after the one-second wind-up, and
    // each tick casts every beam again.
    for (int tick = 0; tick < ticks; ++tick) {
        Log::Info("shooting the lasers");
        for (int index = 0; index < ufoBeams.Count(); ++index) FireBeam(index);
        co_await Seconds(tickTime);
    }
    // Whichever ends first lets the saucer move again, though another may still be firing.
    HideBeams();
    if (IsMine()) rb->SetKinematic(false);
    rotate = true;
}

void UFO::FireBeam(int index) const {
    const Vec3 from = ufoBeams[index]->object.Position();
    const RaycastHit hit = Shoot(from + Vec3::down, Vec3::down);
    const Vec3 end = hit ? hit.point : from + Vec3::down * missedBeamLength;
    ufoBeams[index]->SetEnds(from, end);
    beamBlasts[index]->SetPosition(end);
    // The beam is drawn wherever this runs, but damage is checked only on the rider's machine, so
    // one hit isn't counted once per player.
    if (hit && IsRiderHere())
        TriggerBixel::DamageChecker(myBixel->team, *hit.collider, myBixel->ViewId(), true, beamDamage, hit.point);
}

void UFO::HideBeams() const {
    for (const auto& line : ufoBeams) line->SetEnabled(false);
    SetAllActive(beamBlasts, false);
}

void UFO::EndBombardment() {
    // A stopped routine never reaches its own last lines, so the beams, the body and `rotate` are
    // restored here.
    for (RoutineHandle& running : bombardments) running.Stop();
    bombardments.clear();
    HideBeams();
    rb->SetKinematic(false);
    rotate = true;
}

} // namespace tolvenar
