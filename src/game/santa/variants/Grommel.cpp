#include "game/santa/variants/Grommel.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/match/input/Controls.h"
#include "game/santa/kit/Gun.h"
#include "game/santa/kit/SantaShield.h"

namespace tolvenar {
namespace {

constexpr float throwRange = 100;
constexpr float throwLift = 25;
constexpr float suckingSpeed = 10, walkingSpeed = 45;
constexpr float suckZoom = 20, zoomTime = 0.3f; // degrees of view; seconds

} // namespace

Grommel::Grommel() {
    healthPerBixel = 10;
    ultimateCall = "SuperSantaSuck";
}

void Grommel::DeclareCalls(Calls<Grommel>& calls) {
    calls.Inherit<Santa>();
    calls.Add("ThrowPresentBomb", &Grommel::ThrowPresentBomb, From::Owner);
    calls.Add("SuperSantaSuck", &Grommel::SuperSantaSuck, From::Owner);
    calls.Add("Shield", &Grommel::Shield, From::Owner);
}

void Grommel::OnCreate() {
    Santa::OnCreate();
    hitCircle->SetParent(nullptr);
    present->SetParent(nullptr);
    cooldownTimes[LEFT] = myGun->fireRate;
}

void Grommel::OnDestroy() {
    if (hitCircle) hitCircle->Destroy();
    if (present) present->Destroy();
}

void Grommel::ReadInput() {
    DetectBixels();
    Santa::ReadInput();
}

bool Grommel::UseLeft() { return FireGun(shootPos->Position()); }

bool Grommel::TryShift() {
    if (myInput->shift && CanUse(SHIFT))
        ShiftDown();
    else if (myInput->shiftUP && shiftHolding)
        ShiftUp();
    else
        return false;
    return true;
}

void Grommel::ShiftDown() {
    casting = shiftHolding = true;
    hitCircle->SetPosition(object.Position());
    hitCircle->SetActive(true);
    Start(ShiftHeld());
}

Routine Grommel::ShiftHeld() {
    while (shiftHolding && IsEnabled()) {
        // Aimed at the sky, the present keeps to the last spot that the aim found.
        if (const auto hit = Physics::Raycast(CameraPosition(), CameraForward(), throwRange, layer)) {
            grenadeHit = hit.point;
            hitCircle->SetPosition(Lerp(hitCircle->Position(), hit.point + Vec3::up * 0.5f, 30 * Time::Delta()));
        }
        co_await NextFrame();
    }
    if (shiftHolding) hitCircle->SetActive(false); // he has died, or the match is over
}

void Grommel::ShiftUp() {
    shiftHolding = false;
    // Before the aim has found any spot, as far ahead as it reaches.
    ThrowAt(grenadeHit.value_or(CameraPosition() + CameraForward() * throwRange));
    SetCooldown(SHIFT);
}

void Grommel::ThrowAt(Vec3 point) const {
    netView->Call("ThrowPresentBomb", To::All, Vec3::up * throwLift + (point - leftHand->Position()), point);
}

void Grommel::ThrowPresentBomb(Vec3 /*force*/, Vec3 point) {
    anim->SetTrigger("ThrowPresent");
    present->SetActive(true);
    hitCircle->SetActive(true);
    Start(SimulateProjectile({.from = leftHand->Position(),
                              .target = point,
                              .projectile = present,
                              .hitCircle = hitCircle,
                              .firingAngle = firingAngle,
                              .pgravity = pgravity}));
    casting = false;
}

void Grommel::SuperSantaSuck() {
    if (casting || dead) return;
    casting = true;
    anim->SetTrigger("SantaSuck");
    rbMove->speed = suckingSpeed;
    suckEffect.sound->Play();
    suckEffect.effect->Play();
    suckEffect.trigger->SetEnabled(true);
    Start(StopSuck());
}

Routine Grommel::StopSuck() {
    const float usualView = cam->fieldOfView;
    co_await Zoom(usualView, usualView + suckZoom);
    co_await Seconds(1);
    rbMove->speed = walkingSpeed;
    suckEffect.effect->Stop();
    suckEffect.trigger->SetEnabled(false);
    co_await Seconds(1);
    co_await Zoom(usualView + suckZoom, usualView);
    casting = false;
}

Routine Grommel::Zoom(float from, float to) {
    co_await Over(zoomTime, [&](float t) { cam->fieldOfView = Lerp(from, to, t); });
}

void Grommel::Shield(Vec3, bool active) {
    anim->SetBool("Shield", !active);
    object.Get<SantaShield>()->SetEnabled(!active);
}

} // namespace tolvenar
