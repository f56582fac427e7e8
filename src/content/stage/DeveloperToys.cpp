/*
 * Sets out small toys, each wired to a few behaviours, and offers a separate helper that gives a
 * camera a glowing pointer. The toys stand apart from one another except for the roundabout, whose
 * sledge is handed on as the target of the things that follow it. Components refer to other
 * objects of the same scene, so those must exist before they are assigned. Templates serve for the
 * pieces that are created later, by the trail and by the pool of health bars.
 */
#include "content/stage/DeveloperToys.h"

#include "content/art/Art.h"
#include "content/art/Effects.h"
#include "content/menus/kit/Kit.h"
#include "content/sound/Sounds.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/match/input/MouseToTransform.h"
#include "game/screens/hud/HealthUIManager.h"
#include "game/screens/widgets/SmallWidgets.h"
#include "game/world/crowds/Crowds.h"
#include "game/world/looks/MaterialEffects.h"
#include "game/world/looks/MeshTrail.h"
#include "game/world/motion/Followers.h"
#include "game/world/motion/LookAt.h"
#include "game/world/motion/Spinners.h"
#include "game/world/setup/Parenting.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr Vec3 roundaboutSpot{10, 0, -15}, rocketSpot{24, 0, -14};

void BuildIceCrystal(SceneObject& piece) {
    // Dividing by `fullScale` cancels the scale the trail gives a piece, so a fully grown crystal
    // has the size modelled here.
    AddModel(piece, Cone(0.4f, 1.8f, sky).Faceted().Turned(90, 0, 0).Scaled(1 / MeshTrail::fullScale));
}

/// Returns the sledge, which goes round a post that stands still.
SceneObject& AddRoundabout(Scene& scene) {
    constexpr Vec3 seat{4.5f, 0, 0};
    SceneObject& turntable = scene.Add("Roundabout", roundaboutSpot);
    // At 40 degrees a second a round takes 9 seconds. The sledge's circle is about 28 long (radius
    // 4.5), so a spacing of 0.8 leaves room for some 35 crystals a round.
    turntable.Add<RotateLocalY>().amountPerSec = -40;
    AddPart(turntable, "Post", {}, CandyCane(4)).Add<MaintainWorldPosition>();

    const Shape runners = Capsule({0.7f, 0.15f, -1.2f}, {0.7f, 0.15f, 1.4f}, 0.13f, gold).Mirrored();
    SceneObject& sledge =
        AddPart(turntable, "Sledge", seat, runners + RoundedBox({1.7f, 0.5f, 2.3f}, red).At(0, 0.5f, 0));
    auto& trail = sledge.Add<MeshTrail>();
    trail.trailMesh = Template("Ice crystal", BuildIceCrystal);
    trail.minDistance = 0.8f;

    // Starts as a root of its own, in world coordinates, and is hung on the sledge afterwards. The
    // sledge's body is 0.5 high around 0.5, so its top is at 0.75; the parcel is 1.1 high, and 1.3
    // - 0.55 = 0.75 rests it exactly there. The place is right for a turntable that has not turned
    // yet.
    SceneObject& parcel = scene.Add("Parcel", roundaboutSpot + seat + Vec3::up * 1.3f);
    AddModel(parcel, WrappedPresent({1.1f, 1.1f, 1.1f}, teal, gold));
    auto& loading = parcel.Add<ChildOtherAfterYield>();
    loading.parent = sledge;
    loading.child = parcel;
    loading.waitTime = 0;
    return sledge;
}

