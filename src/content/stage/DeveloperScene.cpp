/*
 * Puts together a scene that exercises many behaviours at once: a short film in three shots, loose
 * physics props and a panel of tools. The step list at the end is the entry point, and its order
 * matters because later steps find earlier objects by name among the scene's roots. Film events
 * are prepared as hidden objects, whose components act when a timeline callback shows them.
 * Callbacks hold a `Ref` by value, since they run long after the function that made them has
 * returned.
 */
#include "content/art/Art.h"
#include "content/art/Effects.h"
#include "content/characters/Figurine.h"
#include "content/characters/Roster.h"
#include "content/characters/santas/GrommelModel.h"
#include "content/items/DamageKit.h"
#include "content/menus/kit/Kit.h"
#include "content/sound/Sounds.h"
#include "content/stage/DeveloperToys.h"
#include "content/stage/WinterCove.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/AudioListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/characters/variants/SugarBomb.h"
#include "game/match/input/TemporaryCameraNoise.h"
#include "game/match/menu/InputGuards.h"
#include "game/world/crowds/Crowds.h"
#include "game/world/cutscenes/TimelineManager.h"
#include "game/world/motion/LookAt.h"
#include "game/world/motion/Spinners.h"
#include "game/world/setup/Parenting.h"
#include "game/world/setup/SceneSetup.h"
#include "game/world/setup/Switches.h"
#include "game/world/sound/SoundComponents.h"
#include "game/world/tools/DeveloperTools.h"

