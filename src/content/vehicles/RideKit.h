#pragma once

#include "content/items/ItemKit.h"
#include "content/vehicles/Rides.h"
#include "game/characters/movement/RigidbodySingleMovement.h"
#include "game/match/sync/TransformSync.h"
#include "game/vehicles/Vehicle.h"

namespace tolvenar {

// What every ride's recipe is made of. Shapes and points are given standing on height 0 and facing +z.

/// What sets one ride's body apart from another's.
struct RideLook {
    enum class Hull {
        Round, // walks: a capsule as wide as `size`, which takes slopes and steps
        Box,   // flies, or stays put
    };

    Shape shape; // all that does not move by itself
    SharedMaterial material = finish::satin;
    Vec3 size; // of what is solid
    Hull hull = Hull::Round;
    Vec3 seat; // the rider's middle, which is 2 above the feet
    int health = 40;
    float zoom = 2.2f, cameraDrop = 2.5f;
    bool streamsPose = true;
};

/// Gives a ride its view, body, reach, seat, health bar and wreck's burst. Returns the model, which is where moving
/// parts and muzzles belong.
SceneObject& WireRide(Ride& ride, const RideLook& look);

/// `auto [tank, model] = AddRide<BixelTank>(root, {.shape = ...});`
template <class T>
std::pair<T&, SceneObject&> AddRide(SceneObject& root, const RideLook& look) {
    T& ride = root.Add<T>();
    return {ride, WireRide(ride, look)};
}

/// A template whose rides show a photograph of it on the HUD.
Template RideTemplate(std::string name, Template::Recipe recipe);

/// A `jump` is its starting speed, or 0 for none.
void WireWalker(RigidbodyMovement& walker, float speed, float jump);
template <class Walker = RigidbodyMovement>
Walker& AddWalker(Ride& ride, float speed, float jump = 0) {
    Walker& walker = ride.object.Add<Walker>();
    WireWalker(walker, speed, jump);
    return walker;
}
/// A walker that steers, by `turn` degrees a second.
RigidbodySingleMovement& AddSteering(Ride& ride, float speed, float turn, float jump = 0);

/// A part that aims, and streams its rotation on a view of its own.
RotationSync& AddAimer(SceneObject& parent, std::string name, Vec3 pivot, const Shape& shape);
/// Pins the rider's hands to this point and its mirror image.
void AddGrips(Ride& ride, SceneObject& parent, Vec3 right);
/// A pair of wheels for each of `axles`, which give the right wheel's middle.
void AddWheels(Ride& ride, SceneObject& model, const std::vector<Vec3>& axles, float radius, Color tyre, Color hub);
/// A ride's body that can flip: it turns about the ride's middle, and takes the seat along.
void MakeFlippable(Vehicle& vehicle, SceneObject& model);

// Attack records. `icon` names assets/icons/abilities/ride-`icon`.svg.
Vehicle::VehicleAttack& SetAttack(Vehicle& vehicle, int slot, const std::string& icon, float cooldown,
                                  const AudioClip* sound = nullptr);
/// For a vehicle with only a primary attack.
void SetSoleAttack(Vehicle& vehicle, const std::string& icon, float cooldown, const AudioClip* sound = nullptr);
void SetMachineGun(Vehicle& vehicle, float cooldown, Color sparks = palette::gold);
void SetShield(Vehicle& vehicle, int slot, float cooldown, float radius, Color color);

/// A projectile that goes off on contact, and spares its own team.
struct Ordnance {
    Shape shape; // flies along +z
    Color color = palette::orange;
    float speed = 110;
    float gravity = 0; // above 0, it flies in an arc
    int damage = 6;
    float blast = 8; // radius
};
Template OrdnanceOf(std::string name, const Ordnance& ordnance);
/// A fast, straight shot.
Template BoltOf(std::string name, int damage, float radius, const ProjectileLook& look);
/// A shot that flies in an arc, and ends where it lands.
Template LobOf(std::string name, int damage, float radius, float speed, const ProjectileLook& look);

// Shapes that many rides share.
/// Lying along z.
Shape Pipe(float radius, float length, Color color);
/// Lying along x.
Shape WheelShape(float radius, float width, Color tyre, Color hub);
/// About four units long, along z.
Shape RocketShape(Color color);
/// A toy's winding key, with its shaft along +z.
SceneObject& AddWindUpKey(SceneObject& parent, Vec3 at, float size);

} // namespace tolvenar
