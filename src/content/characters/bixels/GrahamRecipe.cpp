/*
 * Builds a sandwich character with a hammer in each hand that he swings, throws or slams down
 * with. BuildGraham makes the rig first, since the hammers are props on its hands and the skin
 * display is looked up on the root afterwards. The right hammer comes first, both in his own list
 * and in the display's. Both bodies are stacked along z between slices whose outer sides lie at
 * `face`, and the eyes and mouth are placed on that plane.
 */
#include "content/characters/bixels/BixelKit.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/BixelSkinDisplays.h"
#include "game/characters/variants/Graham.h"
#include "game/characters/variants/MarshHammer.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr float face = 0.82f;
constexpr float blastRadius = 3; // at a scale of 1

// Expects a slice 0.38 thick round its own middle: 0.82 - 0.19 + 0.19 puts its outer side exactly
// at `face`. The back slice is turned round, so its decorated side faces outwards too.
Shape BothSlices(const Shape& front) {
    return front.At(0, 0, face - 0.19f) + front.Turned(0, 180, 0).At(0, 0, 0.19f - face);
}

/// Two crackers, with chocolate and a marshmallow that bulges out between them.
Shape Smore() {
    const Shape hole = Ellipsoid({0.075f, 0.075f, 0.03f}, ginger).Detail(0.6f);
    // A row of four near the top and one near the bottom, which leaves the middle free for the
    // face.
    const Shape holes = (hole.At(-0.9f, 1.25f, 0.19f).Repeated(4, {0.6f, 0, 0})).Repeated(2, {0, -2.5f, 0});
    const Shape cracker =
        RoundedBox({2.6f, 3.2f, 0.38f}, caramel, 0.14f).Diced(0.5f).Blushed(dough, {0, 0, 0.2f}, 2.6f) + holes;
    // The back has no face, so its middle gets two more rows and a score line.
    const Shape backHoles = hole.At(-0.9f, 0.45f, -face).Repeated(4, {0.6f, 0, 0}).Repeated(2, {0, -0.9f, 0}) +
                            RoundedBox({2.4f, 0.06f, 0.05f}, ginger).At(0, 0, -face);
    // Wider than the crackers by about 0.28 on each side, so it bulges out. Dicing comes first,
    // since the lumps and the fade need points to act on.
    const Shape mallow =
        RoundedBox({3.15f, 3.65f, 0.72f}, white, 0.35f).Diced(0.6f).Lumpy(0.14f, 0.8f).Faded(dough, 1.2f, 2.1f);
    // Fills the gap behind the marshmallow, and the turn of 11 degrees pushes its corners out past
    // the crackers.
    const Shape bar = RoundedBox({2.7f, 3.2f, 0.2f}, chocolate, 0.06f).Turned(0, 0, 11).At(0, 0.1f, -0.4f);
    return BothSlices(cracker) + backHoles + mallow.At(0, 0, 0.06f) + bar + Rosy({0.95f, -0.25f, face});
}

Shape Sandwich() {
    const Outline2D loaf = Smoothed(
        SymmetricOutline(
            {{0, 1.85f}, {1.2f, 1.8f}, {1.75f, 1.1f}, {1.3f, 0.6f}, {1.35f, -1}, {1.35f, -1.6f}, {0.7f, -1.6f}}),
        2);
    // The cream slab is smaller but 0.04 thicker than the caramel one, so it stands 0.02 proud and
    // leaves a crust around it.
    const Shape bread = Slab(loaf, 0.34f, caramel, 0.1f) + Slab(loaf, 0.38f, cream, 0.05f).Scaled(0.88f, 0.9f, 1);
    const Shape lettuce =
        Slab(Smoothed(StarOutline(2.15f, 11, 0.8f)), 0.22f, lime, 0.06f).Scaled(0.92f, 1, 1).Lumpy(0.1f, 0.5f);
    // From front to back: bread, the yellow slice at 0.34, the pink one at 0.02, lettuce at -0.3,
    // bread. Turned by 32 degrees, the yellow corners reach past the loaf.
    return BothSlices(bread) + lettuce.At(0, 0.1f, -0.3f) + RoundedBox({3.1f, 3.3f, 0.4f}, pink, 0.2f).At(0, 0, 0.02f) +
           RoundedBox({2.7f, 2.7f, 0.16f}, yellow).Turned(0, 0, 32).At(0, 0, 0.34f) + Rosy({0.9f, -0.25f, face});
}

