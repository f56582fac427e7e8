/*
 * Builds a walking machine that punches with its left hand and throws fireballs from its right.
 * Its base shape is just a ball at the hips; torso, legs and arms are separate parts, so that the
 * clips in MechMoves can move them by name. The fist and nozzle hang from the arms, and so the
 * punch's damage box and the fireballs' starting point follow the animation. The parts have to be
 * built from the body outwards, as later steps look up or dereference earlier ones.
 */
#include "content/vehicles/RideKit.h"
#include "game/vehicles/ground/Robots.h"
#include "net/client/AnimatorSync.h"

namespace tolvenar {
namespace {

using namespace palette;

// The origin is the waist, and the torso's box rises from there to 3.8. The eye is stacked
// forwards in z, socket, yolk and pupil, so that each layer shows in front of the last.
Shape TorsoShape() {
    const Shape eye = Pipe(0.8f, 0.4f, silver) + Ball(0.6f, yellow).Scaled(1, 1, 0.6f).Glowing().At(0, 0, 0.15f) +
                      Ball(0.25f, ink).At(0, 0, 0.42f);
    const Shape teeth = RoundedBox({2.8f, 0.8f, 0.3f}, white).Striped(coal, 0.35f, Vec3::right).At(0, 0.9f, 2.1f);
    const Shape tank = Capsule(0.8f, 3.2f, red).Banded(white, 0.3f, 0.7f).At(1.1f, 1.7f, -2.5f) +
                       Cone(0.7f, 0.7f, coal, 0.4f).At(1.1f, -0.1f, -2.5f);
    const Shape aerial =
        Cylinder(0.08f, 2, silver, 0).At(2.2f, 4.6f, -1) + Ball(0.35f, red).Glowing().At(2.2f, 5.7f, -1);
    return RoundedBox({5.4f, 3.8f, 4.2f}, teal, 0.7f).At(0, 1.9f, 0) + Torus(1.65f, 0.3f, red).At(0, 3.8f, 0) +
           Disc(1.6f, ink).At(0, 3.85f, 0) + Cylinder(1.6f, 1.2f, coal).At(0, -0.3f, 0) + teeth +
           (eye.At(1.2f, 2.5f, 2.1f) + tank + aerial).Mirrored();
}

// The origin is the hip, so a sway turns the leg about its joint. The sole lies at -3.1 - 0.7 =
// -3.8, and BuildMech sets the hips at 3.8, which puts the feet on the ground. Change both
// together.
Shape LegShape() {
    return Cylinder(0.65f, 2.8f, silver).Striped(steel, 0.4f).At(0, -1.3f, 0) +
           RoundedBox({2, 1.4f, 3.2f}, red, 0.55f).Banded(cream, -1, -0.35f).At(0, -3.1f, 0.4f);
}

// This is the right arm, with its shoulder at the origin and its wrist at {0.6, -1.9, 1.8}. On the
// left arm the wrist's x is -0.6, which is why the fist is placed there.
Shape ArmShape() {
    return Ball(1.05f, red) + Capsule({0.3f, 0, 0}, {0.6f, -1.9f, 0}, 0.5f, silver) +
           Capsule({0.6f, -1.9f, 0}, {0.6f, -1.9f, 1.8f}, 0.5f, silver);
}

void MechMoves(AnimatorController& moves) {
    moves.Rest(Clip(2).Bob("Torso", {0, 0.08f, 0}));
    // Arm and leg on one side swing in opposite directions, and the other side follows half a
    // cycle later. Event times are fractions of the clip: in one of 0.6, the steps come at 0.15
    // and 0.45, also half a cycle apart.
    moves.While(Equals("Walking", 1), Clip(0.6f)
                                          .Sway("LeftLeg", {38, 0, 0})
                                          .Sway("LeftArm", {-18, 0, 0})
                                          .BothSides(0.5f)
                                          .Sway("Torso", {0, 6, 3})
                                          .Bob("Torso", {0, 0.2f, 0}, 2)
                                          .Event(0.25f, "Step")
                                          .Event(0.75f, "Step"));
    // The punch has a layer of its own and moves just the left arm, so the legs can keep walking
    // beneath it.
    moves.Layer(1).On("Attack1",
                      Clip(1.5f)
                          .Move("LeftArm", {{0.12f, 0, 0, -1}, {0.35f, 1, 0.6f, 2.6f}, {0.6f, 1, 0.6f, 2.6f}})
                          .Turn("LeftArm", {{0.35f, 0, 12, 0}, {0.6f, 0, 12, 0}}));
}

void BuildMech(SceneObject& root) {
    auto [mech, model] = AddRide<Robots>(root, {.shape = Ball(1.2f, steel).At(0, 3.6f, 0),
                                                .size{5.6f, 8, 5},
                                                .seat{0, 8.7f, 0},
                                                .health = 60,
                                                .zoom = 2.6f,
                                                .cameraDrop = 5});
    AddWalker(mech, 27, 38);
    SceneObject& torso = AddPart(model, "Torso", {0, 4.2f, 0}, TorsoShape(), finish::glossy);
    // The legs are children of the model and not of the torso, whose bobbing would otherwise lift
    // the feet off the ground.
    AddPartPair(model, "Leg", {1.5f, 3.8f, 0}, LegShape(), finish::glossy);
    AddPartPair(torso, "Arm", {3.1f, 2.7f, 0}, ArmShape(), finish::glossy);
    AddWindUpKey(torso, {0, 2, -3}, 1.3f);
    AddGrips(mech, torso, {1.2f, 4.3f, 1.3f});
    mech.bixelBodPos = torso;

    const Shape glove = Ellipsoid({0.9f, 0.85f, 1}, red).At(0, 0, 0.9f) + Ball(0.4f, red).At(0.75f, 0.1f, 0.8f) +
                        Pipe(0.65f, 0.4f, white);
    mech.leftHand = AddPart(*torso.Find("LeftArm"), "Fist", {-0.6f, -1.9f, 1.8f}, glove.Detail(1.3f), finish::glossy);
    // The trigger and its box share the fist's object. The box is centred 1 ahead of the wrist,
    // around the glove, and travels with it during a punch.
    mech.basicAttack = mech.leftHand->Add<BixelBasicTrigger>();
    WireDamage(*mech.basicAttack, mech.leftHand->Add<BoxCollider>(Vec3{2.4f, 2.2f, 2.2f}, Vec3{0, 0, 1}), 12);
    const Shape nozzle =
        Pipe(0.85f, 1.8f, coal).Striped(orange, 0.45f, Vec3::forward) + Ball(0.6f, flame).Glowing().At(0, 0, 0.7f);
    // Finding an arm by name depends on the pair added to the torso above. The nozzle itself is
    // the launch point.
    mech.projectilePos = AddPart(*torso.Find("RightArm"), "Nozzle", {0.6f, -1.9f, 2.4f}, nozzle);

    Animator& anim = Animate(model, MechMoves);
    mech.animNetView = model.Add<NetworkView>();
    model.Add<AnimatorSync>();
    // The sound is made once and the handler keeps a Ref to it, so a step replays it and adds
    // nothing to the scene.
    anim.OnEvent("Step",
                 [step = Ref(AddSound(root, sounds::Clang, {.volume = 0.3f, .pitch = 0.6f}))] { step->Play(); });

    mech.botUsable = true;
    mech.cooldown = 2;
    mech.dashSpeed = 110;
    mech.dashTrail = AddTrail(root.AddChild("DashTrail"), effects::Streak(flame, 4));
    // Without this the trail would be drawn from the moment the mech appears, before any dash.
    mech.dashTrail->emitting = false;
    SetAttack(mech, Vehicle::primary, "punch", 1.75f, &sounds::HeavyWhoosh);
    // The pool goes to the fireball's own attack; the punch and the boost launch nothing and are
    // given none.
    SetAttack(mech, Vehicle::secondary, "fireball", 1.4f, &sounds::Ignite).projectilePool = OrdnanceOf(
        "FireBall",
        {.shape = Ball(1.3f, flame).Mottled(ember, 0.8f).Glowing(), .color = ember, .damage = 5, .blast = 6});
    SetAttack(mech, Vehicle::shift, "boost", 2, &sounds::Dash);
}

} // namespace

const Template rides::mech = RideTemplate("Mech", BuildMech);

} // namespace tolvenar
