/*
 * Builds the road rides: a plain car, a longer one with a manned gun, and a small buggy steered
 * with a remote. The first two share AddCar, which draws the body, fits the wheels and returns the
 * Car for its caller to finish. The gun is a ride in its own right, built on a child object of the
 * car, and the two keep references to each other. Positions that depend on the car's length are
 * worked out from `tail`, the distance from the origin back to the rear end.
 */
#include "content/vehicles/RideKit.h"
#include "game/vehicles/ground/Cars.h"

namespace tolvenar {
namespace {

using namespace palette;

/// The lamps are its eyes, and the grille its smile.
Shape CarFace() { return Eyes(0.6f, 1.25f, blue).At(0, 0.5f, 0) + Smile(1.5f).At(0, -0.45f, 0.1f); }

// The front stays at z = 5 whatever the tail, so the cockpit, windscreen and face need no
// adjusting. A longer tail moves just the rear wings, the lamps and the back bumper.
Shape CarShape(Color paint, float tail) {
    // The box is centred on its own origin, and (5 - tail) / 2 below puts it in place. For a tail
    // of 4.6 it is 9.6 long with its centre at 0.2, and so runs from -4.6 to 5.
    const Shape body = RoundedBox({4.8f, 2.4f, 5 + tail}, paint, 1).Banded(white, -0.5f, 0.5f, Vec3::right);
    const Shape wing = Ellipsoid({0.9f, 1, 1.9f}, paint * 0.8f).At(2.4f, 2.2f, 0);
    const Shape cockpit = Torus(1.6f, 0.3f, cream).At(0, 3.3f, 0) + Disc(1.6f, chocolate).At(0, 3.35f, 0);
    const Shape screen = RoundedBox({3.2f, 1.2f, 0.2f}, ice, 0.08f).Turned(-25, 0, 0).At(0, 3.8f, 2.5f);
    const Shape wheel = Torus(0.8f, 0.13f, coal).Turned(-60, 0, 0).At(0, 3.9f, 1.6f);
    const Shape bumper = Capsule({-2, 1, 0}, {2, 1, 0}, 0.35f, silver);
    const Shape tailLamp = Ball(0.4f, ember).Glowing().At(1.5f, 2.3f, -tail + 0.05f);
    return body.At(0, 2.1f, (5 - tail) / 2) + (wing.At(0, 0, 3) + wing.At(0, 0, 2 - tail) + tailLamp).Mirrored() +
           cockpit + screen + wheel + bumper.At(0, 0, 5) + bumper.At(0, 0, -tail) + CarFace().At(0, 2.1f, 5);
}

// Callers must keep the cockpit at the origin in mind: the seat and grips are fixed there and do
// not depend on `tail`.
Car& AddCar(SceneObject& root, Color paint, float tail, float speed) {
    auto [car, model] = AddRide<Car>(root, {.shape = CarShape(paint, tail),
                                            .material = finish::glossy,
                                            .size{5.4f, 5, 10},
                                            .seat{0, 4, 0},
                                            .zoom = 2,
                                            .cameraDrop = 2});
    AddSteering(car, speed, 0, 30);
    car.superTurn = 140;
    // The axles repeat the z of the wings in CarShape, 3 and 2 - tail, so a change there belongs
    // here too. The height equals the radius of 1.3, which sets the tyres on the ground.
    AddWheels(car, model, {{2.5f, 1.3f, 3}, {2.5f, 1.3f, 2 - tail}}, 1.3f, coal, gold);
    AddGrips(car, model, {0.85f, 4, 1.5f});
    car.carSound = AddSound(root, sounds::Motor);
    car.sound = AddSound(root, sounds::Horn);
    car.cooldown = 0.5f;
    return car;
}

void BuildCar(SceneObject& root) {
    // AddCar returns the Car but not its model, so the model is looked up by name; the result is
    // dereferenced at once and has to exist. The key sits at z = -4.5, close to the tail's end at
    // -4.6.
    AddWindUpKey(*AddCar(root, red, 4.6f, 62).object.Find("Model"), {0, 2.4f, -4.5f}, 1.3f);
}

// `root` must already be a child of the car, since its parent is recorded as the car below. The
// turret then moves with the car, and its pose is not streamed.
void BuildTurret(SceneObject& root) {
    // The profile goes up the outer wall, over the rim at 1.8 and back down to the middle at 1,
    // which leaves the tub hollow for its gunner.
    const Shape tub = Lathe({{0, 0}, {1.5f, 0}, {2, 1.8f}, {1.7f, 1.8f}, {0, 1}}, steel).Banded(yellow, 1.3f, 2);
    auto [turret, model] = AddRide<CarTurret>(root, {.shape = tub,
                                                     .size{3, 2, 3},
                                                     .hull = RideLook::Hull::Box,
                                                     .seat{0, 2.8f, 0},
                                                     .zoom = 1.8f,
                                                     .cameraDrop = 1.5f,
                                                     .streamsPose = false});
    root.Get<Collider>()->SetTrigger(true); // it takes hits, but must not push the car that it is on
    turret.car = root.Parent();
    turret.aimer =
        AddAimer(model, "Gun", {0, 3, 1.7f},
                 Ball(0.8f, yellow) + Pipe(0.5f, 3.2f, coal).At(0, 0, 1.6f) + Pipe(0.7f, 0.6f, red).At(0, 0, 3.1f));
    // A single object serves as effect spot, launch point and flash. It is a child of the aimer,
    // so it swings with the gun, and at 3.6 it lies just past the barrel's end at 3.1 + 0.3 = 3.4.
    turret.useEffect = turret.projectilePos = turret.shootPos = turret.aimer->object.AddChild("Muzzle", {0, 0, 3.6f});
    AddEffect(*turret.shootPos, effects::MuzzleFlash().Scaled(1.5f));
    AddGrips(turret, turret.aimer->object, {0.9f, 0, -0.3f});
    turret.sound = AddSound(root, sounds::Cannon, {.pitch = 1.4f});
    turret.cooldown = 0.6f;
    turret.cannonball = BoltOf("Gumball", 5, 1.7f,
                               {.shape = Ball(1, orange).Wedged(white, 4),
                                .material = finish::glossy,
                                .color = orange,
                                .impact = effects::Explosion().Scaled(0.4f),
                                .sound = &sounds::Pop});
}

// The longer tail makes room for the gun. The tub is 2 in radius at z = -4.2 and so reaches back
// to -6.2: inside a tail of 6.4, but beyond the plain car's 4.6.
void BuildGunCar(SceneObject& root) {
    Car& car = AddCar(root, yellow, 6.4f, 52);
    SceneObject& turret = root.AddChild("Turret", {0, 1.7f, -4.2f});
    BuildTurret(turret);
    // This lookup has to wait until BuildTurret has added the CarTurret.
    car.turret = turret.Get<CarTurret>();
}

// Hands hold this at x = 1 on either side, near the outer edge of the grips (0.82 + 0.26 = 1.08).
// Changing the case's width means changing the AddGrips call in BuildRemoteControlCar as well.
Shape RemoteShape() {
    const Shape stick = Cylinder(0.08f, 0.4f, silver, 0).At(0.45f, 0.35f, 0) + Ball(0.18f, red).At(0.45f, 0.6f, 0);
    // A toy transmitter: a rounded case with a grip at either end, gold collars round the sticks and a lit dial.
    const Shape grip = Ellipsoid({0.26f, 0.34f, 0.5f}, purple).At(0.82f, -0.06f, 0);
    const Shape collar = Torus(0.2f, 0.06f, gold).At(0.45f, 0.25f, 0);
    const Shape dial = RoundedBox({0.5f, 0.08f, 0.26f}, lime, 0.04f).Glowing(0.6f).At(0, 0.26f, -0.34f);
    return RoundedBox({1.7f, 0.5f, 1.1f}, purple, 0.22f).Banded(coal, -0.1f, 0.1f) +
           (stick + grip + collar).Mirrored() + dial + Capsule({0, 0, 0.5f}, {0, 1.6f, 1}, 0.05f, silver) +
           Ball(0.16f, lime).Glowing().At(0, 1.6f, 1);
}

void BuildRemoteControlCar(SceneObject& root) {
    const Shape cracker = Pipe(0.42f, 2.2f, red).Banded(white, -0.2f, 0.2f, Vec3::forward);
    // A buggy with a racing stripe, a bumper, and its spoiler up on struts; it carries crackers for a charge.
    const Shape spoiler =
        RoundedBox({2.6f, 0.18f, 0.7f}, purple, 0.08f).Banded(yellow, -0.3f, 0.3f, Vec3::right).At(0, 2.1f, -1.9f) +
        Capsule({0.7f, 1.35f, -1.75f}, {0.7f, 2.05f, -1.9f}, 0.08f, coal).Mirrored();
    // Two crackers lie side by side with a third on top. The third is scaled after it has been
    // moved, so the 0.98 also lowers its centre, from 2.4 to about 2.35.
    const Shape buggy = RoundedBox({2, 0.9f, 3.8f}, lime, 0.4f).Banded(yellow, -0.28f, 0.28f, Vec3::right).At(0, 1, 0) +
                        Capsule({-0.85f, 0.75f, 1.95f}, {0.85f, 0.75f, 1.95f}, 0.16f, purple) +
                        Eyes(0.3f, 0.5f).At(0, 1.2f, 1.85f) + cracker.At(0.42f, 1.8f, -0.2f).Mirrored() +
                        cracker.At(0, 2.4f, -0.2f).Scaled(1, 0.98f, 1) + spoiler;
    auto [car, model] = AddRide<RemoteControlCar>(
        root, {.shape = buggy, .size{2.6f, 2.6f, 4}, .health = 8, .zoom = 1, .cameraDrop = 0});
    AddSteering(car, 56, 170, 32);
    AddWheels(car, model, {{1.3f, 0.75f, 1.2f}, {1.3f, 0.75f, -1.2f}}, 0.75f, coal, purple);
    // The remote hangs from the root, not from the buggy's model, and has to exist before the
    // grips are attached to it.
    car.remote = AddPart(root, "Remote", {0, 3, 0}, RemoteShape(), finish::satin);
    AddGrips(car, *car.remote, {1, 0, -0.1f});
    // The camera spot is 8 behind and 4 above the root; a positive pitch of 10 degrees tips its
    // view down towards the buggy.
    car.camPos = root.AddChild("CameraSpot", {0, 4, -8}, Quat::Euler(10, 0, 0));
    car.carSound = AddSound(root, sounds::Motor, {.pitch = 1.8f});
    car.destroyEffect = AddBurst(root.AddChild("Charge"), 30, 15,
                                 effects::Explosion().Scaled(1.5f).With(effects::Confetti()), sounds::BigExplosion);
}

} // namespace

// The turret has no template of its own; it comes into being as part of the gun car.
const Template rides::car = RideTemplate("Car", BuildCar);
const Template rides::gunCar = RideTemplate("GunCar", BuildGunCar);
const Template rides::remoteControlCar = RideTemplate("RemoteControlCar", BuildRemoteControlCar);

} // namespace tolvenar
