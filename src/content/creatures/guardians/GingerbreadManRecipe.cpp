/*
 * Builds a gingerbread man who plucks a gumdrop button from his chest and throws it. Flavours,
 * button names and "shoot" clips are tied together by index, which the parts and the animation
 * both rely on. The thrown drop is a template of its own that holds all the flavours, switched
 * off, for a randomizer to choose from.
 */
#include "content/creatures/guardians/GuardianKit.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "game/bots/creatures/guardians/GingerbreadMan.h"
#include "game/world/secrets/Keys.h"

namespace tolvenar {
namespace {

using namespace palette;

// The recipe is 14 units tall; each man shrinks to a size of his own.
constexpr float thickness = 0.6f;
// Runs parallel to the button names: entry 0 is the colour of "Button0", and so on. A new flavour
// needs a name too, and the loop in BuildGingerbreadMan counts to 3.
constexpr Color flavours[] = {red, green, purple};
constexpr const char* buttons[] = {"Button0", "Button1", "Button2"};

// Hangs down from its joint at the origin. The icing keeps its distance from the far end: a leg of
// 3.2 is banded from -3 to -2.55.
Shape Limb(float length) {
    return Capsule({}, {0, -length, 0}, 1.3f, ginger).Banded(white, 0.2f - length, 0.65f - length).Scaled(1, 1, 0.8f);
}

Shape Head() {
    const Shape icing =
        Tube({{-1.6f, 1.9f, 0.85f}, {-0.8f, 2.3f, 0.85f}, {0, 1.9f, 1.2f}, {0.8f, 2.3f, 0.85f}, {1.6f, 1.9f, 0.85f}},
             0.2f, white);
    return Ellipsoid({3, 2.8f, 2.8f * thickness}, ginger) + icing + Eyes(0.65f, 1.05f).At(0, 0.4f, 1.45f) +
           Cheeks(0.42f, 1.8f, rose).At(0, -0.6f, 1.3f) + Smile(2, white).At(0, -1, 1.6f);
}

// Walking needs both "walking" and "moving". Arm and leg of one side swing against each other, the
// left side runs half a cycle behind, and the body bobs twice, once a step. In "shoot0" the hand
// is at the chest at 0.18 of the clip, just as "Button0" shrinks away between 0.15 and 0.2; the
// arm comes down by 0.66, and the button stays gone until 0.9.
void Moves(AnimatorController& moves) {
    moves.Rest(Clip(1.2f).Sway("RightArm", {0, 0, 12}).BothSides().Sway("Head", {0, 0, 6}));
    moves
        .While("walking", Clip(0.36f)
                              .Sway("RightLeg", {45, 0, 0})
                              .Sway("RightArm", {-40, 0, 0})
                              .BothSides(0.5f)
                              .Sway("Body", {0, 0, 7})
                              .Bob("Body", {0, 0.4f, 0}, 2))
        .And("moving");
    // He picks one of his own buttons, and throws that.
    for (int i = 0; const char* button : buttons)
        moves.On(fmt::format("shoot{}", i++),
                 Clip(1.6f)
                     .Turn("RightArm", {{0.18f, -70, -70, 0}, {0.5f, -190, 0, 0}, {0.66f, -60, 0, 0}})
                     .Turn("Body", {{0.5f, -16, 20, 0}, {0.66f, 20, -15, 0}})
                     .Scale(button, {{0.15f, 1, 1, 1}, {0.2f, 0, 0, 0}, {0.9f, 0, 0, 0}}));
    AddFlinch(moves.Layer(1), "Body");
}

void BuildThrownDrop(SceneObject& root) {
    // The shell gets an empty shape, because the drops added to its model below are what is seen.
    auto [drop, model] =
        AddShell(root, {}, 2, 3.5f, effects::Crumbs(rose).With(effects::Sparkle(white)), sounds::Throw, sounds::Splat);
    drop.type = WarBomb::Type::None;
    root.Add<RigidBody>(0.55f);
    auto& flavour = model.Add<GumDropRandomizer>();
    // A drop is 1.6 * 0.8 = 1.28 tall and stands on its base, so lowering it by 0.6 roughly
    // centres it on the shell.
    for (const Color color : flavours)
        flavour.gumDrop.Add(AddPart(model, "Drop", {0, -0.6f, 0}, GumDropShape(color).Scaled(0.8f), finish::glossy));
    // With all of them off, the drop shows nothing until one is switched on.
    SetAllActive(flavour.gumDrop, false);
}

} // namespace

// The profile starts and ends on the axis, which closes the drop. Its flat side lies at height 0
// and its top at 1.6.
Shape GumDropShape(Color color) {
    return Lathe(Curved({{0, 0}, {1, 0.1f}, {0.9f, 0.8f}, {0.55f, 1.45f}, {0, 1.6f}}, 2), color)
        .Mottled(Lerp(color, white, 0.4f), 0.3f)
        .Glowing(0.25f);
}

void BuildGingerbreadMan(SceneObject& root) {
    auto& man = AddCreature<GingerbreadMan>(root, {.height = 14,
                                                   .radius = 3.4f,
                                                   .health = 12,
                                                   .speed = 24,
                                                   .reach = 14,
                                                   .senseRadius = 70,
                                                   .dieEffect = effects::Crumbs(ginger).Scaled(1.5f),
                                                   .dieSound = &sounds::Crumble});
    man.ui->SetLocalScale(1.5f);

    SceneObject& figure = AddCreatureFigure(man);
    figure.Get<BlobShadow>()->radius = 1.8f;
    // The legs hang on the figure and not on the body, so they don't sway and bob with it. A hip
    // at 4.4 suits a leg of 3.2 with a rounded end of 1.3, which just reaches the ground.
    AddPartPair(figure, "Leg", {1.3f, 4.4f, 0}, Limb(3.2f).Turned(0, 0, 12), finish::baked);
    const Shape bow = Cone(0.7f, 1.2f, red).Turned(0, 0, 90).At(0.6f, 4.3f, 1.3f).Mirrored();
    SceneObject& body = AddPart(figure, "Body", {0, 4, 0},
                                Ellipsoid({2.7f, 3.1f, 2.7f * thickness}, ginger).At(0, 2.2f, 0) + bow, finish::baked);
    // The 62 degrees are part of the shape, so an unturned arm bone already means an arm held out
    // to the side.
    AddPartPair(body, "Arm", {1.9f, 3.7f, 0}, Limb(3).Turned(0, 0, 62), finish::baked);
    // 4 for the body, 7.2 for the neck and 2.8 for half the head add up to the 14 given as height.
    AddPart(body, "Head", {0, 7.2f, 0}, Head());
    // Buttons sit at 3.2, 2.05 and 0.9, from top to bottom. Adding them in index order keeps
    // gumDrop in line with the "shoot" clips.
    for (int i = 0; i < 3; ++i)
        man.gumDrop.Add(AddPart(body, buttons[i], {0, 3.2f - 1.15f * static_cast<float>(i), 1.35f},
                                GumDropShape(flavours[i]).Scaled(0.5f).Turned(90, 0, 0), finish::glossy));
    Animate(figure, Moves);
    AddEntrance(figure, {0, 6, 0}, effects::Puff(cream).With(effects::Sparkle()).Scaled(3), sounds::Yippee, 1.3f);

    // Gathers the figure, the display and both sensing objects, so it has to wait until the figure
    // exists.
    man.meshes = {figure, man.ui, root.Find("Senses"), root.Find("Reach")};
    man.colliders = root.GetAll<Collider>();
    man.shootPos = root.AddChild("Hand", {1.5f, 5, 3});
    man.gumDropPool = Template("ThrownGumDrop", BuildThrownDrop);
    man.basicAttack = {.name = "Gumdrop",
                       .attackRange = 36,
                       .cooldownTime = 3.5f,
                       .sound = AddSound(root, sounds::Giggle, {.pitch = 1.5f})};
}

} // namespace tolvenar
