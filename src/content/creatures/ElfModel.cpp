/*
 * Builds the elf figure from an ElfLook, which supplies colours, hat, back and extra moves.
 * AddElfModel hangs legs and body on the figure, head and arms on the body, and returns the parts
 * that a recipe may want to hold on to. Ear and shoe also serve alone: Stelf wears both at 2.9
 * times their size.
 */
#include "content/creatures/ElfModel.h"

#include "content/creatures/CreatureRecipe.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr float hipHeight = 1.4f, armLength = 1.3f;

Shape Tunic(const ElfLook& look) {
    const Shape collar = Slab(StarOutline(1.05f, 7, 0.6f), 0.16f, look.trim).Turned(90, 0, 0).At(0, 1.5f, 0);
    // `back` is measured from the ground, while the tunic's origin is the hip, so it is lowered by
    // `hipHeight` to fit.
    return Lathe({{0, -0.2f}, {1.05f, -0.25f}, {0.78f, 0.45f}, {0.72f, 1.2f}, {0, 1.7f}}, look.tunic)
               .Banded(coal, 0.3f, 0.6f) +
           RoundedBox({0.48f, 0.4f, 0.16f}, gold).At(0, 0.45f, 0.78f) + collar + look.back.At(0, -hipHeight, 0);
}

void ElfMoves(AnimatorController& moves) {
    moves.Rest(Clip(1.6f).Bob("Body", {0, 0.06f, 0}).Sway("Head", {0, 0, 6}));
    // Arms swing against the legs, hence the opposite signs. The clip turns the shoulders and
    // leaves "RightArm" and "LeftArm" alone, so a look's own moves can use the arms while the elf
    // walks.
    moves
        .While("walking", Clip(0.42f)
                              .Sway("RightLeg", {45, 0, 0})
                              .Sway("RightShoulder", {-22, 0, 0})
                              .BothSides(0.5f)
                              .Keep("Body", {0, 0.12f, 0}, {8, 0, 0})
                              .Bob("Body", {0, 0.14f, 0}, 2)
                              .Sway("Head", {0, 0, 7}))
        .And("moving");
    AddFlinch(moves.Layer(2), "Body");
}

} // namespace

Shape ElfCap(Color color, Color brim) {
    return Tube({{0, 0, 0}, {0, 0.9f, -0.15f}, {0, 1.6f, -0.7f}, {0, 1.45f, -1.5f}}, {1, 0.65f, 0.32f, 0.1f}, color)
               .Cut(0, 4) +
           Torus(1, 0.2f, brim) + Ball(0.26f, gold).Glowing(0.3f).At(0, 1.25f, -1.65f);
}

// Drawn for the right side; callers move it into place and then mirror it for the left.
Shape ElfEar() {
    return Tube({{0, 0, 0}, {0.45f, 0.15f, -0.1f}, {1, 0.6f, -0.25f}}, {0.3f, 0.3f, 0.04f}, skin)
        .Faded(blush, 0.4f, 1.2f, Vec3::right)
        .Scaled(1, 1, 0.55f);
}

Shape ElfShoe(Color color) {
    return Tube({{0, 0.3f, -0.1f}, {0, 0.26f, 0.5f}, {0, 0.4f, 0.95f}, {0, 0.72f, 0.95f}}, {0.32f, 0.28f, 0.13f, 0.05f},
                color) +
           Ball(0.12f, gold).At(0, 0.76f, 0.86f);
}

Shape ElfHead(const ElfLook& look) {
    const Shape face = Eyes(0.28f, 0.42f, green).At(0, 1.05f, 0.92f) +
                       Brows(0.3f, 0.42f, ginger, look.frown).At(0, 1.42f, 1) + Grin(0.75f).At(0, 0.58f, 0.96f) +
                       Cone(0.16f, 0.5f, blush).Turned(80, 0, 0).At(0, 0.8f, 1.25f);
    return Ellipsoid({1.15f, 1, 1.05f}, skin).At(0, 0.95f, 0) + face + ElfEar().At(1, 0.9f, 0).Mirrored() +
           look.hat.Turned(-14, 0, 0).At(0, 1.55f, -0.15f);
}

ElfModel AddElfModel(SceneObject& figure, const ElfLook& look) {
    // The shoe's sole lies about at its origin, so moving it down by `hipHeight` stands the elf on
    // the ground.
    const Shape leg = Lathe({{0.2f, -1.1f}, {0.24f, 0}}, white).Striped(look.trim, 0.22f) +
                      ElfShoe(look.tunic * 0.8f).At(0, -hipHeight, 0);
    AddPartPair(figure, "Leg", {0.42f, hipHeight, 0}, leg.Detail(0.7f));
    SceneObject& body = AddPart(figure, "Body", {0, hipHeight, 0}, Tunic(look));
    SceneObject& head = AddPart(body, "Head", {0, 1.5f, 0}, ElfHead(look), finish::satin);

    const Shape arm =
        Capsule({}, {0, 0.3f - armLength, 0}, 0.23f, look.tunic) + Ball(0.33f, white).At(0, -armLength, 0);
    SceneObject& right = AddPart(body.AddChild("RightShoulder", {0.95f, 1.2f, 0}), "RightArm", {}, arm);
    SceneObject& left = AddPart(body.AddChild("LeftShoulder", {-0.95f, 1.2f, 0}), "LeftArm", {}, arm);
    Animate(figure, ElfMoves, look.moves);
    // The hands are empty points in the middle of the gloves, 1.3 below the shoulder, and follow
    // the arms.
    const Vec3 hand = Vec3::down * armLength;
    return {body, head, right, left, right.AddChild("RightHand", hand), left.AddChild("LeftHand", hand)};
}

} // namespace tolvenar
