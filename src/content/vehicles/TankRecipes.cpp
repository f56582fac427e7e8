/*
 * Builds two rideable tanks on one shared chassis. Each build function makes its own gun shape and
 * passes it to AddTank, which returns a tank with hull, wheels, turret, machine gun and shield;
 * the build function then adds its secondary attack and effects. The barrel hangs from the turret,
 * and the gun and muzzle from the barrel, so whatever turns the turret carries the rest along.
 * AddTank has to run first, because the effects are attached to the shootPos it sets.
 */
#include "content/match/SpawnLists.h"
#include "content/vehicles/RideKit.h"
#include "game/vehicles/ground/Tanks.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr float treadPitch = 1.1f; // from one cleat to the next

Shape HullShape(Color paint, Color trim) {
    const Shape tread = RoundedBox({1.7f, 2.5f, 9}, coal, 0.8f).At(2.8f, 1.25f, 0);
    const Shape guard = RoundedBox({2, 0.35f, 3}, trim).Turned(14, 0, 0).At(2.8f, 2.85f, 3);
    const Shape lamp = Ball(0.5f, candle).Glowing().At(1.3f, 2.6f, 4.05f);
    const Shape exhaust = Cylinder(0.35f, 1.8f, silver).At(1.4f, 3.7f, -3.5f);
    return RoundedBox({4.6f, 2.6f, 8.2f}, paint, 0.8f).Banded(trim, -0.5f, 0.5f, Vec3::right).At(0, 2.1f, 0) +
           (tread + guard + lamp + exhaust).Mirrored();
}

Shape TurretShape(Color paint, Color trim) {
    const Shape star = Slab(StarOutline(0.85f), 0.3f, white, 0).Turned(-18, 90, 0).At(2.35f, 0.9f, 0);
    const Shape pennant = Cylinder(0.07f, 4, silver, 0).At(0, 2, 0) +
                          Slab({{0, 3}, {1.5f, 3.5f}, {0, 4}}, 0.08f, trim, 0).Turned(0, 180, 0);
    return Cone(2.6f, 2, paint, 2).Standing() + Torus(1.7f, 0.35f, trim).At(0, 2, 0) + Disc(1.7f, ink).At(0, 2.05f, 0) +
           star.Mirrored() + pennant.At(-1.9f, 0.8f, -1.4f);
}

// Left tread, right tread and gun use layers 0, 1 and 2, so a tank can turn on the spot and shoot
// at once. The part names must match those given in AddTank.
void TankMoves(AnimatorController& moves) {
    for (int layer = 0; const std::string side : {"Left", "Right"}) {
        AnimatorLayer& tread = moves.Layer(layer++);
        // In 0.1 seconds the cleats slide by one pitch, 1.1 units, to where their neighbours were,
        // so the repeating clip shows no jump.
        for (const float way : {1, -1})
            tread.While(Equals(side, static_cast<int>(way)),
                        Clip(0.1f).Move(side + "Cleats", {{1, 0, 0, way * treadPitch}}));
    }
    // Key times are fractions of the clip: the gun is fattest at 0.38 of 0.8 seconds, about 0.3
    // seconds in, and has kicked back 1.3 units at 0.48.
    moves.Layer(2).On("Shoot", Clip(0.8f)
                                   .Scale("Gun", {{0.38f, 1.35f, 1.35f, 0.9f}, {0.46f, 0.9f, 0.9f, 1}})
                                   .Move("Gun", {{0.4f, 0, 0, 0}, {0.48f, 0, 0, -1.3f}}));
}

