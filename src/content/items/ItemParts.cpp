/*
 * Supplies shapes, muzzles, damage volumes and projectiles for the hand items. The projectile
 * builders add the damage volume first and then call `Dress`; `SetAblaze` has to follow them.
 */
#include "content/items/ItemParts.h"

#include "game/items/triggers/StatusTriggers.h"

namespace tolvenar {

namespace itemParts {

Shape Pipe(float radius, float from, float to, Color color) {
    // The cylinder is centred, so it is turned onto z and moved to the middle: from -0.8 to -0.35
    // gives a length of 0.45 at z -0.575. `to` must exceed `from`.
    return Cylinder(radius, to - from, color).Turned(90, 0, 0).At(0, 0, (from + to) / 2);
}

Shape Collar(float radius, float thickness, float z, Color color) {
    return Torus(radius, thickness, color).Detail(0.7f).Turned(90, 0, 0).At(0, 0, z);
}

Shape Spun(Outline2D profile, Color color) { return Lathe(std::move(profile), color).Turned(90, 0, 0); }

Shape Profile(Outline2D side, float width, Color color) {
    return Slab(std::move(side), width, color).Turned(0, -90, 0);
}

Shape PistolGrip(Color color) { return Capsule({0, 0.5f, 0.1f}, {0, -0.5f, -0.15f}, 0.28f, color); }

Shape FlameDrop(float size) {
    const Shape drop = Lathe(Curved({{0, 0}, {0.36f, 0.25f}, {0.26f, 0.6f}, {0, 1.1f}}, 2), palette::yellow, 8);
    return drop.Faded(palette::ember, 0.1f, 0.8f).Glowing().Scaled(size);
}

SceneObject& AddMuzzle(Item& item, SceneObject& model, Vec3 at) {
    item.rSpot = model;
    item.projectilePos = model.AddChild("Muzzle", at);
    return *item.projectilePos;
}

TriggerBixel& AddJet(SceneObject& muzzle, int damage, float radius, float length) {
    SceneObject& jet = muzzle.AddChild("Jet");
    auto& trigger = jet.Add<TriggerBixel>();
    WireDamage(trigger,
               jet.Add<CapsuleCollider>(radius, length, Vec3::forward * (length / 2), CapsuleCollider::Axis::Z),
               damage);
    return trigger;
}

FlyingBixel& AddShot(SceneObject& root, int damage, float radius, float speed, float range, ProjectileLook look) {
    auto& shot = AddDamage<FlyingBixel>(root, damage, radius);
    // Speed and range are converted to steps of `intervalDistance`. The cast drops a last part
    // step: with steps of 4, a range of 150 would give 37.
    shot.speed = speed / shot.intervalDistance;
    shot.raycastIntervals = static_cast<int>(range / shot.intervalDistance);
    // Replaces any impact the caller set, which is why `look` is taken by value.
    look.impact = effects::HitSparks(look.color);
    Dress(shot, look);
    return shot;
}

ForceBixel& AddThrown(SceneObject& root, int damage, float radius, float mass, const ProjectileLook& look) {
    constexpr float longestFlight = 6; // seconds
    auto& thrown = AddDamage<ForceBixel>(root, damage, radius);
    root.Add<RigidBody>(mass);
    thrown.force = 0;
    thrown.usePosition = false;
    // The timer sits on the model, which is inactive until flight.
    auto& timer = Dress(thrown, look).Add<AddToPoolTimer>();
    timer.myDmg = thrown;
    timer.effectTime = longestFlight;
    return thrown;
}

void SetAblaze(TriggerBixel& projectile) {
    projectile.object.Add<BurnTrigger>();
    // The front entry is the model that `Dress` added, so the flames hide with it. On an undressed
    // projectile the list may be empty.
    AddPlayingEffect(*projectile.objToDisable.front(), effects::Fire().Scaled(0.6f));
}

} // namespace itemParts

} // namespace tolvenar
