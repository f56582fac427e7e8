/*
 * Builds the flying rides in code: a builder composes a Shape, passes it to AddRide with a hull
 * size and a seat, then hangs moving parts, launch points, sounds and attacks on the vehicle and
 * model that come back. AddRide therefore has to run before the rest of a builder. Shapes are
 * drawn with the nose towards +z and the wheels or skids resting near y = 0. The builders have
 * internal linkage, so other code reaches them through the templates at the end.
 */
#include "content/vehicles/RideKit.h"
#include "game/vehicles/air/Helicopter.h"
#include "game/vehicles/air/Planes.h"

namespace tolvenar {
namespace {

using namespace palette;

/// A round body along z, from a profile given tail first.
Shape Fuselage(const Outline2D& profile, Color paint) { return Lathe(Curved(profile, 2), paint).Turned(90, 0, 0); }

/// Both wings, with tips of another colour.
Shape Wings(float span, float chord, Color paint, Color tips) {
    // The outline starts at x = -1, past the middle, so the two halves overlap inside the fuselage
    // and leave no gap there. It is drawn in x and y; the quarter turn about x then lays the chord
    // along z.
    const Shape half =
        Slab(Smoothed({{-1, -chord / 2}, {span / 2, -chord * 0.4f}, {span / 2, chord * 0.45f}, {-1, chord / 2}}, 2),
             0.35f, paint, 0);
    // The tip colour begins at 0.36 of the span, and the wing ends at half of it: with a span of
    // 14, from 5.04 out to 7. The band's upper limit simply lies beyond the tip.
    return half.Banded(tips, span * 0.36f, span, Vec3::right).Turned(90, 0, 0).Mirrored();
}

// The foot reaches 0.4 below y = 0 so that it can be buried in whatever carries the fin. The turn
// about y sends the outline's +x to -z, which puts the top edge (0.2 to 1.4) towards the tail and
// sweeps the fin back.
Shape Fin(float height, Color paint) {
    return Slab(Smoothed({{-1.4f, -0.4f}, {1.3f, -0.4f}, {1.4f, height}, {0.2f, height}}), 0.3f, paint, 0)
        .Turned(0, 90, 0);
}

/// Spins about z.
Shape PropellerShape(float radius) {
    // The band is painted before the blade is moved out from the hub, so its limits count from the
    // blade's middle. For a radius of 2.4 it starts at 0.6 there, which is 1.8 from the hub: the
    // outer quarter is red.
    const Shape blade =
        Ellipsoid({0.35f, radius / 2, 0.1f}, cream).Banded(red, radius * 0.25f, radius).At(0, radius / 2, 0);
    return blade.Around(3, Vec3::forward) + Ellipsoid({0.5f, 0.5f, 0.7f}, gold);
}

// The wheel's radius equals the height of its centre, 0.7, so it touches y = 0. Callers must keep
// it out of the group they raise with the airframe; `height` is where the strut meets the body.
Shape Undercarriage(float x, float height) {
    return (Capsule({x * 0.5f, height, 0}, {x, 0.7f, 0}, 0.15f, silver) +
            WheelShape(0.7f, 0.5f, coal, red).At(x, 0.7f, 0))
        .Mirrored();
}

// `rightTip` is in the model's space and has to follow the wings by hand. The fighter's span of 14
// ends at x = 7, and its wings lie at -0.7 + 2.8 = 2.1, hence {6.8, 2.1, 0}.
void AddContrails(SceneObject& model, Vec3 rightTip) {
    for (const float side : {-1, 1})
        AddTrail(model.AddChild("Contrail", rightTip.WithX(rightTip.x * side)), effects::Streak(white, 0.35f), 0.3f);
}

void BuildFighter(SceneObject& root) {
    const Shape body = Fuselage({{0, -6}, {0.6f, -5.4f}, {1.5f, -1.5f}, {1.75f, 1.5f}, {1.5f, 3.7f}, {0, 4.1f}}, red);
    // The closing At(0, 2.8, 0) lifts the airframe alone; the wheels and the tail skid are added
    // after it, in heights above the ground. Heights inside the brackets are relative to the
    // fuselage's axis.
    const Shape shape =
        (body.Banded(white, 2.6f, 3.3f, Vec3::forward) + Wings(14, 3.4f, cream, red).At(0, -0.7f, 0.9f) +
         Wings(5.6f, 1.9f, cream, red).At(0, 0.2f, -5) + Fin(2.5f, red).At(0, 0.2f, -4.7f) +
         Torus(1.2f, 0.25f, cocoa).At(0, 1.5f, -0.4f) + Dome(0.8f, ice).At(0, 1.5f, 1.4f) +
         (RocketShape(green).Scaled(0.7f).At(2.6f, -1.3f, 1) +
          Slab(StarOutline(0.9f), 0.1f, green, 0).Turned(90, 0, 0).At(3.8f, -0.5f, 0.9f))
             .Mirrored())
            .At(0, 2.8f, 0) +
        Undercarriage(1.7f, 2).At(0, 0, 1.6f) + Capsule({0, 2.4f, -4.6f}, {0, 0.3f, -5.2f}, 0.15f, silver);
    // The seat is a number of its own and does not follow the shape: the cockpit's ring ends up at
    // 1.5 + 2.8 = 4.3, z = -0.4, and the seat is just above it. Move both together.
    auto [plane, model] = AddRide<BixelPlane>(root, {.shape = shape,
                                                     .material = finish::glossy,
                                                     .size{7, 4.4f, 8},
                                                     .hull = RideLook::Hull::Box,
                                                     .seat{0, 4.6f, -0.4f},
                                                     .health = 30,
                                                     .zoom = 2.4f,
                                                     .cameraDrop = 3});
    plane.speed = 44;
    plane.botUsable = true;
    // 2.8 repeats the lift of the airframe, which keeps the propeller on the fuselage's axis, and
    // 4.3 clears the nose at 4.1.
    plane.propellor = AddPart(model, "Propeller", {0, 2.8f, 4.3f}, PropellerShape(2.4f));
    // The muzzle and rails are children of the root and not of the model, so a movement given to
    // the model alone does not carry them along.
    plane.projectilePos = root.AddChild("Muzzle", {0, 0.6f, 5.2f});
    plane.missileOnePos = root.AddChild("Rail", {-2.2f, -0.7f, 3});
    plane.missileTwoPos = root.AddChild("Rail", {2.2f, -0.7f, 3});
    // Needs the mainCol that exists once AddRide has run. The trigger is much larger than the 7 by
    // 4.4 by 8 hull, so it is reached before the hull is touched.
    plane.pickUp = AddTrigger<BoxCollider>(plane.mainCol->object, Vec3{16, 6, 14});
    plane.engine = AddSound(root, sounds::Propeller);
    AddContrails(model, {6.8f, 2.1f, 0});
    MakeFlippable(plane, model);
    SetMachineGun(plane, 0.16f);
    // The pool is stored on the attack that SetAttack returns. Its rocket has the same shape and
    // colour as the ones under the wings.
    SetAttack(plane, Vehicle::secondary, "missile", 3).projectilePool =
        OrdnanceOf("BixelPlaneBullet", {.shape = RocketShape(green), .speed = 150, .damage = 6, .blast = 9});
}

// The icing and holly are on the -z side, the tail of a bomb that flies along z. Under the
// bomber's wings it is turned 90 degrees about x, which brings that side to the top.
Shape BombShape() {
    return Ball(1.3f, chocolate).Banded(white, -1.4f, -0.5f, Vec3::forward) +
           Holly(0.8f).Turned(0, 180, 0).At(0, 0, -1.35f);
}

void BuildBomber(SceneObject& root) {
    const Shape body = Fuselage({{0, -7}, {0.8f, -6.2f}, {2, -2}, {2.2f, 2}, {1.6f, 4.6f}, {0, 5.6f}}, blue);
    // The pod's rounded nose reaches 2.4 + 0.9 = 3.3, so the propellers at z = 3.4 sit right in
    // front of it. Their x of 4.2 must match the pod's.
    const Shape pod = Capsule({4.2f, 0, 0}, {4.2f, 0, 2.4f}, 0.9f, yellow) + Fin(2.4f, yellow).At(3.2f, 0, -5.9f);
    const Shape shape = (body.Banded(cream, -3, -0.8f) + Wings(19, 4.2f, sky, yellow).At(0, 0.2f, 0.6f) +
                         Wings(7.4f, 2.2f, sky, sky).At(0, 0.3f, -6) + pod.Mirrored() +
                         Eyes(0.55f, 0.8f, navy).Turned(-25, 0, 0).At(0, 0.9f, 4.75f) + Smile(1.5f).At(0, -0.4f, 5.4f) +
                         BombShape().Turned(90, 0, 0).Scaled(0.7f).At(6.2f, -1, 0.6f).Mirrored())
                            .At(0, 3.1f, 0) +
                        Undercarriage(2.6f, 2).At(0, 0, 1.6f) + Undercarriage(0.5f, 2.4f).At(0, 0, -4.6f);
    auto [bomber, model] = AddRide<Bomber>(root, {.shape = shape,
                                                  .material = finish::glossy,
                                                  .size{8, 5, 10},
                                                  .hull = RideLook::Hull::Box,
                                                  .seat{0, 6.1f, 0},
                                                  .health = 45,
                                                  .zoom = 2.8f,
                                                  .cameraDrop = 5});
    bomber.speed = 34;
    AddPartPair(model, "Propeller", {4.2f, 3.1f, 3.4f}, PropellerShape(1.9f));
    // These propellers are turned by a resting clip, found by part name, and not through a
    // `propellor` field as on the fighter. A full 360 degrees in each pass lets the clip repeat
    // without a jump.
    Decorate(model,
             [](AnimatorController& moves) { moves.Rest(Clip(0.6f).Spin("LeftPropeller", {0, 0, 360}).BothSides()); });
    bomber.projectilePos = root.AddChild("Muzzle", {0, 0, 6.2f});
    bomber.engine = AddSound(root, sounds::Propeller, {.volume = 0.8f});
    AddContrails(model, {9.2f, 3.3f, 0});
    AddGrips(bomber, model, {1.2f, 5.3f, 1.9f});
    MakeFlippable(bomber, model);
    SetMachineGun(bomber, 0.25f);
    SetAttack(bomber, Vehicle::secondary, "bomb", 1, &sounds::Whoosh);
    // Unlike the fighter's missiles, the bombs' pool belongs to the bomber itself and not to the
    // attack.
    bomber.bombPool =
        OrdnanceOf("PuddingBomb", {.shape = BombShape(), .speed = 30, .gravity = 70, .damage = 14, .blast = 14});
}

void BuildHelicopter(SceneObject& root) {
    const Shape cabin = Ellipsoid({2.5f, 2.3f, 3.3f}, orange).Banded(cream, -3, -0.9f) +
                        Ellipsoid({1.95f, 1.5f, 1.9f}, ice).At(0, 0.55f, 1.6f) +
                        Eyes(0.5f, 0.72f, teal).At(0, 0.8f, 3.3f) + Cylinder(0.6f, 1.2f, coal).At(0, 2.6f, 0);
    const Shape boom = Tube({{0, 0.4f, -2}, {0, 0.8f, -5}, {0, 1.2f, -7.6f}}, {1.2f, 0.6f, 0.4f}, orange)
                           .Striped(white, 0.9f, Vec3::forward) +
                       Fin(1.9f, teal).At(0, 1.1f, -7.2f);
    // The skid is drawn at its final height and is not raised with the cabin: a centreline at 0.25
    // less a radius of 0.22 leaves it just above the ground.
    const Shape skid = Tube({{2, 0.25f, -2.4f}, {2, 0.25f, 0}, {2, 0.3f, 2.2f}, {2, 0.9f, 3.1f}}, 0.22f, silver) +
                       Capsule({1.3f, 1.8f, -1.2f}, {2, 0.3f, -1.2f}, 0.14f, silver).Repeated(2, {0, 0, 2.4f}) +
                       RocketShape(teal).Scaled(0.75f).At(3, 2.5f, 0.2f);
    auto [chopper, model] = AddRide<Helicopter>(root, {.shape = (cabin + boom).At(0, 3.2f, 0) + skid.Mirrored(),
                                                       .material = finish::glossy,
                                                       .size{5, 5.6f, 7},
                                                       .hull = RideLook::Hull::Box,
                                                       .seat{0, 3.2f, 0},
                                                       .zoom = 2.6f,
                                                       .cameraDrop = 1});
    chopper.speed = 34;
    // The blade is 6 long and centred at 3.2, so it runs from 0.2 to 6.2 from the mast. The band,
    // set before the move, colours it from 5 outwards.
    const Shape blade = RoundedBox({0.9f, 0.14f, 6}, cream).Banded(red, 1.8f, 4, Vec3::forward).At(0, 0, 3.2f);
    chopper.propellor = AddPart(model, "Rotor", {0, 6.5f, 0}, blade.Around(4) + Ball(0.6f, gold));
    // The quarter turn about y points the propeller's axis sideways, as a tail rotor needs.
    chopper.backPropellor =
        AddPart(model, "TailRotor", {0.6f, 4.9f, -7.7f}, PropellerShape(2.4f).Scaled(0.55f).Turned(0, 90, 0));
    chopper.projectilePos = root.AddChild("Muzzle", {0, -0.6f, 4.2f});
    chopper.missileOnePos = root.AddChild("Pod", {-3, -0.3f, 2.5f});
    chopper.missileTwoPos = root.AddChild("Pod", {3, -0.3f, 2.5f});
    // The third missile position shares the gun's muzzle, so it must be set after projectilePos.
    chopper.missileThreePos = chopper.projectilePos;
    chopper.engine = AddSound(root, sounds::Rotor);
    MakeFlippable(chopper, model);
    SetMachineGun(chopper, 0.22f);
    SetAttack(chopper, Vehicle::secondary, "missile", 4, &sounds::Rocket).projectilePool =
        OrdnanceOf("HeliRocket", {.shape = RocketShape(teal), .damage = 4});
}

} // namespace

// RideTemplate is given the builder function itself, not a finished object. The definitions must
// stay outside the unnamed namespace, because they define members of `rides`.
const Template rides::fighter = RideTemplate("Fighter", BuildFighter);
const Template rides::bomber = RideTemplate("Bomber", BuildBomber);
const Template rides::helicopter = RideTemplate("Helicopter", BuildHelicopter);

} // namespace tolvenar