template <class Tank>
Tank& AddTank(SceneObject& root, Color paint, Color trim, const Shape& gun) {
    auto [tank, model] =
        AddRide<Tank>(root, {.shape = HullShape(paint, trim), .size{7, 6, 9.4f}, .seat{0, 6, 0}, .health = 70});
    AddSteering(tank, 24, 95);
    AddWheels(tank, model, {{3.5f, 1.25f, -3}, {3.5f, 1.25f, -1}, {3.5f, 1.25f, 1}, {3.5f, 1.25f, 3}}, 0.85f, steel,
              trim);
    // The tread's top is at 2.5, so cleats centred there stand half out of it.
    AddPartPair(model, "Cleats", {2.8f, 2.5f, -3},
                RoundedBox({1.8f, 0.25f, 0.4f}, steel, 0).Repeated(5, {0, 0, treadPitch}));
    AddWindUpKey(model, {0, 2.4f, -4}, 1.3f);
    // The hull's top is at 2.1 + 1.3 = 3.4; the turret starts at 3.3 to leave no gap.
    tank.aimer = AddAimer(model, "Turret", {0, 3.3f, 0}, TurretShape(paint, trim));
    tank.barrel = AddAimer(tank.aimer->object, "Barrel", {0, 1, 1.7f}, Ball(1.05f, trim));
    AddPart(tank.barrel->object, "Gun", {}, gun, finish::glossy);
    tank.projectilePos = tank.shootPos = tank.barrel->object.AddChild("Muzzle", {0, 0, 5.2f});
    AddGrips(tank, tank.aimer->object, {1.3f, 2.5f, 1.2f});
    tank.anim = Animate(model, TankMoves);

    tank.tankSound = AddSound(root, sounds::Tracks);
    tank.humming = AddSound(root, sounds::Hum, {.volume = 0.5f});
    tank.botUsable = true;
    tank.cooldown = 3;
    SetMachineGun(tank, 0.14f);
    SetShield(tank, Vehicle::shift, 12, 7, sky);
    return tank;
}

void BuildTank(SceneObject& root) {
    // The upright cylinder is laid along +z and moved by half its length, which puts its rear end
    // at the barrel's pivot. The dark pipe is 0.04 longer than the gold one, so it shows as the
    // bore.
    const Shape gun = Cylinder(0.6f, 4.6f, white).Swirled(red, 0.6f).Turned(90, 0, 0).At(0, 0, 2.3f) +
                      Pipe(0.85f, 0.8f, gold).At(0, 0, 4.6f) + Pipe(0.55f, 0.84f, ink).At(0, 0, 4.6f);
    auto& tank = AddTank<BixelTank>(root, green, red, gun);
    tank.itemSpawnId = SpawnIdOf("Tank");
    tank.shootEffect.particles = {AddEffect(*tank.shootPos, effects::MuzzleFlash().With(effects::Puff()).Scaled(2))};
    SetAttack(tank, Vehicle::secondary, "missile", 2.5f, &sounds::Cannon).projectilePool =
        OrdnanceOf("TankShell", {.shape = RocketShape(red), .speed = 140, .damage = 9, .blast = 9});
}

void BuildBaubleTank(SceneObject& root) {
    // The outline turns inward at 4.6 and ends on the axis at 3, which hollows out the horn's
    // mouth.
    const Shape horn = Lathe({{0.6f, 0}, {0.65f, 2.4f}, {1, 3.8f}, {1.6f, 4.6f}, {1.3f, 4.6f}, {0, 3}}, gold);
    auto& tank = AddTank<EffectTank>(root, blue, yellow, horn.Turned(90, 0, 0));
    tank.sound = AddSound(root, sounds::Firework);
    tank.useEffect = tank.shootPos->AddChild("Flash");
    AddEffect(*tank.useEffect, effects::MuzzleFlash(pink).Scaled(2).With(effects::Confetti()));
    SetAttack(tank, Vehicle::secondary, "ball", 1.5f);
    const Shape bauble = Ball(1.8f, rose).Banded(white, -0.35f, 0.35f) + Cylinder(0.5f, 0.7f, gold).At(0, 1.9f, 0);
    tank.missle = LobOf("Bauble", 12, 2.4f, 72,
                        {.shape = bauble,
                         .material = finish::glossy,
                         .color = rose,
                         .trailWidth = 2,
                         .impact = effects::Shards(rose).Scaled(2).With(effects::Firework()),
                         .sound = &sounds::Shatter});
}

} // namespace

const Template rides::tank = RideTemplate("Tank", BuildTank);
const Template rides::baubleTank = RideTemplate("BaubleTank", BuildBaubleTank);

} // namespace tolvenar