/// Round its own middle, with the head up.
Shape Hammer(int skin) {
    if (skin == 1)
        return Lathe(Curved({{0, -0.3f}, {0.25f, -0.2f}, {0.68f, 0.6f}, {0.6f, 1.15f}, {0, 1.3f}}), brick)
                   .Banded(pink, 1.05f, 2) +
               Capsule({0, -1.3f, 0}, {0, 0, 0}, 0.13f, cream) + Ball(0.18f, cream).At(0.12f, -1.4f, 0).Mirrored();
    const Shape head = Cylinder(0.62f, 1.5f, white, 0.22f).Detail(1.6f).Faded(biscuit, 0.45f, 1);
    return head.Turned(90, 25, 0).At(0, 0.7f, 0) + Capsule({0, -1.35f, 0}, {0, 1.45f, 0}, 0.1f, wood);
}

void Moves(AnimatorController& moves) {
    using namespace bixelMoves;
    // Only the right hand moves. It is raised by 0.22 of the clip and down by 0.38, about 0.15 and
    // 0.27, and the hammer grows to 1.4 times its size for the blow.
    const Clip smash =
        Clip(0.7f)
            .Move("RightHand", {{0.22f, -0.3f, 2.2f, -0.9f}, {0.38f, -1.6f, -0.3f, 2.6f}, {0.7f, -1.6f, -0.4f, 2.4f}})
            .Turn("RightHand", {{0.22f, -80, 0, 0}, {0.38f, 75, -10, 0}, {0.7f, 70, -10, 0}})
            .Scale("RightHand", {{0.22f, 1, 1, 1}, {0.38f, 1.4f, 1.4f, 1.4f}, {0.7f, 1.3f, 1.3f, 1.3f}})
            .Turn("Torso", {{0.22f, -14, 18, 0}, {0.4f, 22, -18, 0}})
            .With(Scowling());
    moves.Layer(attacking).On("AttackRight", smash).Fade(0.06f);
    const Clip raised = Clip(0.3f)
                            .Keep("RightHand", {-0.7f, 2.5f, -0.3f}, {-55, 0, 12})
                            .BothSides()
                            .Keep("Torso", {}, {-14, 0, 0})
                            .Sway("Torso", {0, 0, 4}, 2);
    const Clip landed = Clip(0.45f)
                            .Keep("RightHand", {-0.8f, -1, 1.8f}, {70, 0, 0})
                            .BothSides()
                            .Scale("Torso", {{0.15f, 1.25f, 0.7f, 1.1f}})
                            .Move("Torso", {{0.15f, 0, -0.6f, 0}});
    // Loops for as long as the slam lasts, until "ExitShiftMove" takes over on the same layer.
    moves.Layer(attacking).On("ShiftMove", Clip(raised).With(Scowling())).Loop();
    moves.Layer(attacking).On("ExitShiftMove", Clip(landed).With(Scowling())).Fade(0.04f);
}

const BixelLook& Look() {
    static const BixelLook look{
        .skins = {{.body = Smore(), .hand = BixelMitt(white, cocoa), .foot = BixelShoe(cocoa, cream), .iris = green},
                  {.name = "Ham",
                   .body = Sandwich(),
                   .hand = BixelMitt(white, green),
                   .foot = BixelShoe(green),
                   .iris = blue}},
        .material = finish::baked,
        .torso = {0, 0.55f, 0},
        .hand = {2.25f, -0.45f, 0.5f},
        .face = {0, 0.28f, face},
        .mouth = {0, -0.45f, face},
        .mouthWidth = 1.05f,
        .frown = 8,
        .crown = {0, 1.8f, 0},
        .moves = Moves,
        .addSkinDisplay = [](SceneObject& root) -> CharacterSkinDisplay& { return root.Add<GrahamSkinDisplay>(); }};
    return look;
}

