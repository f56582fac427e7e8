/*
 * Moves a thrown shield out and back, keeps its chain attached, and reports what it meets. Hits
 * are detected only where `mine` holds, then announced to all through network calls, and the
 * flight ends on a hit flag or on time. A raised shield separately removes weapons tagged as a
 * Santa's.
 */
#include "game/characters/variants/TankShields.h"

#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/Layers.h"
#include "game/characters/variants/Tank.h"
#include "game/items/Item.h"

namespace tolvenar {

Routine TankThrownShield::Thrown(Vec3 dir) {
    constexpr float standOff = 0.5f;
    // At the default speed of 15, 0.375 seconds give a reach of about 5.6 units.
    for (float time = 0; time < flightTime && !hitObject && !hitBixel; time += Time::Delta()) {
        const float step = speed * Time::Delta();
        // Scenery stops its middle only, so that it can skim the floor on its way to a target.
        const auto wall = Physics::Raycast(object.Position(), dir, step, layers::ground, Triggers::Ignore);
        if (wall && mine) co_return Stick(wall.point + wall.normal * standOff);
        // Where `mine` is false, the shield waits at the wall, still spinning, until a flag or the
        // time ends the loop.
        if (!wall) object.Move(dir * step);
        object.Rotate(Vec3::forward * (rotSpeed * Time::Delta()));
        co_await NextFrame();
    }
}

Routine TankThrownShield::Return() {
    constexpr float time = 0.45f, share = 0.9f;
    const Vec3 start = object.Position();
    // The hand's position is read on every call, so the shield follows a moving Tank.
    co_await Over(
        time, [&](float t) { object.SetPosition(Lerp(start, myBixel->bodyParts.leftHand->Position(), t * share)); });
}

void TankThrownShield::OnAfterFrame() { chain->SetEnds(myBixel->bodyParts.leftHand->Position(), object.Position()); }

void TankThrownShield::Stick(Vec3 position) const { myBixel->netView->Call("SetShieldHit", To::All, position); }

void TankThrownShield::Triggered(Collider& other) {
    if (!mine) return; // no longer, once it has hit
    const auto victim = other.object.Get<Bixel>();
    if (!victim) {
        // Triggers and scenery layers do not stop it here; the ray in `Thrown` handles ground.
        if (!other.IsTrigger() && !layers::scenery.Has(other.object.GetLayer())) Stick(object.Position());
        return;
    }
    myBixel->netView->Call("SetBixelHit", To::All, victim->ViewId());
    if (victim->heldItem) victim->netView->Call("ForceInteract", victim->netView->Controller());
    victim->netView->Call("Hooked", To::All, myBixel->ViewId());
}

void TankShield::OnTriggerEnter(Collider& other) {
    if (other.object.tag != StaticStrings::SantaWeapon) return;
    if (const auto weapon = other.object.GetInParents<TriggerBixel>())
        weapon->DisableMe();
    else
        other.object.Destroy();
}

} // namespace tolvenar
