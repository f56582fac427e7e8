/*
 * Builds a mermaid riding a turning wave, with the water jet and the water buff that go with her.
 * The wave and the body are separate parts of the figure, so clips can lean or lift her while the
 * water stays down. BuildMagicalMermaid adds the component, assembles the parts that Moves names,
 * then prepares the bubbles, the buff zone and the attacks. The trident has to be in place before
 * the basic attack, which fires from its tip.
 */
#include "content/creatures/guardians/GuardianKit.h"
#include "game/bots/creatures/guardians/MagicalMermaid.h"
#include "game/items/Effect.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr int bubbleCount = 7;
constexpr Color hair = rose;

// The fade is sized by the radius so that bubbles of any size look alike. It ends at 1.5 radii,
// outside the ball, so full pink is never reached: for radius 2.4 it would come at y 3.6, while
// the surface stops at 2.4.
Shape Bubble(float radius) { return Ball(radius, sky).Faded(pink, 0, radius * 1.5f).Glowing(0.5f); }

Shape Head() {
    const Shape lock =
        Tube({{1.3f, 0.9f, 0}, {2, -0.6f, -0.3f}, {1.6f, -2, -0.3f}, {2.3f, -3, 0}}, {0.8f, 0.8f, 0.2f}, hair);
    const Shape fringe = Ellipsoid({1.1f, 0.55f, 0.7f}, hair).Turned(0, 0, -24).At(0.7f, 1.15f, 0.95f);
    const Shape crown = Cone(0.26f, 1, gold).At(0, 0.5f, 0.75f).Around(6) + Torus(0.75f, 0.16f, gold);
    return Ball(1.65f, skin) + Ball(1.85f, hair).At(0, 0.25f, -0.5f) + (lock + fringe).Mirrored() +
           Ellipsoid({1.6f, 2.4f, 0.9f}, hair).At(0, -1.3f, -1.3f) + crown.At(0, 1.95f, -0.1f) +
           Slab(StarOutline(0.6f), 0.25f, yellow).Turned(0, 35, 10).At(1.5f, 1.1f, 1) +
           Eyes(0.4f, 0.62f, teal).At(0, 0.05f, 1.45f) + Cheeks(0.26f, 0.98f).At(0, -0.5f, 1.26f) +
           Smile(0.7f, berry).At(0, -0.7f, 1.5f);
}

Shape Torso() {
    return Ellipsoid({1.15f, 1.7f, 0.95f}, skin).At(0, 1.1f, 0).Banded(lilac, 0.1f, 1.9f) +
           Ball(0.17f, white).At(0, 2.35f, 0.75f).Around(10) + Torus(1.1f, 0.28f, mint);
}

// The origin is the grip. The shaft runs from -2.4 to 4.3, so she holds it below its middle, with
// the longer end and the prongs above the hand.
Shape Trident() {
    const Shape prong = Tube({{0, 2.6f, 0}, {0.7f, 2.9f, 0}, {0.75f, 4, 0}}, {0.14f, 0.14f, 0.04f}, gold);
    return Capsule({0, -2.4f, 0}, {0, 4.3f, 0}, 0.12f, gold) + prong.Mirrored() +
           Ball(0.36f, sky).Glowing().At(0, 2.6f, 0);
}

Shape Swell() {
    // Each point is a radius and a height: 3.6 wide at the water line, narrowing to 1.6, flaring
    // to 2.3, then closing on the axis at 2.7 so that the top is not left open.
    const Shape swell =
        Lathe(Curved({{3.6f, 0}, {2.2f, 0.6f}, {1.6f, 1.6f}, {2.3f, 2.5f}, {0, 2.7f}}), water).Wedged(sky, 5);
    return (swell + Ball(0.7f, white).At(0, 2.5f, 2.1f).Around(9) + Ball(0.5f, white).At(0, 0.2f, 3.5f).Around(11))
        .Glowing(0.25f);
}

void Moves(AnimatorController& moves) {
    moves.Rest(Clip(2).Sway("Body", {0, 0, 5}).Sway("Head", {0, 12, -5}).Sway("LeftArm", {0, 0, 14}));
    moves.While("moving", Clip(1).Keep("Body", {}, {12, 0, 0}).Sway("LeftArm", {0, 25, 0}));
    moves.On("splash", Clip(0.6f).Turn("RightArm", {{0.3f, -50, 0, 20}, {0.6f, 55, -40, 0}}));
    // Two whole turns bring the body back to its starting direction, so no jump shows when the
    // clip ends. "Song" falls at 0.3 of 1.5, that is 0.45 into the clip, while she is near the top
    // of her rise.
    moves.On("BubbleBlast", Clip(1.5f)
                                .Turn("RightArm", {{0.3f, 0, 0, 60}, {0.8f, 0, 0, 60}})
                                .BothSides()
                                .Move("Body", {{0.35f, 0, 3, 0}, {0.7f, 0, 2.4f, 0}})
                                .Spin("Body", {0, 720, 0})
                                .Event(0.3f, "Song"));
    // On a layer of its own, the wave keeps turning through the other clips. A full 360 degrees
    // per cycle makes the loop seamless.
    moves.Layer(1).Rest(Clip(3).Spin("Wave", {0, 360, 0}).Sway("Fin", {24, 0, 0}, 3));
    AddFlinch(moves.Layer(2), "Body");
}

