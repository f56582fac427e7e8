/*
 * Sets up a plate, a yeti in front of its cave, and a seal with a ball that is to be led along
 * footprints to the plate. The seal and the ball are separate synced objects that refer to each
 * other, and the plate component receives the seal, the yeti and the flourish. The seal's clips
 * address its parts by name, so the names in the clips and in the placing code must agree.
 */
#include "content/secrets/PoleSecrets.h"
#include "engine/render/Light.h"
#include "game/Layers.h"
#include "game/bots/creatures/guardians/Yeti.h"
#include "game/match/sync/TransformSync.h"
#include "game/world/secrets/YetiPlate.h"

namespace tolvenar::pole {
namespace {

using namespace palette;

constexpr float ballRadius = 1.6f, plateRadius = 8;
constexpr Color sealskin = Color::Hex(0x93a3c4);

Shape BallShape() { return Ball(ballRadius, white).Wedged(red, 3).Banded(yellow, 1.4f, 2).Glowing(0.3f); }

Shape SealBody() {
    const Shape flukes = Ellipsoid({0.5f, 0.15f, 0.9f}, steel).Turned(0, -30, 0).At(0.45f, 0.5f, -3.6f).Mirrored();
    return Tube({{0, 0.5f, -3}, {0, 1.1f, -1.2f}, {0, 1.5f, 0.3f}, {0, 2.6f, 0.8f}}, {0.35f, 1.2f, 1.4f, 1}, sealskin) +
           flukes + Torus(1.05f, 0.25f, red).At(0, 2.6f, 0.8f);
}

Shape SealHead() {
    const Shape muzzle =
        Ball(0.42f, white).At(0.28f, -0.2f, 0.95f) + Capsule({0.5f, -0.2f, 1.1f}, {1.4f, -0.1f, 1.1f}, 0.04f, ink);
    return Ball(1.1f, sealskin) + muzzle.Mirrored() + Ball(0.22f, ink).At(0, 0.08f, 1.3f) +
           ButtonEyes(0.22f, 0.45f).At(0, 0.42f, 0.9f);
}

// `While` clips belong to lasting states and `On` clips to single triggers. In the bow, key times
// are fractions of 5.3 seconds: the body stays in place for about 4 seconds, rises by 6, then
// drops to -6, and Hold keeps it there under the snow.
void SealMoves(AnimatorController& moves) {
    // BothSides carries the right flipper's moves over to the left, so only one side is written.
    const Clip clapping =
        Clip(0.8f).Keep("RightFlipper", {}, {0, -50, 25}).Sway("RightFlipper", {0, 35, 0}, 3).BothSides();
    moves.While(
        "idle",
        Clip(1.6f).Keep("Head", {}, {-40, 0, 0}).Sway("Body", {0, 0, 4}).Sway("RightFlipper", {0, 0, 15}).BothSides());
    moves.While(
        "walk",
        Clip(0.4f).Sway("Body", {9, 0, 0}).Bob("Body", {0, 0.3f, 0}).Sway("RightFlipper", {0, 35, 0}).BothSides());
    moves.On("catch", Clip(0.8f).With(clapping).Keep("Head", {}, {-40, 0, 0}).Event(0.05f, "Bark"));
    // It takes its bow, and dives into the snow.
    moves
        .On("bow", Clip(5.3f)
                       .Keep("RightFlipper", {}, {0, -50, 25})
                       .Sway("RightFlipper", {0, 35, 0}, 16)
                       .BothSides()
                       .Move("Body", {{0.75f, 0, 0, 0}, {0.87f, 0, 6, 0}, {1, 0, -6, 0}})
                       .Turn("Body", {{0.75f, 0, 0, 0}, {1, 130, 0, 0}})
                       .Event(0.02f, "Bark")
                       .Event(0.3f, "Bark")
                       .Event(0.95f, "Bark"))
        .Hold();
}

Seal& PlaceSeal(Scene& scene) {
    SceneObject& root = scene.Add("Seal", sealSite + Vec3{2, 0, 10}, Quat::Yaw(150));
    auto& seal = root.Add<Seal>();
    seal.netView = root.Add<NetworkView>();
    root.Add<TransformSync>();
    root.Add<BlobShadow>(2.5f);
    root.SetLayer(layers::PickUpTrigger);
    AddTrigger<SphereCollider>(root, 2.2f, Vec3{0, 1.5f, 0.5f});
    // Kinematic, so that collisions and gravity do not fight the agent for the seal's position.
    root.Add<RigidBody>().SetKinematic(true);
    seal.agent = root.Add<NavAgent>();
    seal.agent->speed = 13;
    // The agent starts disabled, so it does not steer the seal until something enables it.
    seal.agent->SetEnabled(false);
    SceneObject& body = AddPart(root, "Body", {}, SealBody(), finish::satin);
    AddPart(body, "Head", {0, 3.4f, 0.9f}, SealHead(), finish::satin);
    AddPartPair(body, "Flipper", {1.1f, 1, 0.8f},
                Ellipsoid({1.1f, 0.18f, 0.5f}, steel).At(0.8f, 0, 0).Turned(0, 0, -25));
    seal.anim = Animate(root, SealMoves);
    AddCue(*seal.anim, "Bark", sounds::SealBark, effects::Hearts());

    // ToWorld applies the seal's heading, so the ball lies 3 in front of it; a centre one radius
    // up makes it rest on the ground.
    SceneObject& toy = scene.Add("SealBall", root.ToWorld({0, ballRadius, 3}));
    toy.SetLayer(layers::Item);
    AddModel(toy, BallShape(), finish::glossy);
    toy.Add<NetworkView>();
    toy.Add<TransformSync>();
    toy.Add<SphereCollider>(ballRadius).material.bounciness = 0.4f;
    auto& weight = toy.Add<RigidBody>(0.9f);
    weight.angularDrag = 0.8f;
    weight.SetConstantForce(Vec3::down * 15);
    SceneObject& target = toy.AddChild("Target"); // a player's aim passes through bodies, but rests on this
    target.SetLayer(layers::BlockDamage);
    // At 1.3 times the ball's radius, 2.08, the target is easier to hit than the ball itself.
    AddTrigger<SphereCollider>(target, ballRadius * 1.3f);
    seal.ball = toy.Add<SealBall>();
    seal.ball->mySeal = seal;
    // The mark is for the ball's centre, so one radius is added: at 6 up, the ball's underside is
    // at 4.4, over the head.
    seal.ball->sealPos = root.AddChild("Nose", {0, 4.4f + ballRadius, 1.7f});
    return seal;
}

Shape Footprint(Color color) {
    return (Ellipsoid({0.75f, 0.05f, 1.1f}, color) +
            Ellipsoid({0.26f, 0.05f, 0.32f}, color).At(-0.6f, 0, 1.45f).Repeated(3, {0.6f, 0, 0}))
        .Detail(0.6f);
}

} // namespace

void PlaceYeti(Scene& scene) {
    constexpr float facing = 138;
    SceneObject& root = scene.Add("YetiPlate", yetiPlate, Quat::Yaw(facing));
    // One constant sets both the size passed to the secret and the drawn disc, so they change
    // together.
    auto& plate = AddSecret<YetiPlate>(root, plateRadius);
    AddModel(root, Cylinder(plateRadius, 0.4f, navy) + Torus(plateRadius, 0.35f, sky).Glowing() +
                       Footprint(sky).Glowing().Scaled(3.6f).At(0, 0.2f, -1));
    plate.flourish =
        AddFlourish(root, {0, 1, 0}, effects::ShockRing(sky).With(effects::Sparkle(ice)).Scaled(2.5f), sounds::Gong);
    plate.abominableSnowman =
        PlaceCreature(scene, "Yeti", scene.Add("Cave", yetiCave, Quat::Yaw(facing)), {0, 0, 5}).Get<Yeti>();
    plate.seal = PlaceSeal(scene);
    AddSignpost(root, {-13, 0, -2}, "Only a seal can\nbreak this ice.", BallShape());
    AddSignpost(scene.Add("Seal sign", sealSite + Vec3{10, 0, 12}, Quat::Yaw(120)), {},
                "Hit the ball along the\nfootprints. He will follow.", BallShape());

    // The tracks lead from the seal to the plate.
    const Site snowfield(scene);
    const Vec3 from = sealSite + Vec3{2, 0, 16};
    // Nine prints run from way 0 to 0.8, switching sides each time. The limit of 0.85 lies between
    // two steps, so rounding in the repeated addition of 0.1 cannot change the count.
    for (float side = 1, way = 0; way < 0.85f; way += 0.1f, side = -side)
        snowfield.Put(
            Footprint(blue).Glowing(0.5f).Scaled(1.3f).At(Lerp(from, yetiPlate, way) + Vec3{side * 1.8f, 0.2f, 0}));
}

} // namespace tolvenar::pole
