/*
 * Assembles swung, beaten and cranked items from shapes composed in code. An item's build function
 * draws its shapes, passes them to AddItem, which gives back the item and a model object, and then
 * hangs parts, hand spots and damage triggers below it and stores them in the item's fields.
 * WireSlice does the wiring shared by the two items that play a "Slice" clip. The templates at the
 * end pair names with build functions. The jack is the exception: it has no AddItem call, and its
 * recipe travels inside the box item.
 */
#include "content/items/ItemParts.h"
#include "content/items/Items.h"
#include "game/items/weapons/JackInTheBox.h"
#include "game/items/weapons/MeleeTools.h"

namespace tolvenar {
namespace {

using namespace palette;
using namespace itemParts;

/// Returns the part that `moves` swings, which is called "Tool".
SceneObject& WireSlice(SlicingTool& tool, SceneObject& model, const Shape& shape, AnimatorRecipe moves) {
    // "Tool" is also the name the callers' clips use to find this part, so renaming it here means
    // changing their Turn and Move calls too.
    SceneObject& part = AddPart(model, "Tool", {}, shape, finish::satin);
    tool.flourish = Decorate(model, moves);
    tool.botUsable = true;
    return part;
}

void BuildHockeyStick(SceneObject& root) {
    // The two ends of the shaft. The blade is set at heel, and both hand spots are taken along the
    // same line, so moving an end carries them along. The left hand, at 0.05 of the way, comes to
    // {0.68, 0.805, 1.36}.
    constexpr Vec3 top{0.6f, 0.9f, 1.2f}, heel{2.2f, -1, 4.4f};
    const Shape blade = Slab(Smoothed({{0.4f, -0.4f}, {0.3f, 0.5f}, {-2.2f, 0.4f}, {-2.2f, -0.4f}}), 0.24f, blue)
                            .Striped(white, 0.4f, Vec3::right);
    const Shape stick =
        Capsule(top, heel, 0.19f, paleWood).Banded(red, 0, 2.1f, Vec3::forward) + blade.Turned(0, 25, 0).At(heel);
    // A shape that gets an object of its own through AddPart is passed as .parts, while one that
    // stays still on the model is passed as .shape. Here the whole stick moves, so there is no
    // .shape.
    auto [hockey, model] =
        AddItem<HockeyStick>(root, {.parts = stick, .sound = &sounds::HeavyWhoosh, .halo = sky, .tilt = {35, 0, 0}});
    SceneObject& tool = WireSlice(hockey, model, stick, [](AnimatorController& moves) {
        // A key holds its place in the clip and then three angles. The stick is drawn back to a
        // yaw of 55 and swept through to -80, a turn of 135 degrees.
        moves.On("Slice", Clip(0.5f).Turn("Tool", {{0.2f, -20, 55, 0}, {0.55f, -14, -80, 0}})).Fade(0.04f);
    });
    hockey.lSpot = tool.AddChild("Left", Lerp(top, heel, 0.05f));
    hockey.rSpot = tool.AddChild("Right", Lerp(top, heel, 0.35f));
    // This hangs on the model and not on the tool, so the damage area stays in front of the holder
    // while the stick turns.
    hockey.trigger = AddDamage(model.AddChild("Sweep", {0, 0.5f, 3.5f}), 5, 4);
    hockey.cooldown = 0.6f;
}

void BuildLightSword(SceneObject& root) {
    const Shape hilt = Cylinder(0.27f, 1.3f, pine).Striped(coal, 0.22f) +
                       Cone(0.3f, 0.45f, silver, 0.48f).At(0, 0.8f, 0) +
                       Tube({{0, -0.6f, 0}, {0.15f, -1, 0}, {0.5f, -1.1f, 0}}, 0.08f, pine);
    const Shape light =
        Lathe(Curved({{0.25f, 1}, {0.42f, 1.8f}, {0.3f, 3.8f}, {0, 5.2f}}), lime).Faded(white, 4.5f, 0).Glowing();
    auto [sword, model] =
        AddItem<LightSword>(root, {.parts = hilt + light, .sound = &sounds::Zap, .halo = lime, .tilt = {0, 0, 35}});
    SceneObject& tool = WireSlice(sword, model, hilt + light, [](AnimatorController& moves) {
        moves
            .On("Slice",
                Clip(0.6f)
                    .Turn("Tool", {{0.15f, 10, 0, -70}, {0.35f, 60, 0, 0}, {0.55f, 25, 0, 80}, {0.75f, 55, 0, 0}})
                    .Move("Tool", {{0.5f, -1.6f, 0.6f, 0.6f}}))
            .Fade(0.04f);
    });
    // The right hand holds the tool itself. Its origin lies inside the hilt, as the light begins
    // at y = 1 and the tail below at -0.6, so shifting the shapes along y would shift the grip.
    sword.rSpot = tool;
    // A child of the tool, so the sparks follow the blade, unlike the "Sweep" trigger two lines
    // on, which stays with the model.
    sword.saber = AddEffect(tool.AddChild("Sparks", {0, 3, 0}), effects::Electricity(lime).Scaled(0.4f));
    sword.unsheath = AddSound(root, sounds::Laser);
    sword.trigger = AddDamage(model.AddChild("Sweep", {-1, 2, 2}), 7, 4.2f);
    sword.sliceRoute = 4;
    sword.cooldown = 0.65f;
}

// The head is centred at y = 2.8, and BuildDrumSticks puts its damage triggers at that same
// height, so the two must change together.
Shape DrumStick(Color color) {
    return Tube({{0, -0.5f, 0}, {0, 2.6f, 0}}, {0.19f, 0.12f}, paleWood).Banded(color, -0.2f, 0.7f) +
           Ball(0.5f, color).Banded(white, -0.1f, 0.1f).At(0, 2.8f, 0);
}

void BuildDrumSticks(SceneObject& root) {
    constexpr Vec3 right{1.3f, 0, 1.5f}, left = right.WithX(-right.x);
    auto [sticks, model] = AddItem<DrumSticks>(
        root,
        {.parts = DrumStick(red).At(right) + DrumStick(blue).At(left), .sound = &sounds::Whoosh, .tilt = {0, 0, 20}});
    // One object serves as both the stick and the hand's spot, so the hand goes wherever the stick
    // is moved. The left side is wired the same way.
    sticks.rSpot = sticks.rightStick = AddPart(model, "RightStick", right, DrumStick(red), finish::satin);
    sticks.lSpot = sticks.leftStick = AddPart(model, "LeftStick", left, DrumStick(blue), finish::satin);
    // The two triggers are children of their own sticks, so the damage travels with the heads and
    // either stick can hit by itself.
    sticks.rightDamage = AddDamage(sticks.rightStick->AddChild("Head", {0, 2.8f, 0}), 3, 2.4f);
    sticks.leftDamage = AddDamage(sticks.leftStick->AddChild("Head", {0, 2.8f, 0}), 3, 2.4f);
    sticks.botUsable = true;
}

void BuildPaddle(SceneObject& root) {
    constexpr Vec3 face{0, 1.7f, 0.55f};
    // The teal disc runs from -0.15 to 0.15 and the wooden one from -0.12 to 0.12, so the teal
    // stands out on both sides instead of being buried.
    const Shape bat = (Pipe(1.1f, -0.12f, 0.12f, paleWood) + Pipe(0.92f, -0.15f, 0.15f, teal) +
                       Slab(StarOutline(0.65f), 0.36f, yellow, 0))
                          .At(face.WithZ(0)) +
                      RoundedBox({0.42f, 1.6f, 0.28f}, wood).At(0, 0.1f, 0);
    const Shape ball = Ball(0.45f, red);
    auto [paddle, model] = AddItem<Paddle>(
        root, {.shape = bat, .parts = ball.At(face), .sound = &sounds::Boing, .halo = teal, .tilt = {0, 0, 25}});
    paddle.rSpot = model;
    // Start and end markers for the ball. The start is its resting place, and the end lies 13.45
    // further forward and 1.6 to the side.
    paddle.ballStart = model.AddChild("BallStart", face);
    paddle.ballEnd = model.AddChild("BallEnd", {-1.6f, 0.3f, 14});
    // The damage sits on the ball and not on the bat, so it moves with the ball.
    paddle.ball = AddDamage(AddPart(model, "Ball", face, ball, finish::glossy), 4, 1.6f);
    paddle.elastic = AddLine(model, effects::Band(cream, 0.1f));
    // The ends set next are in the model's own coordinates. Read as world positions, they would
    // leave the elastic near the world's origin instead of on the paddle.
    paddle.elastic->worldSpace = false;
    paddle.elastic->SetEnds(face.WithZ(0), face);
    paddle.cooldown = 0.52f;
    paddle.botUsable = true;
}

/// It reaches along -x, and down to where Bixels stand.
SceneObject& AddJackArm(Jack& jack, float yaw) {
    // The sleeve ends here and the hand is attached here. The slap trigger sits at 0.8 of the way,
    // {-7.2, -3.6, 0}, so it follows when palm is changed.
    constexpr Vec3 palm{-9, -4.5f, 0};
    const Shape fingers = Capsule({-0.8f, -0.9f, 0}, {-2.3f, -1, 0}, 0.45f, white).Repeated(3, {0, 0.9f, 0});
    const Shape sleeve = Tube({{0, 0, 0}, {-4, -0.5f, 0}, palm}, 0.4f, yellow).Swirled(purple, 0.8f, 0);
    SceneObject& arm =
        AddPart(jack.object, "Arm", {0, 1.5f, 0}, sleeve + (Ellipsoid({1.5f, 1.5f, 0.7f}, white) + fingers).At(palm));
    arm.SetLocalRotation(Quat::Yaw(yaw));
    jack.damages.Add(AddDamage(arm.AddChild("Slap", palm * 0.8f), 12, 5.5f));
    return arm;
}

void BuildJack(SceneObject& root) {
    const Shape face = Eyes(0.4f, 0.55f, blue).At(0, 0.3f, 1.3f) + Grin(1.2f).At(0, -0.55f, 1.35f) +
                       Ball(0.35f, red).At(0, -0.15f, 1.55f);
    const Shape head = Ball(1.5f, skin) + face + StockingCap(1.3f, purple).At(0, 0.9f, 0) +
                       FurRing(1.1f, 0.45f, yellow).At(0, -1.4f, 0);
    AddModel(root, Tube(ArcPoints(0.6f, 0, 1440, 3), 0.12f, silver).At(0, -1, 0) + head.At(0, 3.5f, 0));
    // The Jack must exist before its arms, because AddJackArm parents them to jack.object and adds
    // their triggers to jack.damages.
    auto& jack = root.Add<Jack>();
    // The yaws mirror one another across x: 180 - (-50) = 230. A new angle for one arm needs the
    // matching sum for the other.
    jack.leftArm = AddJackArm(jack, -50);
    jack.rightArm = AddJackArm(jack, 230);
    AddPlayingEffect(root, effects::Confetti());
    AddSound(root, sounds::Giggle, {.playOnEnable = true});
    // This shrinks the whole figure, arms and triggers included, after it was laid out at full
    // size. The palm's reach of 9 along x is 0.9 at this scale.
    root.SetLocalScale(0.1f);
}

void BuildJackInTheBox(SceneObject& root) {
    constexpr Vec3 middle{0, -1.2f, 0}; // on the holder's head, below the crosshair
    const Shape box = RoundedBox({1.8f, 1.6f, 1.8f}, purple, 0.12f) +
                      RoundedBox({2, 0.25f, 2}, yellow).At(0, -0.75f, 0).Repeated(2, {0, 1.5f, 0}) +
                      Slab(StarOutline(0.55f), 0.12f, white, 0).At(0, 0, 0.9f).Around(4);
    const Shape crank = Tube({{0, 0, 0}, {0.4f, 0, 0}, {0.5f, 0.6f, 0}, {0.9f, 0.7f, 0}}, 0.08f, silver) +
                        Ball(0.24f, red).At(1, 0.7f, 0);
    // 0.9 is half the box's width of 1.8, so the crank comes out of the side wall. A wider box
    // needs a new figure here.
    const Vec3 axle = middle + Vec3::right * 0.9f;
    auto [item, model] = AddItem<JackInTheBox>(
        root, {.shape = box.At(middle), .parts = crank.At(axle), .sound = &sounds::WindUpTune, .halo = lilac});
    item.crank = AddPart(model, "Crank", axle, crank, finish::glossy);
    // A child of the crank, so the right hand goes round with it, while the left spot stays fixed
    // beside the box.
    item.rSpot = item.crank->AddChild("Right", {1.2f, 0.7f, 0});
    item.lSpot = model.AddChild("Left", middle - Vec3::right * 1.3f);
    item.jack = {"Jack", BuildJack};
    item.botUsable = true;
    AddVanishing(item);
}

} // namespace

// A definition with a qualified name needs an earlier declaration in items, so a new item takes a
// declaration as well as a line here.
const Template items::hockeyStick{"HockeyStick", BuildHockeyStick};
const Template items::lightSword{"LightSword", BuildLightSword};
const Template items::drumSticks{"DrumSticks", BuildDrumSticks};
const Template items::paddle{"Paddle", BuildPaddle};
const Template items::jackInTheBox{"JackInTheBox", BuildJackInTheBox};

} // namespace tolvenar