void BuildJet(SceneObject& root) {
    BuildBullet(root, 4, 75, sounds::Bubbles,
                {.shape = Bubble(1.1f),
                 .material = finish::glossy,
                 .color = water,
                 .trailWidth = 2,
                 .impact = effects::Splash(),
                 .sound = &sounds::Splash},
                1.3f);
}

// The shield sound is set to play on enable, so it needs no call from whoever shows the effect.
void BuildWaterBuff(SceneObject& root) {
    root.Add<Effect>().b = BuffIcons::BUFFICONS::water;
    AddModel(root, Bubble(2.9f), finish::glass);
    AddPlayingEffect(root, effects::Bubbles().Denser(0.4f));
    AddSound(root, sounds::Shield, {.playOnEnable = true});
}

} // namespace

void BuildMagicalMermaid(SceneObject& root) {
    auto& mermaid = AddCreature<MagicalMermaid>(root, {.height = 11,
                                                       .radius = 2.6f,
                                                       .health = 110,
                                                       .speed = 22,
                                                       .reach = 26,
                                                       .senseRadius = 60,
                                                       .dieEffect = effects::Splash().With(effects::Hearts()).Scaled(3),
                                                       .dieSound = &sounds::Splash});
    mermaid.easiness = 2;
    mermaid.kiteChance = 0.5f;
    mermaid.minAttackCool = 12;
    mermaid.maxAttackCool = 18;

    SceneObject& figure = AddCreatureFigure(mermaid);
    // The bubbles belong to the wave part, not to the body, so they stay at the water when
    // "BubbleBlast" lifts her by 3.
    AddPlayingEffect(AddPart(figure, "Wave", {}, Swell(), finish::glossy), effects::Bubbles().Filling({6, 3, 6}));
    // The lowest point of the curve is -1.7, which is 3.3 above the ground with the body at 5. The
    // tail is at least 0.8 thick in radius there, enough to dip below the wave's top at 2.7 so
    // that she does not seem to hover.
    const Shape tail = Tube({{}, {0, -1.3f, 0.7f}, {1.4f, -1.7f, 0.9f}, {2.8f, -1, 0.2f}, {3.2f, 0.3f, 0}},
                            {1.15f, 1.15f, 0.8f, 0.3f}, teal)
                           .Swirled(Lerp(teal, mint, 0.5f), 0.4f, 0);
    SceneObject& body = AddPart(figure, "Body", {0, 5, 0}, Torso() + tail, finish::satin);
    // Placed on the last point of the tail's curve, so the fin sways about the joint. Move both
    // together if the tail is reshaped.
    AddPart(body, "Fin", {3.2f, 0.3f, 0},
            Ellipsoid({0.55f, 1.3f, 0.18f}, mint).At(0, 1.1f, 0).Turned(0, 0, 32).Mirrored(), finish::glossy);
    AddPartPair(body, "Arm", {1, 2.1f, 0},
                Capsule({}, {1.2f, -0.7f, 0.6f}, 0.28f, skin) + Ball(0.4f, skin).At(1.4f, -0.8f, 0.7f));
    // Hung from the right arm at the hand, so the trident and the jet's starting point at its tip
    // follow the arm through the "splash" clip.
    SceneObject& trident = AddPart(*body.Find("RightArm"), "Trident", {1.4f, -0.8f, 0.9f}, Trident(), finish::glossy);
    AddPart(body, "Head", {0, 4.1f, 0}, Head());
    AddCue(Animate(figure, Moves), "Song", sounds::SirenSong,
           effects::ShockRing(sky).With(effects::Hearts()).Scaled(2));
    AddEntrance(figure, {}, effects::Splash().Denser(2).With(effects::Sparkle(pink)).Scaled(4), sounds::Splash, 0.7f);

    SceneObject& lips = root.AddChild("Bubbles", {0, 4, 1});
    // All seven bubbles are created at the same point and switched off once the list is full;
    // their places have to be set when they are used.
    for (int i = 0; i < bubbleCount; ++i) mermaid.bubbles.Add(AddPart(lips, "Bubble", {}, Bubble(2.4f), finish::glass));
    SetAllActive(mermaid.bubbles, false);
    mermaid.b = root.Add<BuffZone>();
    mermaid.b->b = BuffZone::Buff::water;
    mermaid.b->effect = Template("WaterBuff", BuildWaterBuff);
    mermaid.b->triggerable = false;

    mermaid.basicAttack = {.name = "Splash",
                           .attackRange = 60,
                           .projectilePool = Template("WaterJet", BuildJet),
                           .projectilePos = trident.AddChild("Tip", {0, 3, 0}),
                           .cooldownTime = 0.9f,
                           .animationTrigger = "splash",
                           .animationTime = 0.3f};
    // The range of 500 is far beyond her sense radius of 60, so distance hardly limits this
    // attack.
    mermaid.extraAttacks = {{.name = "superbubble", .attackRange = 500}};
}

} // namespace tolvenar