namespace tolvenar {
namespace {

using namespace cove_set;

// Needs a root of that name to be in the scene already, because the search result is dereferenced
// directly. If several share the name, the first is returned. The list is a local, but the
// reference points at the scene's object and outlives it.
SceneObject& Root(const Scene& scene, std::string_view name) {
    const auto roots = scene.Roots();
    return **std::ranges::find(roots, name,
                               [](const Ref<SceneObject>& root) -> std::string_view { return root->name; });
}

// Returns the object it was given, so hiding can be nested inside the expression that creates it.
SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

/// A shot whose camera, named "Camera", keeps `subject` in the middle.
TimelinePlayer& AddShot(SceneObject& film, Clip motion, Vec3 from, SceneObject& subject) {
    SceneObject& shot = film.AddChild("Shot");
    SceneObject& camera = Hidden(shot.AddChild("Camera", from));
    camera.Add<Camera>().fieldOfView = 45;
    camera.Add<CameraLookAt>().target = subject;
    auto& player = shot.Add<TimelinePlayer>(std::move(motion));
    // The film must already carry its `TimelineManager`. Shots are listed in the order of the
    // calls to this function.
    film.Get<TimelineManager>()->timelines.Add(player);
    // The camera starts hidden and is shown for the whole length of the clip. Returning the player
    // lets callers chain `At` for timed events.
    return player.Show(camera, 0, player.Duration());
}

/// Loose blocks for the blast to scatter, and an onlooker who has the sense to stay seated.
void AddExtras(Scene& scene) {
    // The box is 2 high and centred at -1, so its top lies at height 0.
    scene.Add("Floor", {20, -1, 0}).Add<BoxCollider>(Vec3{200, 2, 200});
    for (int i = 0; i < 6; ++i) {
        // Six blocks make three columns and two rows: `i` = 5 gives column 1, row 1, an offset of
        // (3.2, 4.6, 13). Blocks are 3 wide, so the steps of 3.2 and 3.1 keep gaps of 0.2 and 0.1
        // and no colliders overlap at the start.
        const int column = i % 3 - 1, row = i / 3;
        SceneObject& block = scene.Add("Block", campfire + Vec3{3.2f * column, 1.5f + 3.1f * row, 13});
        AddModel(block, WrappedPresent({3, 3, 3}, i % 2 == 0 ? palette::blue : palette::orange, palette::white));
        block.Add<BoxCollider>(Vec3::one * 3);
        block.Add<RigidBody>().SetConstantForce(Vec3::down * 20);
        block.Add<testtris>();
    }
    AddFigurine(scene.Add("Onlooker", {3, 0, 6}, Quat::Yaw(130)), BixelRoster()[0].character).object.Add<Sit>();
    AddFigurine(scene.Add("Latecomer", {28, 0, 14}, Quat::Yaw(210)), BixelRoster()[0].character)
        .object.Add<DummyAnimate>();
}

/// A gumball that drops among the dancers once `cue` is shown, and bounces until it bursts.
void AddSugarBomb(SceneObject& cue) {
    SceneObject& ball = cue.AddChild("Sugar bomb", campfire + Vec3{-10, 38, -8});
    AddModel(ball, Ball(0.7f, palette::pink) + Ball(0.16f, palette::white).At(0, 0.25f, 0.62f).Around(7),
             finish::satin);
    ball.Add<SphereCollider>(0.7f).material.bounciness = 1;
    ball.Add<RigidBody>();
    ball.Add<SugarBomb>().explosion = {"Sugar burst", [](SceneObject& burst) {
                                           AddBurst<BixelBasicTrigger>(burst, 0, 6, effects::Confetti().Scaled(2),
                                                                       sounds::Pop);
                                       }};
}

// Prepares what happens when the santa is noticed; a callback in the second shot shows it. The
// dancers are collected here and now, so the party must be complete, and the santa must already
// have his figure, as its "Model" is looked up.
SceneObject& AddAlarm(Scene& scene, SceneObject& santa) {
    SceneObject& alarm = Hidden(scene.Add("Alarm"));
    auto& turn = alarm.Add<RotateManyAtRandom>();
    turn.toRotate = Root(scene, "Party").GetAllInChildren<CrowdBixel>();
    turn.toLookAt = santa;
    auto& laugh = alarm.Add<TriggerAnimationOnEnable>();
    laugh.anim = santa.Find("Model")->Get<Animator>();
    laugh.toPlay = "Cheer";
    // This animator sits on the santa's root and sways him, as set up by `Loom`. It is a different
    // one from the model's animator above, which plays the cheer.
    alarm.Add<DisableOnEnable>().toDisable = {santa.Get<Animator>()};
    AddSound(alarm, sounds::HoHoHo, {.playOnEnable = true, .positional = false});
    AddSugarBomb(alarm);
    return alarm;
}

// Gathers the explosion's effects on one hidden object, so that a single `SetActive(true)` sets
// them off together. Needs the "Party" and "Campfire" roots.
SceneObject& AddBlast(Scene& scene, SceneObject& present) {
    SceneObject& blast = Hidden(scene.Add("Blast", campfire + Vec3{0, 1, 6}));
    AddPlayingEffect(blast, effects::Explosion().With(effects::Confetti().Scaled(2)));
    AddSound(blast, sounds::BigExplosion, {.playOnEnable = true});
    blast.Add<PlayExplosionForce>().radius = 25;
    blast.Add<SlowMoAction>().timeScale = 0.35f;
    blast.Add<DisableNEnable>().toChange = Root(scene, "Campfire");
    blast.Add<DisableSelf>().lifeTime = 1.4f;
    blast.Add<ChildOtherOnActivate>().others = {present};
    auto& deaths = blast.Add<DeathAnimateMany>();
    for (const auto& dancer : Root(scene, "Party").GetAllInChildren<CrowdBixel>()) deaths.animators.Add(dancer->anim);

    SceneObject& flash =
        AddPart(blast, "Flash", {}, Ball(9, palette::candle), Share({.blend = Blend::Additive, .unlit = true}));
    flash.Add<DisableMe>();
    // The camera stands 12 to the side and 34 back. The angle to the blast is atan(12 / 34), about
    // 19 degrees, so a yaw of 18 points it almost straight there. As a child of the blast, it is
    // there only while the blast is active.
    SceneObject& shaken = blast.AddChild("Shaken camera", {-12, 7, -34}, Quat::Euler(6, 18, 0));
    shaken.Add<CameraNoise>().amplitudeGain = 2;
    // An assignment evaluates its right side first, so the camera is on the object before
    // `TemporaryCameraNoise` is added.
    shaken.Add<TemporaryCameraNoise>().virtualCam = shaken.Add<Camera>();
    return blast;
}

void AddCutScene(Scene& scene) {
    SceneObject& santa = Root(scene, "Gatecrasher");
    SceneObject& party = Root(scene, "Party").AddChild("Middle", {0, 3, 0});
    // The santa's scale sits on a child of this root, so 36 is in unscaled units.
    SceneObject& face = santa.AddChild("Face", {0, 36, 0});
    SceneObject& still = scene.Add("Still camera", viewpoint);
    // The depths rank the cameras: -1 puts this one beneath those of the shots, and `AddTools`
    // gives the free camera 1 to go on top.
    still.Add<Camera>().depth = -1;
    AddPointerLight(*still.Get<Camera>());
    still.Add<AudioListener>();
    still.Add<CustomAudioSources>();

    SceneObject& film = scene.Add("Cut scene");
    SceneObject& present = AddPart(film, "Present", santaSpot + Vec3{-16, 26, -8}, PresentBombShape());
    present.Add<RandomRotation>().rotatoPotatoSpeed = 4;
    const Ref alarm = AddAlarm(scene, santa), blast = AddBlast(scene, present);

    // Has to be added before the first `AddShot`, which looks it up on the film.
    auto& manager = film.Add<TimelineManager>();
    SceneObject& background = film.AddChild("Background");
    AddPart(background, "Moon", {-90, 60, 300}, Ball(16, palette::cream).Glowing());
    // The moon's clip lasts as long as the three shots together: 4 + 3 + 3 = 10. Change a shot's
    // length and this must follow.
    manager.backgroundTimeline = background.Add<TimelinePlayer>(Clip(10).Move("Moon", {{1, 30, 40, 0}}));

    AddShot(film, Clip(4).Move("Camera", {{0.5f, 16, -1, -7}, {1, 32, 1, 0}}), {0, 7, -20}, party);
    AddShot(film, Clip(3).Move("Camera", {{1, 3, 4, 14}}), {12, 4, -26}, face).At(0.2f, [alarm] {
        alarm->SetActive(true);
    });

    const Vec3 flight = blast->Position() - present.Position();
    // Key times are fractions of the clip, while `At` takes plain time. The present passes the top
    // of its arc at 0.2 * 3 = 0.6 and lands at 0.4 * 3 = 1.2, which is when the callback below
    // shows the blast. Both figures depend on the length of 3.
    TimelinePlayer& finale =
        AddShot(film, Clip(3).Move("Arc", {{0.2f, flight / 2 + Vec3::up * 16}, {0.4f, flight}, {1, flight}}),
                {-6, 12, -36}, party);
    const Ref carried = present.Add<CinematicTransformControl>();
    // The clip moves a child called "Arc", so the name must match. It starts where the present is,
    // and the present is hung on it at time 0.
    carried->parentTarget = finale.object.AddChild("Arc", present.Position());
    finale.At(0, [carried] { carried->ChildToParentTarget(); }).At(1.2f, [carried, blast] {
        blast->SetActive(true);
        carried->object.Add<DestroySelf>().lifeTime = 0;
    });
}

/// In hundredths of a unit a frame.
void AddSpeedField(SceneObject& panel, Ref<ScreenshotHelper> helper) {
    InputField& field = kit::AddField(panel, "Flying speed", place::At(place::topRight, {-30, -206}, {300, 70}), 5);
    auto& guard = field.object.Add<ClampPositive>();
    guard.myField = field;
    field.onEndEdit = [&guard, helper](const std::string& typed) {
        // The guard runs first because it may rewrite the field. The speed is then read back from
        // the field, not from `typed`, and must be a whole number by then: "250" gives 2.5.
        guard.OnChanged(typed);
        helper->speed = static_cast<float>(*ParseInteger(guard.myField->GetText())) / 100;
    };
}

void AddTools(Scene& scene) {
    SceneObject& tools = scene.Add("Tools", viewpoint);
    tools.Add<KeepAcrossScenes1>();
    tools.Add<PhysicsUpdateRate>();
    tools.Add<FirstPersonLook>();
    auto& helper = tools.Add<ScreenshotHelper>();
    helper.profilw = std::make_shared<EffectsProfile>(EffectsProfile{.antiAliasing = true, .bloom = true});
    helper.cam = Hidden(tools.AddChild("Free camera")).Add<Camera>();
    helper.cam->depth = 1;
    helper.cam->object.Add<ScreenEffects>();
    const Ref screenshots = tools.Add<ScreenshotTool>();

    SceneObject& panel = scene.Add("Tool panel");
    panel.Add<Canvas>();
    panel.Add<SetRenderOrder>().order = 10;
    helper.cam->object.Add<DisableNEnable>().toChange = panel;
    AddText(panel, "P  free camera and screenshot      O  stop time      W A S D Q E  fly",
            place::Band(place::bottom, 30, 50), theme::Heading(36), theme::text);
    tools.Add<LoadTimeDebugger>().loadTime = AddText(panel, "", place::At(place::topLeft, {30, -30}, {300, 50}),
                                                     theme::Heading(36, place::left), theme::text);

    AddSpeedField(panel, helper);
    Dropdown& size = kit::AddDropdown(panel, "Screenshot size", place::At(place::topRight, {-230, -30}, {320, 70}),
                                      {"Screen size", "Twice the size", "Three times"});
    // Choices count from 0, so "Screen size" gives 1 and "Three times" gives 3.
    size.onChanged = [screenshots](int choice) { screenshots->resolutionMultiplier = choice + 1; };
    const Ref reset = panel.Add<SetInputFieldValue>();
    reset->myField = size;
    kit::AddButton(panel, "Reset", place::At(place::topRight, {-30, -30}, {180, 70}), [reset, screenshots] {
        reset->Set(0);
        // Set here as well, so the reset holds whether or not `Set` raises `onChanged`.
        screenshots->resolutionMultiplier = 1;
    });
    auto& hover =
        AddRect(panel, "Pointer test", place::At(place::topRight, {-30, -120}, {60, 60})).object.Add<EventTrigger>();
    hover.object.Add<Image>().cornerRadius = 12;
    hover.object.Add<ChangeMouse>();
    hover.onEnter = ChangeMouse::MouseEnter;
    hover.onExit = ChangeMouse::MouseExit;
}

} // namespace

// The first three steps make the roots "Campfire", "Party" and "Gatecrasher" that `AddCutScene`
// looks up, so they must stay ahead of it.
List<SceneStep> DeveloperSceneSteps() {
    return {BuildShore, BuildParty, BuildGatecrasher, AddExtras, BuildDeveloperToys, AddCutScene, AddTools};
}

} // namespace tolvenar