void AddFollowers(Scene& scene, SceneObject& sledge) {
    SceneObject& balloon = scene.Add("Balloon");
    AddModel(balloon, Ellipsoid({0.8f, 1, 0.8f}, rose).At(0, 4.4f, -0.9f) +
                          Capsule({0, 0.6f, -0.9f}, {0, 3.5f, -0.9f}, 0.04f, white));
    auto& tether = balloon.Add<TransformParent>();
    tether.target = sledge;
    // The balloon and its string are modelled 0.9 behind the origin, so it must copy the rotation
    // too in order to stay over the back of the sledge.
    tether.followRot = true;

    SceneObject& glitter = scene.Add("Glitter");
    AddPlayingEffect(glitter, effects::Glitter(ice).Scaled(0.5f));
    glitter.Add<SetPosition>().toEqual = sledge;

    SceneObject& tripod = scene.Add("Telescope", roundaboutSpot + Vec3{8, 0, -3});
    AddModel(tripod, Capsule({0, 0, 1}, {0, 2.6f, 0}, 0.1f, darkWood).Around(3));
    auto& aim = AddPart(tripod, "Tube", {0, 2.8f, 0}, Cone(0.25f, 2.4f, gold, 0.45f)).Add<LookAtObject>();
    aim.target = sledge;
    aim.dir = {90, 0, 0}; // the tube is built upright

    SceneObject& robin = scene.Add("Robin", roundaboutSpot + Vec3{-7, 0.8f, -4}, Quat::Yaw(180));
    AddModel(robin, Ball(0.8f, wood) + Ball(0.6f, red).At(0, -0.1f, 0.3f) + Ball(0.5f, wood).At(0, 0.9f, 0.2f) +
                        Ball(0.09f, ink).At(0.25f, 1.05f, 0.6f).Mirrored() +
                        Cone(0.14f, 0.5f, yellow).Aimed(Vec3::forward).At(0, 0.85f, 0.85f));
    robin.Add<LookAtCamera>();
}

/// Every few seconds an icicle drops from the sky, and a pinwheel turns while the next one grows.
void AddIcicle(Scene& scene) {
    SceneObject& icicle = scene.Add("Icicle", {1, 26, -10});
    AddModel(icicle, Cone(0.4f, 2.6f, ice).Aimed(Vec3::back), finish::satin);
    icicle.Add<RigidBody>();
    icicle.Add<LookWhereMoving>();
    // Each time the icicle is switched on again it goes back to its starting height of 26, which
    // is what makes the fall repeat.
    icicle.Add<ResetPositionOnEnable>();

    SceneObject& pinwheel = scene.Add("Pinwheel", {4, 0, -8});
    AddModel(pinwheel, Cylinder(0.1f, 4, white).Standing());
    AddPart(pinwheel, "Sails", {0, 4, -0.2f}, Slab(StarOutline(1.2f), 0.2f, yellow));
    SceneObject& breeze = pinwheel.AddChild("Breeze");
    // The animator belongs to the pinwheel and not to the breeze. Showing the breeze is what sets
    // the sails turning, so it starts hidden below.
    breeze.Add<EnableOnEnable>().anim =
        Decorate(pinwheel, [](AnimatorController& moves) { moves.Rest(Clip(1).Spin("Sails", {0, 0, 360})); });
    breeze.SetActive(false);

    auto& turns = pinwheel.Add<AdShot>();
    turns.ads = {{{icicle}}, {{breeze}}};
    // With two entries, a full cycle takes 2 * 2.5 = 5.
    turns.timeInterval = 2.5f;
}

Pixels ColourSheet() {
    // With 64 pixels a side, a step is 4 and the largest value is 63 * 4 = 252, so every channel
    // fits a byte. Red grows with x, green with y, and blue falls as x grows: pixel (60, 8) is red
    // 240, green 32, blue 15.
    constexpr int side = 64, step = 256 / side;
    Pixels sheet{side, side};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (const int channel : {x * step, y * step, 255 - x * step, 255})
                sheet.rgba.push_back(static_cast<std::uint8_t>(channel));
    return sheet;
}

