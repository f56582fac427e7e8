/*
 * Builds the chicken, the unicrab and the milk man. Shape functions draw the parts, a moves
 * function animates them by name, and the Build function joins the two on top of AddCreature and
 * AddCreatureFigure. Part names are the link, so a part renamed in a Build function has to be
 * renamed in the clips too; a pair added as "Leg" answers to "RightLeg" and "LeftLeg". Chicken and
 * crab also get an attack, the milk man gets none.
 */
#include "content/creatures/CreatureRecipe.h"
#include "content/creatures/Creatures.h"
#include "game/Layers.h"
#include "game/bots/creatures/ChickenAI.h"
#include "game/bots/creatures/MilkMan.h"
#include "game/bots/creatures/Unicrab.h"
#include "game/characters/StaticStrings.h"

namespace tolvenar {
namespace {

using namespace palette;

// The chicken

Shape HenBody() {
    const Shape tail = Ellipsoid({0.25f, 1, 0.45f}, white).At(0, 0.8f, 0);
    // One upright feather, plus one leaning by 32 degrees and its mirror image, make a tail of
    // three.
    return Ellipsoid({1.45f, 1.3f, 1.7f}, white).Faded(cream, 0.3f, -1.3f) +
           (tail + tail.Turned(0, 0, 32).Mirrored()).Turned(-40, 0, 0).At(0, 0.4f, -1.3f);
}

Shape HenHead() {
    const Shape comb = Ellipsoid({0.16f, 0.45f, 0.28f}, red).At(0, 1.05f, 0);
    const Shape beak = Cone(0.34f, 0.8f, orange).Turned(95, 0, 0).At(0, 1, 1.1f) +
                       Ellipsoid({0.16f, 0.32f, 0.16f}, red).At(0.1f, 0.5f, 0.85f).Mirrored();
    return Capsule(0.85f, 2.4f, white).At(0, 0.8f, 0) + beak +
           (comb + comb.Turned(28, 0, 0) + comb.Turned(-28, 0, 0)).At(0, 1.1f, 0);
}

void ChickenMoves(AnimatorController& moves) {
    moves.Rest(Clip(1.4f).Sway("Head", {0, 25, 0}).Pulse("Body", {0.02f, 0.03f, 0.02f}));
    // BothSides(0.5f) sets the left leg half a cycle off the right, which gives a step. The wings
    // sit in a clip of their own so that they beat together and not in turn.
    moves.While("moving", Clip(0.3f)
                              .Sway("RightLeg", {50, 0, 0})
                              .BothSides(0.5f)
                              .With(Clip().Keep("RightWing", {}, {0, 0, 35}).Sway("RightWing", {0, 0, 30}).BothSides())
                              .Bob("Body", {0, 0.15f, 0}, 2)
                              .Bob("Head", {0, 0, 0.25f}));
    // Draws back until 0.25, then jabs 1 forward at 0.55 of the clip. The strike hangs on the
    // head, so the lunge carries it along.
    moves
        .On("peck", Clip(0.5f)
                        .Turn("Body", {{0.25f, -20, 0, 0}, {0.55f, 40, 0, 0}})
                        .Move("Body", {{0.25f, 0, 0.4f, -0.3f}, {0.55f, 0, 0, 1}})
                        .With(Clip().Keep("RightWing", {}, {0, 0, 75}).BothSides()))
        .Fade(0.05f);
    // BothSides comes before the body's keys, so it copies just the leg.
    const Clip feetUp = Clip(0.5f)
                            .Move("RightLeg", {{1, 0, 0.9f, 0}})
                            .Turn("RightLeg", {{1, -170, 0, -12}})
                            .BothSides()
                            .Move("Body", {{0.4f, 0, 1, 0}, {1, 0, -0.9f, 0}})
                            .Turn("Body", {{1, -115, 0, 0}})
                            .Hide("Eyes")
                            .Show("Crosses");
    // Lies on a layer over the walk and the peck, and keeps its last pose until "live".
    moves.Layer(1).On("die", feetUp).Hold().Until("live");
    AddFlinch(moves.Layer(2), "Body");
}

// The crab

Shape CrabShell() {
    const Shape stalks = Capsule({0.8f, 0.6f, 1.2f}, {0.9f, 1.7f, 1.4f}, 0.18f, coral).Mirrored();
    const Shape spots = Ellipsoid({0.35f, 0.12f, 0.35f}, cream).Turned(0, 0, -18).At(1.4f, 1.08f, -0.4f).Mirrored();
    return Ellipsoid({2.6f, 1.35f, 2}, red).Faded(coral, 1.2f, -0.2f).Banded(cream, -2, -0.5f) + stalks + spots +
           Smile(1.2f).At(0, 0.15f, 1.98f) + Cheeks(0.3f, 1.2f, pink).At(0, 0.25f, 1.72f);
}

Shape Claw() {
    const Shape finger = Tube({{0, 0, 0}, {0, 0.45f, 0.8f}, {0, 0.15f, 1.7f}}, {0.75f, 0.55f, 0.08f}, red);
    // The lower finger is the upper one flipped by the negative scale, and slightly smaller.
    return Tube({{}, {0.9f, 0.1f, 0.4f}, {1, 0.5f, 1.2f}}, 0.28f, coral) +
           (finger + finger.Scaled(0.8f, -0.9f, 0.85f)).Faded(cream, 1, 1.9f, Vec3::forward).At(1, 0.7f, 1.7f);
}

void CrabMoves(AnimatorController& moves) {
    moves.Rest(Clip(1.6f).Sway("RightClaw", {8, 0, 0}).BothSides(0.5f).Bob("Body", {0, 0.08f, 0}));
    // Needs both bools. "moving" comes from the figure's Gait, so a crab that is set to walk but
    // stuck against something stays in its rest pose.
    moves
        .While("walk", Clip(0.3f)
                           .Sway("RightLegs", {0, 16, 9})
                           .Sway("RightClaw", {10, 0, 0})
                           .BothSides(0.5f)
                           .Sway("Body", {0, 0, 5}))
        .And("moving");
    moves.On("pinch", Clip(0.6f)
                          .Turn("RightClaw", {{0.3f, -45, 25, 0}, {0.6f, 5, -40, 0}})
                          .BothSides()
                          .Move("Body", {{0.3f, 0, 0.3f, -0.3f}, {0.6f, 0, 0, 1}}));
    moves.Layer(1)
        .On("die", Clip(0.6f)
                       .Turn("RightLegs", {{1, 0, 0, 38}})
                       .Turn("RightClaw", {{1, 15, 50, 0}})
                       .BothSides()
                       .Move("Body", {{0.35f, 0, 1.2f, 0}, {1, 0, -0.8f, 0}})
                       .Hide("Eyes")
                       .Show("Crosses"))
        .Hold();
    AddFlinch(moves.Layer(2), "Body");
}

// The milk man

Shape Tumbler() {
    // The profile climbs the outside to the rim at 3.5, then drops inside to 3.2 and closes there,
    // so the milk stands 0.3 below the rim. The bands overshoot top and bottom so that the edges
    // are tinted throughout.
    const Shape milk =
        Lathe({{0, 0}, {1.05f, 0}, {1.15f, 0.2f}, {1.45f, 3.5f}, {1.3f, 3.5f}, {1.28f, 3.2f}, {0, 3.2f}}, white)
            .Banded(ice, 3, 3.6f)
            .Banded(ice, -0.1f, 0.3f);
    const Shape straw =
        Tube({{0.5f, 3, -0.3f}, {0.7f, 4.3f, -0.4f}, {1.5f, 4.8f, -0.4f}}, 0.16f, white).Swirled(red, 0.25f);
    return milk + straw + Eyes(0.36f, 0.5f, blue).At(0, 2.35f, 1.22f) +
           Brows(0.34f, 0.52f, coal, -28).At(0, 2.9f, 1.36f);
}

void MilkManMoves(AnimatorController& moves) {
    // Plays whether or not he gets along. The feet are left out, as BuildMilkMan hands them to the
    // component.
    moves.Rest(
        Clip(0.33f).Sway("RightArm", {0, 0, 22}).BothSides(0.5f).Bob("Body", {0, 0.12f, 0}).Sway("Body", {0, 0, 5}));
}

} // namespace

void BuildChicken(SceneObject& root) {
    auto& chicken = AddCreature<ChickenAI>(
        root,
        {.health = 10, .speed = 27, .santaSide = true, .dieEffect = effects::Feathers(), .dieSound = &sounds::Squeak});
    SceneObject& figure = AddCreatureFigure(chicken);
    const Shape toe = Capsule({0, -1.1f, 0}, {0, -1.1f, 0.6f}, 0.11f, orange);
    // A hip at 1.2, less 1.1 for the shin and 0.11 for the toe's thickness, puts the feet on the
    // ground.
    AddPartPair(figure, "Leg", {0.55f, 1.2f, 0},
                Capsule({}, {0, -1.1f, 0}, 0.12f, orange) + toe + toe.Turned(0, 40, 0).Mirrored());
    SceneObject& body = AddPart(figure, "Body", {0, 2.1f, 0}, HenBody());
    AddPartPair(body, "Wing", {1.3f, 0.6f, 0}, Ellipsoid({0.25f, 0.75f, 1.05f}, cream).At(0.15f, -0.55f, -0.1f));
    SceneObject& head = AddPart(body, "Head", {0, 0.7f, 0.8f}, HenHead());
    AddPart(head, "Eyes", {0, 1.42f, 0.68f},
            Eyes(0.24f, 0.38f, orange) + Brows(0.26f, 0.38f, ink, 32).At(0, 0.28f, 0.1f));
    // At scale 0 until the death clip hides the eyes and shows these, a little in front of them.
    AddPart(head, "Crosses", {0, 1.42f, 0.76f}, CrossedEyes(0.24f, 0.38f)).SetLocalScale(0);
    Animate(figure, ChickenMoves);

    // It stops about 3 from an enemy, the default reach, well inside the range of 4.5. At rest the
    // strike ends 0.8 + 1.5 + 1.6 = 3.9 ahead of the middle, and the jab adds about 1.
    chicken.basicAttack = {.name = "Peck",
                           .attackRange = 4.5f,
                           .disableMovement = true,
                           .isMelee = true,
                           .damageToActivate = {AddStrike(head, {0, 0.6f, 1.5f}, 2, 1.6f)},
                           .cooldownTime = 1,
                           .animationTrigger = "peck",
                           .animationTime = 0.4f,
                           .sound = AddSound(root, sounds::Cluck)};
    chicken.colliders = root.GetAll<Collider>();
}

void BuildUnicrab(SceneObject& root) {
    // The height is twice the radius, so the capsule comes out as a ball.
    auto& crab = AddCreature<Unicrab>(root, {.height = 4.4f,
                                             .radius = 2.2f,
                                             .health = 25,
                                             .speed = 14,
                                             .reach = 5,
                                             .dieEffect = effects::Stars(),
                                             .dieSound = &sounds::Crumble});
    SceneObject& figure = AddCreatureFigure(crab);
    SceneObject& body = AddPart(figure, "Body", {0, 1.9f, 0}, CrabShell(), finish::satin);
    // The legs hang at 1.9 - 0.4 = 1.5 above the ground and drop by 1.45, so the tips just touch
    // it.
    const Shape leg = Tube({{}, {1.2f, 0.2f, 0}, {1.9f, -1.45f, 0}}, {0.26f, 0.24f, 0.06f}, coral);
    AddPartPair(body, "Legs", {1.8f, -0.4f, -0.4f},
                leg + leg.Turned(0, 32, 0).At(0, 0, -0.4f) + leg.Turned(0, -25, 0).At(0, 0, 0.4f));
    AddPartPair(body, "Claw", {1.9f, 0, 1}, Claw(), finish::satin);
    AddPart(body, "Eyes", {0, 1.9f, 1.6f},
            Ball(0.42f, white).At(0.9f, 0, -0.2f).Mirrored() + Eyes(0.38f, 0.9f, purple).At(0, 0, 0.08f));
    AddPart(body, "Crosses", {0, 1.9f, 1.6f}, CrossedEyes(0.36f, 0.9f)).SetLocalScale(0);
    const Shape horn = Cone(0.55f, 3, white).Swirled(lilac, 0.4f).Glowing(0.4f).At(0, 1.4f, 0).Turned(14, 0, 0);
    // Kept out of CrabShell so that the component can hold it by itself as `craboli`; as a child
    // of the body it still follows the moves.
    crab.craboli = AddModel(body.AddChild("Horn", {0, 1.2f, 0.3f}), horn, finish::glossy);
    Animate(figure, CrabMoves);

    // The pinch lunges 1 forward, which takes the strike's far edge from 3.4 + 2.4 = 5.8 to 6.8,
    // just past the range of 6.5.
    crab.basicAttack = {.name = "Pinch",
                        .attackRange = 6.5f,
                        .disableMovement = true,
                        .isMelee = true,
                        .damageToActivate = {AddStrike(body, {0, 0.3f, 3.4f}, 3, 2.4f)},
                        .cooldownTime = 1.5f,
                        .animationTrigger = "pinch",
                        .animationTime = 0.6f,
                        .sound = AddSound(root, sounds::Ratchet)};
    crab.cols = root.GetAll<Collider>();
}

void BuildMilkMan(SceneObject& root) {
    auto& milkMan = AddCreature<MilkMan>(root, {.height = 4.4f, .radius = 1.4f, .speed = 16});
    // Replaces the helper tag that AddCreature has set, so it has to come after it; the layer
    // stays that of a Bixel helper.
    root.tag = StaticStrings::Bixel;
    milkMan.kiteChance = 1; // he runs about whoever he has noticed, never at them
    milkMan.ui->SetActive(false);
    milkMan.scream = AddSound(root, sounds::Scream, {.volume = 0.25f, .pitch = 1.3f});

    SceneObject& figure = AddCreatureFigure(milkMan);
    AddPartPair(figure, "Foot", {0.6f, 0.3f, 0}, Ellipsoid({0.42f, 0.3f, 0.65f}, blue).At(0, 0, 0.2f));
    SceneObject& body = AddPart(figure, "Body", {0, 0.8f, 0}, Tumbler(), finish::glossy);
    AddPartPair(body, "Arm", {1.3f, 1.7f, 0},
                Tube({{}, {0.6f, 0.3f, 0}, {0.8f, 1.1f, 0.1f}}, 0.12f, ice) + Ball(0.32f, white).At(0.8f, 1.3f, 0.1f));
    milkMan.mouth = AddPart(body, "Mouth", {0, 1.15f, 1.28f}, Gasp(1).Scaled(1.3f, 0.7f, 1));
    // Looked up by the names that AddPartPair makes from "Foot", so the pair must be there first.
    milkMan.leftFoot = figure.Find("LeftFoot");
    milkMan.rightFoot = figure.Find("RightFoot");
    Decorate(figure, MilkManMoves);
}

} // namespace tolvenar
