/*
 * Builds a small ghost, a ghost captain and a ghost ship with its cannonball. Both ghosts come
 * from one function that takes size, numbers and hat, and the captain is then adjusted through the
 * reference it returns. The ship's model is a function of its own that works under whatever parent
 * it is given and brings its own animator. One translucent material is shared by the ghosts'
 * bodies and the ship's hull.
 */
#include "content/creatures/guardians/GuardianKit.h"
#include "content/maps/cove/BixelCove.h"
#include "game/bots/creatures/guardians/Ghosts.h"

namespace tolvenar {
namespace {

using namespace palette;

const SharedMaterial ectoplasm = Share({.color = {1, 1, 1, 0.85f},
                                        .blend = Blend::Transparent,
                                        .gloss = 0.6f,
                                        .rim = 2,
                                        .wobbleScale = 0.08f,
                                        .wobbleSpeed = 4});

Shape Skull(float size) {
    return (Ellipsoid({1, 0.9f, 0.2f}, white) + RoundedBox({1, 0.7f, 0.3f}, white).At(0, -0.8f, 0) +
            Ellipsoid({0.26f, 0.3f, 0.12f}, ink).At(0.4f, -0.05f, 0.16f).Mirrored())
        .Glowing(0.6f)
        .Scaled(size);
}

// The fade runs downwards, from white at height 1 to the spectral colour at -0.8, where it meets
// the tail. The tail thins from 1.4 to 0.08 as it trails behind.
Shape Sheet() {
    const Shape wisp = Tube({{0, -0.3f, 0}, {0, -1.5f, -0.5f}, {0, -1.7f, -1.7f}, {0, -1.1f, -2.5f}},
                            {1.4f, 0.9f, 0.4f, 0.08f}, spectral);
    return (Ball(1.55f, white).At(0, 0.3f, 0).Faded(spectral, 1, -0.8f) + wisp).Glowing(0.55f);
}

Shape Face() {
    return Eyes(0.38f, 0.55f, teal).At(0, 0.55f, 1.38f) + Brows(0.36f, 0.55f, ink, 24).At(0, 1.02f, 1.36f) +
           Gasp(0.7f).At(0, -0.25f, 1.48f);
}

Shape Bandana() {
    return Dome(1.45f, red).Scaled(1, 0.7f, 1).Banded(white, 0.2f, 0.36f).At(0, 1.1f, -0.05f) +
           RibbonBow(0.6f, red).Turned(0, 0, -80).At(1.35f, 1.1f, -0.3f);
}

Shape CaptainsHat() {
    const Outline2D bicorne =
        Smoothed(SymmetricOutline({{0, 1.7f}, {1, 1.5f}, {1.5f, 0.7f}, {2.6f, 0.5f}, {2.2f, -0.1f}, {0, -0.1f}}));
    // The first spike stands at x -0.5, and steps of 0.5 put the others at 0 and 0.5.
    const Shape beard = Cone(0.3f, 1.1f, teal).Turned(180, 0, 0).At(-0.5f, -1.1f, 1.15f).Repeated(3, {0.5f, 0, 0});
    // Only the hat and its skull are lifted by 1.45; beard and eye patch are already placed on the
    // face. The patch at x 0.56 covers the right eye, which Face() puts at 0.55.
    return (Slab(bicorne, 1.3f, plum).Banded(gold, -0.2f, 0.15f) + Skull(0.42f).At(0, 0.9f, 0.68f)).At(0, 1.45f, 0) +
           beard + Ellipsoid({0.48f, 0.5f, 0.2f}, ink).Turned(0, 18, 0).At(0.56f, 0.55f, 1.55f);
}

// Idle hands sway half a cycle apart. In the slash the ghost rises and draws back until 0.35 of
// the clip, then lunges 1.4 forward by 0.65, as the sword arm sweeps across.
void GhostMoves(AnimatorController& moves) {
    moves.Rest(
        Clip(1.8f).Sway("RightHand", {0, 0, 20}).BothSides(0.5f).Bob("Body", {0, 0.35f, 0}).Sway("Body", {0, 0, 6}));
    moves.While("moving", Clip(1).Keep("Body", {}, {14, 0, 0}).Bob("Body", {0, 0.3f, 0}).Sway("Body", {0, 10, 0}));
    moves.On("slash", Clip(0.6f)
                          .Turn("RightHand", {{0.35f, -70, 40, 0}, {0.65f, 70, -60, 0}})
                          .Move("Body", {{0.35f, 0, 0.5f, -0.5f}, {0.65f, 0, 0, 1.4f}}));
    AddFlinch(moves.Layer(1), "Body");
    // The layer's index comes from GhostBixel, so the bot and this recipe mean the same one. At
    // weight 0 it changes nothing; at full weight the body is 5 higher, turned by 170 degrees and
    // hidden.
    AnimatorLayer& fade = moves.Layer(GhostBixel::fadeLayer);
    fade.weight = 0;
    fade.Rest(Clip().Keep("Body", {0, 5, 0}, {0, 170, 0}).Hide("Body"));
}

// Parts under the figure grow with its scale, but the numbers given to AddCreature and basicAttack
// have to be multiplied by size here. For the captain's 1.6 that means a height of 8, a radius of
// 2.4 and an attack range of 8.8. The strike hangs on the scaled body, so its offset and radius
// stay as they are.
GhostBixel& AddGhost(SceneObject& root, float size, int health, float speed, int damage, const Shape& hat) {
    auto& ghost = AddCreature<GhostBixel>(
        root, {.height = 5 * size,
               .radius = 1.5f * size,
               .health = health,
               .speed = speed,
               .reach = 3.4f * size,
               .dieEffect = effects::Puff(spectral).With(effects::Sparkle(spectral)).Scaled(size * size),
               .dieSound = &sounds::Wail});
    SceneObject& figure = AddCreatureFigure(ghost);
    figure.SetLocalScale(size);
    SceneObject& body = AddPart(figure, "Body", {0, 2.9f, 0}, Sheet(), ectoplasm);
    AddPart(body, "Face", {}, Face() + hat);
    // The ball sits away from the hand's pivot, so turning the hand swings it through an arc
    // instead of spinning it on the spot.
    AddPartPair(body, "Hand", {1.3f, -0.2f, 0.2f}, Ball(0.45f, white).Glowing(0.5f).At(0.6f, 0, 0.5f));
    const Shape cutlass = Slab({{-0.12f, 0}, {0.18f, 0}, {0.42f, 1.7f}, {-0.1f, 2.5f}}, 0.12f, silver, 0) +
                          Ellipsoid({0.5f, 0.12f, 0.3f}, gold);
    // Find is dereferenced at once, so the pair of hands must have been added before.
    AddPart(*body.Find("RightHand"), "Cutlass", {0.6f, 0.4f, 0.6f}, cutlass.Turned(20, 0, 0), finish::glossy);
    AddPlayingEffect(body, effects::Glitter(spectral).Denser(0.4f));
    Animate(figure, GhostMoves);

    // Collected before AddStrike runs below, so a collider that comes with the strike is not in
    // this list.
    ghost.cols = root.GetAll<Collider>();
    ghost.basicAttack = {.name = "Slash",
                         .attackRange = 5.5f * size,
                         .isMelee = true,
                         .damageToActivate = {AddStrike(body, {0, -0.8f, 2.2f}, damage, 2)},
                         .cooldownTime = 1.4f,
                         .animationTrigger = "slash",
                         .animationTime = 0.5f,
                         .sound = AddSound(root, sounds::Moan, {.pitch = 1.3f / size})};
    return ghost;
}

void BuildCannonball(SceneObject& root) {
    auto [ball, model] =
        AddShell(root, Ball(1.2f, spectral).Glowing(), 5, 6, effects::Explosion(spectral).Scaled(0.6f), sounds::Cannon);
    AddPlayingEffect(model, effects::Fire(spectral));
    // Set on the finished shell, since AddShell is not given a speed.
    ball.speed = 70;
}

} // namespace

// The ship is modelled at twice its size and halved when it becomes the hull, so positions inside
// the shapes count double.
void AddGhostShipModel(SceneObject& parent) {
    const Color planks = Color::Hex(0x2d6a72);
    // A gun is built upright with its glowing disc just past the end, then turned to point right.
    // Three stand at z -12, -2 and 8, and mirroring gives the other side its own three.
    const Shape guns = (Cylinder(1.3f, 5, coal) + Disc(1, spectral).Glowing().At(0, 2.55f, 0))
                           .Turned(0, 0, -90)
                           .At(10.5f, -3.4f, -12)
                           .Repeated(3, {0, 0, 10});
    const Shape cabin = RoundedBox({17, 9, 13}, planks).Banded(spectral, 0, 2).At(0, 4, -23);
    const Shape lamps = Ball(1.6f, spectral).Glowing().At(8, 11, -28).Mirrored();
    const Shape masts = cove::MastShape(46, mint, teal).At(0, 0, 6) + cove::MastShape(32, mint, teal).At(0, 0, -14) +
                        Skull(4).At(0, 18.5f, 10.8f) + Capsule({0, 0, 28}, {0, 7, 44}, 0.7f, planks) +
                        Skull(4.5f).At(0, -2, 32);
    const Shape ship = (cove::HullShape(planks, night) + guns.Mirrored() + cabin).Glowing(0.3f) + lamps + masts;
    // The animator sits on this extra object and moves the hull below it, so the parent's own
    // position and rotation are left to whoever steers it.
    SceneObject& sway = parent.AddChild("Sway");
    SceneObject& hull = AddPart(sway, "Hull", {0, 1, 0}, ship.Scaled(0.5f), ectoplasm);
    AddPlayingEffect(hull.AddChild("Mist", {0, -6, 0}), effects::Fire(spectral).Scaled(2).Filling({4, 0.5f, 14}));
    Animate(sway, [](AnimatorController& moves) {
        // In one clip of 4 the hull rolls once but pitches and bobs twice, with the bob a quarter
        // out of step, which keeps the motion from looking like a plain rocking.
        moves.Rest(Clip(4).Sway("Hull", {0, 0, 5}).Sway("Hull", {3, 0, 0}, 2).Bob("Hull", {0, 0.7f, 0}, 2, 0.25f));
        // Additive, because both layers move the hull: the kick of a shot is put on top of the
        // rolling instead of replacing it.
        moves.Layer(1).additive = true;
        moves.Layer(1).On("fire", Clip(0.6f).Turn("Hull", {{0.2f, -6, 0, 0}}).Move("Hull", {{0.2f, 0, 0, -1.2f}}));
    });
}

void BuildGhost(SceneObject& root) {
    AddGhost(root, 1, 10, 26, 3, Bandana());
    AddEntrance(root, {}, effects::Puff(spectral), sounds::Moan, 1.4f);
}

void BuildGhostCaptain(SceneObject& root) {
    // Slow and tough: he is there to be hunted with the sword, not to thin out the players.
    GhostBixel& captain = AddGhost(root, 1.6f, 250, 11, 1, CaptainsHat());
    // These settings follow AddGhost because it has no parameters for them.
    captain.isTheMainGhost = true;
    captain.wanderRange = 25;
}

void BuildGhostShip(SceneObject& root) {
    auto& ship = AddCreature<GhostShipBot>(root, {.height = ghostShipHeight,
                                                  .radius = 6,
                                                  .health = 220,
                                                  .speed = 15,
                                                  .reach = 6,
                                                  .size = AgentSize::Large,
                                                  .dieEffect = effects::Explosion(spectral).Scaled(2),
                                                  .dieSound = &sounds::BigExplosion});
    root.Find("Senses")->SetActive(false);
    ship.ui->SetLocalPosition({0, 27, 0});
    ship.agent->angularSpeed = 70;
    ship.kiteChance = 1; // it never leaves its circuit
    ship.easiness = 4;
    // Read from the finished ghost creature instead of being written out, so the ship keeps
    // matching it if that id changes.
    ship.ghostId = CreatureNamed("Ghost").Read<AIBot>()->aiSpawnId;
    AddCreatureFigure(ship);
    // Hangs on the root beside the creature's figure, not inside it.
    AddGhostShipModel(root);
    ship.basicAttack = {.name = "Cannon",
                        .attackRange = 100,
                        .projectilePool = Template("GhostCannonball", BuildCannonball),
                        .projectilePos = root.AddChild("Bow", {0, 3, 10}),
                        .cooldownTime = 1.5f,
                        .animationTrigger = "fire"};
}

} // namespace tolvenar
