/*
 * Turns a bare Ride into one that can be hit, boarded, driven and wrecked, and supplies the
 * attacks, shots and shapes that recipes share. WireRide comes first: it makes the hull, the model
 * and the seat that the other helpers build on. A ride's origin is the middle of its hull, while
 * its model's origin is on the ground below, so recipes can measure heights from 0. Walkers,
 * aimers and pose streaming start disabled, and bars and shields start hidden. Projectile
 * templates capture their settings by value, so callers may pass temporaries.
 */
#include "content/vehicles/RideKit.h"

#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/Photograph.h"
#include "engine/ui/WorldLabels.h"
#include "game/Layers.h"
#include "game/items/projectiles/Bombs.h"
#include "game/items/projectiles/FlyingProjectiles.h"
#include "game/items/projectiles/ThrownProjectiles.h"
#include "game/items/triggers/StatusTriggers.h"
#include "game/match/sync/HealthSync.h"
#include "game/match/sync/RigidbodyMovementSync.h"

namespace tolvenar {
namespace {

using namespace palette;

// Forces and impulses here are multiplied by the mass, so speeds and falls stay the same if it
// changes.
constexpr float mass = 10, weight = 70; // it falls as a Bixel does
constexpr float reachBeyondHull = 3, leastReach = 6;

void AddHull(SceneObject& root, const RideLook& look) {
    // Without friction the hull slides along what it touches instead of catching on it.
    constexpr PhysicsMaterial slick{.friction = 0};
    const Vec3 size = look.size;
    root.SetLayer(layers::Item);
    root.Add<RigidBody>(mass, Item::parked);
    if (look.hull == RideLook::Hull::Box) {
        root.Add<BoxCollider>(size).material = slick;
        return;
    }
    // Half the smaller of width and height, so the capsule is never wider than it is tall.
    const float radius = std::min(size.x, size.y) / 2;
    root.Add<CapsuleCollider>(radius, size.y).material = slick;
    // For the dinosaur, 4.6 by 6.4 by 9, the radius is 2.3 and this capsule's is 1.61, raised by
    // 0.46. Its underside is then 3.2 + 0.46 - 1.61 = 2.05 above the ground.
    if (size.z > size.x) // a nose and a tail, high enough to clear a step
        root.Add<CapsuleCollider>(radius * 0.7f, size.z, Vec3::up * (radius * 0.2f), CapsuleCollider::Axis::Z)
            .material = slick;
}

/// Shots that arc have a body of their own.
void AddBallistics(SceneObject& root, float gravity) {
    auto& body = root.Add<RigidBody>(1, Freeze::Rotation);
    // A kinematic body ignores forces, so the shot does not fall until this is lifted. With a mass
    // of 1, the force below equals the acceleration.
    body.SetKinematic(true);
    body.SetConstantForce(Vec3::down * gravity);
}

} // namespace

SceneObject& WireRide(Ride& ride, const RideLook& look) {
    SceneObject& root = ride.object;
    root.Add<NetworkView>();
    root.Add<HealthSync>();
    root.Add<Outline>().SetEnabled(false);
    AddHull(root, look);
    if (look.streamsPose) root.Add<RigidbodyMovementSync>().SetEnabled(false);

    // Half the height below the origin. A ride 6 high has its model at -3, and shape heights count
    // up from there.
    const Vec3 ground = Vec3::down * (look.size.y / 2);
    const float breadth = std::max(look.size.x, look.size.z) / 2;
    SceneObject& model = AddPart(root, "Model", ground, look.shape, look.material);
    root.AddChild("Shadow", ground).Add<BlobShadow>(breadth);
    // mainCol is the zone of reach, not the solid hull. A dinosaur's is 4.5 + 3 = 7.5 wide in
    // radius; a squirrel's 2.5 + 3 falls short of the least and becomes 6.
    ride.mainCol =
        AddReach(root, std::max(breadth + reachBeyondHull, leastReach), ground + Vec3::up * 2).Get<Collider>();
    // On the model, so `seat` is measured from the ground like the shapes.
    ride.bixelPos = model.AddChild("Seat", look.seat);

    ride.SetMaxHealth(look.health);
    // A downward force, -700. A ride that should fall differently overwrites it after AddRide.
    ride.gravity = -mass * weight;
    ride.zoomFactor = look.zoom;
    ride.cameraDrop = look.cameraDrop;
    // Measured from whichever is higher, seat or hull, to clear the rider. For the bear that is
    // 7.1 + 5.5 = 12.6 above the ground.
    const WorldBar bar = AddWorldBar(root, ground + Vec3::up * (std::max(look.seat.y, look.size.y) + 5.5f), 6);
    bar.root.SetActive(false);
    ride.healthBar = bar.fill;
    ride.healthText = bar.label;
    ride.destroyEffect = AddBurst(root.AddChild("Wreck"), 4, 9, effects::Explosion().With(effects::Shards(red)));
    return model;
}

Template RideTemplate(std::string name, Template::Recipe recipe) {
    return {name, [=](SceneObject& root) {
                recipe(root);
                // The picture is taken of a plain template made from the same recipe.
                // Photographing the finished template would run this function again, which would
                // take another picture, without end.
                const Picture icon = Photograph({name, recipe}, {.yaw = 45, .pitch = 16});
                // A recipe may put more than one Ride under its root, switched off or not, and all
                // of them get the icon.
                for (const auto& ride : root.GetAllInChildren<Ride>(Search::All)) ride->myIcon = icon;
            }};
}

void WireWalker(RigidbodyMovement& walker, float speed, float jump) {
    walker.speed = speed;
    walker.isItem = jump > 0;
    // An impulse: a jump of 36 gives 360, which starts a mass of 10 off at 36.
    walker.jumpHeight = jump * mass;
    walker.restrictedJumping = false;
    walker.airSpeed = 7000 * mass;
    walker.iceSpeed = 2500 * mass;
    if (jump > 0) walker.jump = AddSound(walker.object, sounds::Boing);
    // The walker does nothing until it is enabled.
    walker.SetEnabled(false);
}

RigidbodySingleMovement& AddSteering(Ride& ride, float speed, float turn, float jump) {
    auto& walker = AddWalker<RigidbodySingleMovement>(ride, speed, jump);
    // The whole ride turns, hull and seat included, not just the model.
    walker.toRotate = ride.object;
    walker.spinSpeed = turn;
    return walker;
}

RotationSync& AddAimer(SceneObject& parent, std::string name, Vec3 pivot, const Shape& shape) {
    SceneObject& part = AddPart(parent, std::move(name), pivot, shape, finish::satin);
    part.Add<NetworkView>();
    auto& aimer = part.Add<RotationSync>();
    aimer.SetEnabled(false);
    return aimer;
}

void AddGrips(Ride& ride, SceneObject& parent, Vec3 right) {
    ride.rSpot = parent.AddChild("RightGrip", right);
    ride.lSpot = parent.AddChild("LeftGrip", right.WithX(-right.x));
}

void AddWheels(Ride& ride, SceneObject& model, const std::vector<Vec3>& axles, float radius, Color tyre, Color hub) {
    ride.wheelRadius = radius;
    // The part sits on the ride's centre line and its shape holds both wheels, so one turn about x
    // rolls the pair. An axle at (2, 1, 3) gives a part at (0, 1, 3) with wheels at x ±2.
    for (const Vec3 axle : axles)
        ride.wheels.Add(AddPart(model, "Axle", axle.WithX(0),
                                WheelShape(radius, radius * 0.7f, tyre, hub).At(axle.x, 0, 0).Mirrored(),
                                finish::satin));
}

void MakeFlippable(Vehicle& vehicle, SceneObject& model) {
    // At the root's origin, the middle of the hull. The shadow and health bar stay on the root and
    // do not turn over. WireRide must have made the seat already.
    vehicle.toFlip = vehicle.object.AddChild("Flipper");
    model.SetParent(vehicle.toFlip);
    vehicle.bixelPos->SetParent(vehicle.object); // the camera hangs on the seat, and must not loop the loop
    // This takes the shift slot, so a later SetAttack on it, or SetSoleAttack, would overwrite the
    // flip's icon and cooldown.
    SetAttack(vehicle, Vehicle::shift, "flip", 2, &sounds::HeavyWhoosh);
}

// Returns the record so that the caller can add what the attack spawns or shows. Without a sound,
// one set earlier is left in place.
Vehicle::VehicleAttack& SetAttack(Vehicle& vehicle, int slot, const std::string& icon, float cooldown,
                                  const AudioClip* sound) {
    Vehicle::VehicleAttack& attack = vehicle.vehicleAttacks[slot];
    attack.pic = AbilityIcon("ride-" + icon);
    attack.cooldown = cooldown;
    if (sound) attack.sound = AddSound(vehicle.object, *sound);
    return attack;
}

void SetSoleAttack(Vehicle& vehicle, const std::string& icon, float cooldown, const AudioClip* sound) {
    SetAttack(vehicle, Vehicle::primary, icon, cooldown, sound);
    for (const int slot : {Vehicle::secondary, Vehicle::shift}) SetAttack(vehicle, slot, "none", 0);
}

void SetMachineGun(Vehicle& vehicle, float cooldown, Color sparks) {
    SetAttack(vehicle, Vehicle::primary, "gun", cooldown, &sounds::RapidShot).effectPool.toSpawn =
        PooledEffect("GunImpact", effects::HitSparks(sparks).Scaled(1.6f).With(effects::Puff()));
}

void SetShield(Vehicle& vehicle, int slot, float cooldown, float radius, Color color) {
    const SharedMaterial film = Share({.color = {1, 1, 1, 0.25f}, .blend = Blend::Transparent, .gloss = 1});
    SceneObject& bubble = AddPart(vehicle.object, "Shield", Vec3::up, Ball(radius, color).Glowing(0.7f), film);
    AddPlayingEffect(bubble, effects::Glitter(color).Filling(Vec3::one * radius * 1.6f));
    bubble.SetLayer(layers::SantaShield);
    // The trigger has the radius of the visible ball, so shots stop where the film is seen.
    AddTrigger<SphereCollider>(bubble, radius);
    bubble.Add<DestroyProjectile>().blockSound = AddSound(bubble, sounds::Pop);
    bubble.SetActive(false);
    SetAttack(vehicle, slot, "shield", cooldown, &sounds::Shield).staticEffect = bubble;
}

Template OrdnanceOf(std::string name, const Ordnance& ordnance) {
    return {std::move(name), [ordnance](SceneObject& root) {
                // The hit itself does only 1 damage; ordnance.damage belongs to the burst below.
                auto& bomb = AddDamage<WarBomb>(root, 1, 1.2f);
                bomb.speed = ordnance.speed;
                // Force shots need the body that AddBallistics adds, so both choices test the same
                // gravity.
                bomb.type = ordnance.gravity > 0 ? WarBomb::Type::Force : WarBomb::Type::Flying;
                if (ordnance.gravity > 0) AddBallistics(root, ordnance.gravity);
                SceneObject& model = AddPart(root, "Model", {}, ordnance.shape, finish::glossy);
                AddTrail(model, effects::Streak(ordnance.color, 1.2f), 0.25f);
                // Hidden at first, and listed in objToDisable for the bomb to handle.
                model.SetActive(false);
                bomb.objToDisable.Add(model);
                // The effect is scaled to the blast: the default radius of 8 shows it at 0.8.
                bomb.explosion2 =
                    AddBurst<BixelBasicTrigger>(root.AddChild("Burst"), ordnance.damage, ordnance.blast,
                                                effects::Explosion(ordnance.color).Scaled(ordnance.blast / 10));
            }};
}

Template BoltOf(std::string name, int damage, float radius, const ProjectileLook& look) {
    return {std::move(name), [=](SceneObject& root) {
                auto& bolt = AddDamage<FlyingBixel>(root, damage, radius);
                bolt.speed = 40;
                bolt.raycastIntervals = 55;
                Dress(bolt, look);
            }};
}

Template LobOf(std::string name, int damage, float radius, float speed, const ProjectileLook& look) {
    return {std::move(name), [=](SceneObject& root) {
                auto& lob = AddDamage<ForceBixel>(root, damage, radius);
                lob.force = speed;
                // The body has a mass of 1, which lets `speed` serve as the force.
                AddBallistics(root, 30);
                Dress(lob, look);
            }};
}

Shape Pipe(float radius, float length, Color color) { return Cylinder(radius, length, color).Turned(90, 0, 0); }

Shape WheelShape(float radius, float width, Color tyre, Color hub) {
    // The hub is 1.12 times as wide as the tyre, so it stands out on both sides and their faces do
    // not coincide.
    const Shape cap = Cylinder(radius * 0.62f, width * 1.12f, hub, 0).Wedged(white, 4);
    return (Cylinder(radius, width, tyre, width * 0.3f) + cap).Detail(0.8f).Turned(0, 0, 90);
}

Shape RocketShape(Color color) {
    const Shape fins = Slab({{0.3f, -0.6f}, {1.1f, -1.9f}, {0.3f, -1.6f}}, 0.14f, color, 0).Around(3);
    const Shape body = Lathe({{0, -1.7f}, {0.45f, -1.6f}, {0.6f, 0}, {0.45f, 1.1f}, {0, 2}}, white, 8);
    // Banding and fins are set out around the upright y axis; the turn comes last and points the
    // nose along +z.
    return (body.Banded(color, 0.8f, 2.1f) + fins).Turned(90, 0, 0);
}

SceneObject& AddWindUpKey(SceneObject& parent, Vec3 at, float size) {
    const Shape bow = Torus(0.55f, 0.2f, gold).Detail(0.7f).At(0.65f, 0, -1.2f).Mirrored();
    // The socket holds the place and the key spins inside it, a full turn in 3 seconds. The
    // animator is on the socket, apart from any on the model.
    SceneObject& socket = parent.AddChild("KeySocket", at);
    AddPart(socket, "Key", {}, (bow + Pipe(0.2f, 1.4f, gold).At(0, 0, -0.5f)).Scaled(size), finish::glossy);
    Decorate(socket, [](AnimatorController& moves) { moves.Rest(Clip(3).Spin("Key", {0, 0, 360})); });
    return socket;
}

} // namespace tolvenar