// `side` is 1 for the right hand and -1 for the left; it mirrors both the offset and the tilt.
MarshHammer& AddHammer(Graham& graham, const BixelRig& rig, SceneObject& hand, float side) {
    MeshRenderer& mesh = rig.AddProp(hand, "Hammer", {0.15f * side, 0.8f, 0.5f}, {Hammer(0), Hammer(1)});
    SceneObject& object = mesh.object;
    object.SetLocalEuler({20, 0, -12 * side});
    auto& hammer = AddDamage<MarshHammer>(object, 7, 0.7f);
    // Rotation is frozen, so knocks can't turn the hammer.
    auto& body = object.Add<RigidBody>(1, Freeze::Rotation);
    // A kinematic body ignores forces, so in the hand the hammer just follows its parent. The pull
    // of 6 downwards acts once it is let go.
    body.SetKinematic(true);
    body.SetConstantForce(Vec3::down * 6);
    hammer.myGraham = graham;
    hammer.mesh = mesh;
    hammer.force = 110;
    hammer.spinSpeed = 1100;
    // The same 0.7 as the damage radius given above; keep them equal.
    hammer.flyingRadius = 0.7f;
    hammer.lyingRadius = 4;
    hammer.usePosition = false;
    hammer.effect.particles = {AddEffect(object, effects::Puff().With(effects::Stars()))};
    hammer.sound = AddSound(object, sounds::Bonk);
    hammer.beacon = object.AddChild("Beacon");
    AddPlayingEffect(*hammer.beacon, effects::Glitter().With(effects::Glow()));
    // Its effect is set to play, so switching the beacon on is enough to show it.
    hammer.beacon->SetActive(false);
    return hammer;
}

} // namespace

void BuildGraham(SceneObject& root) {
    const BixelRig rig = AddBixelRig(root, Look());
    auto& graham = AddBixel<Graham, AIGraham>(root, rig);
    graham.images = AttackPictures("hammer", "hammer-throw", "slam");
    graham.SetMaxHealth(24);
    graham.rbMove->speed = 27;
    // Two fields hold the jump height, and both get the same value here.
    graham.rbMove->jumpHeight = graham.jumpHeight = 30;
    graham.cooldownTimes[Bixel::ATTZERO] = 0.75f;
    graham.cooldownTimes[Bixel::ATTONE] = 0.8f;
    graham.cooldownTimes[Bixel::SHIFT] = 5;

    graham.hammers = {AddHammer(graham, rig, rig.rightHand, 1), AddHammer(graham, rig, rig.leftHand, -1)};
    // The look's addSkinDisplay puts this component on the root, so it has to run before this
    // line.
    auto& display = *root.Get<GrahamSkinDisplay>();
    display.hammers = {graham.hammers[0]->mesh, graham.hammers[1]->mesh};
    display.grahamHammers = finish::baked;
    display.hamHammers = finish::glossy;
    graham.hammerTrigger = AddBlow(root, "Swing", 6, 7.5f);

    // The damage and the effect hang on this one object, so scaling it affects the blast as a
    // whole.
    SceneObject& blast = root.AddChild("Slam", {0, -1.6f, 0});
    graham.nukeTrigger = AddDamage(blast, 8, blastRadius);
    // The ring and dust are scaled by 3 / 10 = 0.3 to go with the radius. The crumbs join after
    // that and keep their own 0.5.
    graham.nuke = AddEffect(blast, effects::ShockRing(dough)
                                       .With(effects::Dust(cream))
                                       .Scaled(blastRadius / 10)
                                       .With(effects::Crumbs().Scaled(0.5f)));
    graham.nukeTime = 0.25f;
    graham.minNuke = 2.5f;
    graham.maxNukeTime = 0.5f;
    graham.swingSound = AddSound(root, sounds::HeavyWhoosh);
    graham.throwSound = AddSound(root, sounds::Throw, {.pitch = 0.8f});
    graham.nukeSound = AddSound(root, sounds::Explosion, {.pitch = 0.7f});
    graham.flip = AddSound(root, sounds::Boing);

    graham.bot->kiteChance = 0.3f;
    // The bot waits longer than the player's cooldowns, above all for the throw: 5 against 0.8.
    graham.bot->extraAttacks = {{.name = "AttackZero", .attackRange = 9, .cooldownTime = 1.9f},
                                {.name = "AttackOne", .attackRange = 40, .cooldownTime = 5},
                                {.name = "ShiftMove", .attackRange = 12, .cooldownTime = 10}};
}

} // namespace tolvenar
