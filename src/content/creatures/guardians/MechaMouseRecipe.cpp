/*
 * Builds a giant mechanical mouse from primitive shapes, along with the bolts and the two kinds of
 * rocket it fires. BuildMechaMouse adds the creature component first, then the figure whose named
 * parts the clips in Moves address, and last the templates and attacks that refer to the finished
 * gun. Part names and clip events are plain strings, so renaming one means changing it in Moves
 * and in the builder together. ToyMouseShape stands apart from the creature and uses none of its
 * parts.
 */
#include "content/creatures/guardians/GuardianKit.h"
#include "engine/physics/RigidBody.h"
#include "game/bots/creatures/guardians/MechaMouse.h"
#include "game/items/projectiles/FlyingProjectiles.h"

namespace tolvenar {
namespace {

using namespace palette;

// A quarter turn about x lays the y axis along z, so a cone's tip ends up facing forward. Rings
// made with Around about the y axis are therefore assembled upright and turned last, as in
// RocketShape and the gun barrels.
Shape Along(const Shape& upright) { return upright.Turned(90, 0, 0); }

Shape Boiler() {
    const Shape hatch = Along(Cylinder(1.9f, 0.5f, steel)) +
                        Slab({{-1.1f, -0.6f}, {1.1f, -0.6f}, {1.1f, 0.8f}}, 0.9f, yellow).Glowing(0.7f);
    const Shape jets = (Cylinder(0.9f, 3, red) + Cone(1, 1, coal, 0.6f).At(0, -1.9f, 0)).At(1.7f, 1.6f, -3).Mirrored();
    // The ten rivets form a ring of radius 2.7, then get stretched to about 2.92 along x because
    // the boiler is wider there (3.2) than it is deep (2.9).
    return Ellipsoid({3.2f, 3.3f, 2.9f}, silver).Banded(red, -2.2f, -1.5f).At(0, 2.4f, 0) + hatch.At(0, 2.7f, 2.6f) +
           jets + Ball(0.22f, gold).At(0, 3.9f, 2.7f).Around(10).Scaled(1.08f, 1, 1);
}

Shape Head() {
    const Shape ear =
        Along(Cylinder(1.9f, 0.5f, steel)) + Along(Cylinder(1.4f, 0.4f, pink)).Glowing(0.4f).At(0, 0, 0.15f);
    const Shape whiskers = Capsule({0.6f, 0.7f, 3}, {2.8f, 1.1f, 3.2f}, 0.06f, coal) +
                           Capsule({0.6f, 0.6f, 3}, {2.7f, 0.1f, 3.2f}, 0.06f, coal);
    const Shape eye = Ball(0.62f, coal).At(0.9f, 1.8f, 1.55f) + Ball(0.45f, red).Glowing().At(0.93f, 1.8f, 1.85f);
    return Ball(2.1f, silver).At(0, 1.2f, 0) + Along(Cone(1.5f, 2.6f, silver, 0.4f)).At(0, 0.7f, 2.4f) +
           Ball(0.62f, rose).Glowing(0.5f).At(0, 0.75f, 3.8f) +
           RoundedBox({0.42f, 0.9f, 0.2f}, white).At(0.24f, -0.3f, 3).Mirrored() +
           (ear.Turned(0, 12, 0).At(2.3f, 3.3f, -0.3f) + whiskers + eye).Mirrored() +
           Brows(0.6f, 0.9f, coal, 26).At(0, 2.5f, 1.9f);
}

Shape RocketShape(Color color) {
    const Shape fin = Slab({{0.3f, -1.2f}, {1, -1.5f}, {0.3f, -0.2f}}, 0.1f, color, 0);
    return Along(Cylinder(0.5f, 2.2f, white) + Cone(0.5f, 1, color).At(0, 1.6f, 0) + fin.Around(3));
}

// The origin is the hip. The foot's centre lies 2.9 below it and its half-height is 0.75, so with
// the hip mounted at 3.6 the sole comes to 3.6 - 3.65 = -0.05, just into the ground.
Shape Leg() {
    return Ball(1.2f, steel) + Tube({{}, {0.2f, -1.2f, -0.7f}, {0.2f, -2.6f, 0}}, 0.5f, coal) +
           Ellipsoid({1.2f, 0.75f, 2.1f}, red).At(0.2f, -2.9f, 0.7f);
}

void Moves(AnimatorController& moves) {
    moves.Rest(Clip(2).Sway("Head", {0, 22, 0}).Bob("Body", {0, 0.1f, 0}, 4));
    // Event times are fractions of the clip: in a clip of 0.5 the two steps fall at 0.125 and
    // 0.375. The half-cycle offset in BothSides makes the legs alternate, and the body bobs twice
    // per cycle, once for each footfall.
    moves.While("moving", Clip(0.5f)
                              .Sway("RightLeg", {36, 0, 0})
                              .BothSides(0.5f)
                              .Bob("Body", {0, 0.25f, 0}, 2)
                              .Sway("Body", {0, 0, 5})
                              .Event(0.25f, "Step")
                              .Event(0.75f, "Step"));
    // The pose loops until "landed", so the clip's length need not match the time spent in the
    // air. The squash on touching down is a separate trigger, "land", on layer 2.
    moves
        .On("jump", Clip(0.3f)
                        .Keep("RightLeg", {0, 0.5f, 0}, {45, 0, 10})
                        .BothSides()
                        .Show("Flames")
                        .Pulse("Flames", {0, 0.3f, 0}, 2))
        .Loop()
        .Until("landed");
    moves.Layer(1).Rest(Clip(1.5f).Spin("Key", {0, 0, 360}).Sway("Tail", {0, 25, 0}));
    // Six barrels sit 60 degrees apart, so a half turn moves the ring on by exactly three places
    // and the next shot starts from the same look. The length of 0.25 equals the gun's cooldown,
    // and both should change together.
    moves.Layer(2)
        .On("shoot", Clip(0.25f).Spin("Barrels", {0, 0, 180}).Move("Barrels", {{0.2f, 0, 0, -0.5f}}))
        .Fade(0.02f);
    moves.Layer(2).On("land", Clip(0.5f).Move("Body", {{0.25f, 0, -1.3f, 0}}).Event(0.05f, "Land"));
    AddDodges(moves.Layer(3), "Body");
    AddFlinch(moves.Layer(4), "Body");
}

void BuildBolt(SceneObject& root) {
    BuildBullet(root, 1, 130, sounds::RapidShot,
                {.shape = Along(Capsule(0.3f, 1.6f, yellow)).Glowing(),
                 .color = candle,
                 .trailWidth = 0.5f,
                 .leavesMark = false});
}

WarBomb& AddRocket(SceneObject& root, Color color, int damage) {
    // The pair holds references, so the rocket returned below is the component on root and not a
    // local copy.
    auto [rocket, model] =
        AddShell(root, RocketShape(color), damage, 5, effects::Explosion().Scaled(0.55f), sounds::Rocket);
    // As a child of the model, the exhaust shows and hides together with the rocket. It starts at
    // z -1.3, which is 0.2 behind the end of the 2.2-long body.
    AddPlayingEffect(model.AddChild("Exhaust", {0, 0, -1.3f}), effects::Exhaust());
    rocket.speed = 65;
    return rocket;
}

void BuildLockOnRocket(SceneObject& root) {
    // Shares the plain rocket's shape and burst, but moves by its own LockOn speed of 48. Gravity
    // is switched off on the added body so that it does not pull the rocket down.
    AddRocket(root, purple, 7).type = WarBomb::Type::None;
    root.Add<RigidBody>().SetUseGravity(false);
    root.Add<LockOn>().speed = 48;
}

} // namespace

// From the back of the body at z -1.9 to the tip of the nose at 3.18 it measures about five units;
// the tail reaches further back, past -3.6.
Shape ToyMouseShape() {
    const Shape ear = Along(Cylinder(0.7f, 0.2f, stone)) + Along(Cylinder(0.48f, 0.2f, pink)).At(0, 0, 0.06f);
    return Ellipsoid({1.3f, 1.2f, 1.9f}, stone).At(0, 1.1f, 0) + Along(Cone(0.95f, 1.7f, stone, 0.15f)).At(0, 1.1f, 2) +
           Ball(0.28f, rose).At(0, 1.1f, 2.9f) + ear.At(0.9f, 2.4f, 1).Mirrored() +
           ButtonEyes(0.2f, 0.42f).At(0, 1.65f, 1.95f) +
           Tube({{0, 0.8f, -1.7f}, {0.4f, 0.5f, -2.8f}, {-0.3f, 1.4f, -3.6f}}, 0.12f, pink);
}

void BuildMechaMouse(SceneObject& root) {
    auto& mouse = AddCreature<MechaMouse>(root, {.height = 13,
                                                 .radius = 3.6f,
                                                 .health = 180,
                                                 .speed = 22,
                                                 .reach = 24,
                                                 .senseRadius = 70,
                                                 .size = AgentSize::Large,
                                                 .dieEffect = effects::Shards(silver).Scaled(3),
                                                 .dieSound = &sounds::MouseSqueak});
    mouse.easiness = 3;
    mouse.jukeCd = 1.8f;
    mouse.rocketLauncherCd = 1.1f;
    mouse.minAttackCool = 4;
    mouse.maxAttackCool = 8;

    SceneObject& figure = AddCreatureFigure(mouse);
    AddPartPair(figure, "Leg", {2.1f, 3.6f, 0}, Leg(), finish::satin);
    SceneObject& body = AddPart(figure, "Body", {0, 3, 0}, Boiler(), finish::glossy);
    AddPart(body, "Head", {0, 5.6f, 0.4f}, Head(), finish::glossy);
    AddPart(body, "Tail", {0, 0.4f, -2.2f},
            Tube({{}, {0, -1, -2.5f}, {0, 0.5f, -5}, {0, 3, -5.5f}}, {0.4f, 0.2f}, steel).Swirled(coal, 0.4f, 0));
    AddPart(body, "Key", {0, 4.2f, -2.4f},
            Capsule({}, {0, 0, -2.4f}, 0.25f, gold) + Along(Torus(0.8f, 0.25f, gold)).At(0.95f, 0, -2.4f).Mirrored(),
            finish::glossy);
    // The part's origin lies at the mouths of the jets, so scaling makes the flames grow downwards
    // from there. They start at scale zero, and "jump" is the one clip in Moves that touches them.
    AddPart(body, "Flames", {0, -0.7f, -3},
            Cone(0.8f, 4, flame).Faded(candle, 1, -2).Glowing().Turned(180, 0, 0).At(1.7f, -2, 0).Mirrored())
        .SetLocalScale(0);
    // The rockets already point along z, so they are spread around the forward axis here. Each
    // nose reaches 0.7 + 0.9 * 2.1 = 2.59, about 0.8 beyond the front of the 3.6-long box.
    const Shape pod = RoundedBox({2.4f, 2.4f, 3.6f}, red, 0.5f) +
                      RocketShape(yellow).Scaled(0.9f).At(0.7f, 0, 0.7f).Around(4, Vec3::forward);
    mouse.rocketLauncher = AddPart(body, "Launcher", {-4.3f, 3.6f, 0.6f}, pod, finish::satin);
    mouse.machineGun = AddPart(body, "Gun", {4.2f, 3.2f, 0.6f},
                               Along(Capsule(1.25f, 3.6f, steel).Banded(red, -0.4f, 0.4f)), finish::satin);
    AddPart(*mouse.machineGun, "Barrels", {0, 0, 2.6f},
            Along(Cylinder(0.26f, 3, coal).At(0.55f, 0, 0).Around(6) + Torus(0.7f, 0.22f, gold).At(0, 1, 0)));
    Animator& anim = Animate(figure, Moves);
    AddCue(anim, "Step", sounds::Clang, effects::Dust(), 0.5f);
    AddCue(anim, "Land", sounds::GiantStep, effects::ShockRing().Scaled(1.5f));
    AddEntrance(figure, {}, effects::Dust().Scaled(4), sounds::RobotChirp, 0.7f);

    mouse.myExplosion =
        AddBurst(root.AddChild("Explosion"), 12, 18, effects::Explosion().Scaled(1.8f), sounds::BigExplosion);
    // The bolt template has to be stored before basicAttack is filled in, because that initializer
    // reads it back from the mouse. The same holds for machineGun, which must exist before the
    // muzzle is added to it.
    mouse.machineGunBulletPool = Template("MouseBullet", BuildBolt);
    mouse.rocketPool = Template("MouseRocket", [](SceneObject& rocket) { AddRocket(rocket, red, 3); });
    mouse.lockOnRocketPool = Template("MouseLockOnRocket", BuildLockOnRocket);
    mouse.basicAttack = {.name = "MachineGun",
                         .attackRange = 65,
                         .projectilePool = mouse.machineGunBulletPool,
                         .projectilePos = mouse.machineGun->AddChild("Muzzle", {0, 0, 4.2f}),
                         .cooldownTime = 0.25f,
                         .animationTrigger = "shoot"};
    // These set no more than a name and a range. The rockets and the explosion are reached through
    // the mouse's own fields instead of a projectilePool here.
    mouse.extraAttacks = {{.name = "FireLockOnRocket", .attackRange = 90}, {.name = "JUMPBOMBBOOM", .attackRange = 55}};
}

} // namespace tolvenar