/// One white ball, painted from three places of one sheet, under a dome that flashes once.
void AddBaubles(Scene& scene) {
    SceneObject& heap = scene.Add("Baubles", {-1, 0.7f, -14});
    // The three balls share this one material, so what tells them apart is the `offset` on each.
    const SharedMaterial fromSheet = Share({.gloss = 1, .picture = Picture(ColourSheet)});
    // The bearing is raised before use, giving 120, 240 and 360. At 0.85 from the middle the
    // centres are about 1.47 apart, just clear of two radii of 0.7.
    for (float bearing = 0; const Vec2 cell : {Vec2{60, 8}, Vec2{56, 48}, Vec2{8, 32}})
        AddPart(heap, "Bauble", Quat::Yaw(bearing += 120) * Vec3{0, 0, 0.85f}, Ball(0.7f, white), fromSheet)
            .Add<ChangeColors>()
            .offset = cell;
    // An alpha of 0 keeps the dome unseen until `MeshHitFade` changes it. Its radius of 2.2 clears
    // the balls, which reach 0.85 + 0.7 = 1.55.
    AddPart(heap, "Dome", {}, Ball(2.2f, white), Share({.color = sky.WithAlpha(0), .blend = Blend::Transparent}))
        .Add<MeshHitFade>();
}

void AddRocket(Scene& scene) {
    SceneObject& pad = scene.Add("Rocket pad", rocketSpot);
    AddPart(pad, "Rocket", {},
            Cylinder(0.08f, 2, paleWood).Standing() + Cylinder(0.45f, 1.8f, white).Striped(red, 0.45f).At(0, 2.7f, 0) +
                Cone(0.65f, 1, gold).At(0, 4.1f, 0));

    SceneObject& panel = scene.Add("Launch panel");
    auto& launch = pad.Add<play_anim_on_ui_button>();
    launch.yourcanvas = panel.Add<Canvas>();
    launch.sound = AddSound(pad, sounds::Go, {.positional = false});
    launch.ani = Decorate(pad, [](AnimatorController& moves) {
        // The rocket gathers speed from key to key: it climbs 10 in the first 0.8, 60 in the next
        // 1.2 and 130 in the last 2.
        moves.Rest(Clip(4).Move("Rocket", {{0.2f, 0, 10, 0}, {0.5f, 0, 70, 20}, {1, 0, 200, 60}}));
    });
    // The capture refers to the component on the pad, not to a local, so the pad must live as long
    // as the button.
    launch.button = kit::AddButton(panel, "Launch", place::At(place::topRight, {-110, -116}, {220, 70}),
                                   [&launch] { launch.Press(); });
}

void BuildHealthBar(SceneObject& bar) {
    bar.Add<UiRect>(place::At(place::top, {0, -30}, {520, 100}));
    auto& parts = bar.Add<HealthUI>();
    parts.nameText = AddText(bar, "", place::Band(place::top, 0, 46), theme::Heading(42), theme::text);
    parts.healthbar = kit::AddBar(bar, place::Band(place::bottom, 0, 46), theme::stop);
    parts.healthText = AddText(bar, "", place::Band(place::bottom, 0, 46), theme::Figures(30), theme::text);
}

void AddSampleHealthBar(Scene& scene) {
    SceneObject& canvas = scene.Add("Health bars").Add<Canvas>().object;
    auto& bars = canvas.Add<HealthUIManager>();
    // The pool needs its template before `GetUIObject` asks it for a bar.
    bars.myHealthUIs.toPool = Template("Health bar", BuildHealthBar);
    const HealthUI& bar = *bars.GetUIObject().Get<HealthUI>();
    bar.nameText->text = "Gatecrasher";
    bar.healthText->text = "75/100";
    // Text and fill are set separately, so 75/100 has to be matched by hand with 0.75.
    bar.healthbar->SetFill(0.75f);
}

} // namespace

void BuildDeveloperToys(Scene& scene) {
    AddFollowers(scene, AddRoundabout(scene));
    AddIcicle(scene);
    AddBaubles(scene);
    AddRocket(scene);
    AddSampleHealthBar(scene);
}

void AddPointerLight(Camera& camera) {
    // `MouseToTransform` keeps its object 500 units behind its parent, which must come out just before the lens.
    SceneObject& plane = camera.object.AddChild("Pointer plane", {0, 0, 500.6f});
    // The spark ends up 500.6 - 500 = 0.6 in front of the lens. With a radius of 0.006, that is a
    // hundredth of its distance, so it shows as a small dot.
    AddPart(plane, "Pointer", {}, Ball(0.006f, candle).Glowing()).Add<MouseToTransform>().cam = camera;
}

} // namespace tolvenar
