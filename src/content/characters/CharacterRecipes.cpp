/*
 * Turns a finished model into a playable character by adding physics, networking, input, bot
 * control, sounds and labels. WireBixel and WireSanta both begin with WireCharacter, which sets
 * the links that later helpers read, and then add what sets their own kind apart. Cameras, mouse
 * look and bot parts are built switched off, so one object can serve the local player, a remote
 * player or a bot, depending on what gets enabled. The remaining functions supply attack pictures,
 * a giant's figure and a landing marker.
 */
#include "content/characters/CharacterRecipes.h"

#include "content/characters/santas/SantaKit.h"
#include "content/match/Modes.h"
#include "engine/audio/AudioListener.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldLabels.h"
#include "game/Layers.h"
#include "game/characters/CharacterSkinDisplay.h"
#include "game/characters/movement/DenyFloorFall.h"
#include "game/match/input/MouseLook.h"
#include "game/match/sync/HealthSync.h"
#include "game/match/sync/RigidbodyMovementSync.h"
#include "game/screens/hud/SpectateCam.h"
#include "game/world/motion/Spinners.h"
#include "net/client/AnimatorSync.h"

namespace tolvenar {
namespace {

constexpr float bixelHeight = 4, bixelRadius = 1.3f;
constexpr float santaHeight = 15, santaRadius = 4;
// Without friction a capsule pressed against a wall slides along it instead of sticking.
constexpr PhysicsMaterial slick{.friction = 0};

/// The frame of a character's body.
struct Build {
    const char* tag;
    Layer layer;
    AgentSize size;
    float height, radius, mass;
    // Radius of the trigger through which a bot notices enemies.
    float senseRadius;
};

// The volume sits on a child because it needs a layer other than the root's. It is returned
// switched off, so it senses nothing until a bot takes over.
Collider& AddSense(SceneObject& root, std::string name, Layer layer, float radius) {
    SceneObject& sense = root.AddChild(std::move(name));
    sense.SetLayer(layer);
    Collider& volume = AddTrigger<SphereCollider>(sense, radius);
    volume.SetEnabled(false);
    return volume;
}

/// Switched off: only the local player's own character is looked through.
void AddEyes(Character& character, SceneObject& cameraPoint, float fieldOfView) {
    SceneObject& eyes = cameraPoint.AddChild("Camera");
    character.cam = eyes.Add<Camera>();
    character.cam->fieldOfView = fieldOfView;
    character.cam->SetEnabled(false);
    character.audio = eyes.Add<AudioListener>();
    character.audio->SetEnabled(false);
    eyes.Add<ScreenEffects>();

    auto& look = character.object.Add<MouseLook>();
    look.character = character.object;
    look.cameraPoint = cameraPoint;
    look.cam = character.cam;
    look.SetEnabled(false);
    character.mouseL = look;
    // This link needs `rbSync`, so WireCharacter has to run before AddEyes.
    character.rbSync->cameraPoint = cameraPoint;
}

// Sets `rbMove`, `rbSync`, `anim` and `agent`, which the other helpers and the callers rely on, so
// it comes first. The agent, the bot's driver and its senses are left off; handing the character
// to a bot means switching them on.
void WireCharacter(Character& character, AIPlayableCharacter& driver, RigidbodyMovement& walker, Animator& anim,
                   const Build& build) {
    SceneObject& root = character.object;
    root.tag = build.tag;
    root.SetLayer(build.layer);
    root.Add<NetworkView>();
    // Frozen rotation keeps collisions from tipping the capsule over.
    root.Add<RigidBody>(build.mass, Freeze::Rotation);
    root.Add<CapsuleCollider>(build.radius, build.height).material = slick;
    root.Add<DenyFloorFall>();
    character.rbMove = walker;
    character.rbSync = root.Add<RigidbodyMovementSync>();
    character.anim = anim;
    // The animator sits on an object of its own, which gets a network view for its sync beside the
    // root's.
    anim.object.Add<NetworkView>();
    anim.object.Add<AnimatorSync>();
    root.Add<HealthSync>();

    character.agent = root.Add<NavAgent>();
    character.agent->size = build.size;
    // The root lies in the middle of the body, so the agent's ground is half the height below it:
    // 2 for a Bixel, 7.5 for a Santa.
    character.agent->baseOffset = build.height / 2;
    character.agent->SetEnabled(false);
    driver.enemyEnterZone = AddSense(root, "Senses", layers::HitCharacterOnly, build.senseRadius);
    driver.enemyEnterZone->object.Add<PlayableBotTrigger>().myBot = driver;
    driver.SetEnabled(false);
}

// The cone is turned over to point down at the Bixel, with its shaft above. At 180 degrees a
// second it turns once in two seconds, and it stays hidden until the marker is made active.
SceneObject& AddPickUpMarker(SceneObject& bixel) {
    const Shape arrow =
        Cone(0.8f, 1.1f, palette::yellow).Turned(180, 0, 0) + Cylinder(0.35f, 0.9f, palette::yellow).At(0, 0.9f, 0);
    SceneObject& marker = bixel.AddChild("PickUpMarker");
    SceneObject& bobbing = AddPart(marker, "Arrow", Vec3::up * 3.2f, arrow.Glowing(0.8f));
    bobbing.Add<RotateLocalY>().amountPerSec = 180;
    marker.SetActive(false);
    return marker;
}

// Prepares a camera to fly on its own. Until that is enabled, the kinematic body without gravity
// leaves the camera where its parent carries it, and the disabled sphere bumps into nothing.
void AddSpectator(SceneObject& eyes) {
    eyes.SetLayer(layers::IgnoreRaycast);
    auto& spectator = eyes.Add<SpectateCam>();
    spectator.speed = 40;
    spectator.rb = eyes.Add<RigidBody>(1, Freeze::Rotation);
    spectator.rb->SetKinematic(true);
    spectator.rb->SetUseGravity(false);
    spectator.box = eyes.Add<SphereCollider>(1);
    spectator.box->SetEnabled(false);
    spectator.SetEnabled(false);
}

// Needs `character.anim` to be set. The handler holds its own Ref to the sound because it outlives
// this call. A Bixel's run fires Step twice in 0.4 seconds, which makes five steps a second.
void AddFootsteps(Character& character, const AudioClip& clip, float volume) {
    const Ref step = AddSound(character.object, clip, {.volume = volume});
    character.anim->OnEvent("Step", [step] { step->Play(); });
}

} // namespace

// Expects a rig that is already built, and takes its hands, item points, skins and shoes from
// there. AddFootsteps and AddEyes depend on the links made by WireCharacter, so their place after
// it matters.
void WireBixel(Bixel& bixel, AIBixel& driver, RigidbodyMovement& walker, const BixelRig& rig) {
    SceneObject& root = bixel.object;
    WireCharacter(bixel, driver, walker, rig.anim,
                  {StaticStrings::Bixel, layers::Bixel, AgentSize::Small, bixelHeight, bixelRadius, 1, 25});
    bixel.SetMaxHealth(20);
    bixel.cooldownTimes = {0.5f, 5, 0.2f, 3, 1, 5};
    bixel.bixel = slick;
    walker.speed = 30;
    walker.jumpHeight = 34; // about seven units high
    walker.airSpeed = 7000;
    walker.iceSpeed = 2500;
    walker.jump = AddSound(root, sounds::Jump);

    bixel.bodyParts = {rig.body, rig.rightHand, rig.leftHand};
    bixel.itemRotator = rig.itemRotator;
    bixel.leftHandItemPos = rig.leftHandItemPos;
    bixel.rightHandItemPos = rig.rightHandItemPos;
    bixel.projectilePos = rig.projectilePos;
    bixel.skins = rig.skins;
    bixel.shoes = rig.shoes;
    bixel.outline = root.Add<Outline>(palette::red);
    bixel.outline->SetEnabled(false);
    bixel.pickupUI = AddPickUpMarker(root);
    bixel.deathSound = AddSound(root, sounds::Wail);
    AddFootsteps(bixel, sounds::Step, 0.5f);

    bixel.thirdCamPointSpot = {0, 3.4f, 0};
    bixel.thirdCamSpot = {0, 0, -9};
    bixel.cameraPoint = root.AddChild("CameraPoint", bixel.thirdCamPointSpot);
    AddEyes(bixel, *bixel.cameraPoint, 72);
    // AddEyes leaves the camera right at the camera point. Moving it 9 back makes the view circle
    // that point as it turns, which gives the third-person view.
    bixel.cam->object.SetLocalPosition(bixel.thirdCamSpot);
    // The limits stop short of 90 degrees either way, so the view can't tip over the top.
    bixel.mouseL->MinimumX = -65;
    bixel.mouseL->MaximumX = 70;

    const WorldBar bar = AddWorldBar(root, {0, 3.4f, 0}, 4);
    bixel.playerHealth = bar.fill;
    bixel.healthBg = bar.frame;
    bixel.playerName = bar.label;
    // Switches off the three components one by one, so that each can be turned on separately
    // later.
    for (Component* part : std::initializer_list<Component*>{&bar.fill, &bar.frame, &bar.label})
        part->SetEnabled(false);

    bixel.bot = driver;
    bixel.agent->stoppingDistance = 4;
    driver.easiness = 4;
    // A reach of 6 against 25 for enemies: a bot goes for items that are close by but notices foes
    // from afar.
    driver.itemFinder = AddSense(root, "ItemFinder", layers::PickUpTrigger, 6);
    driver.itemFinder->object.Add<BixelBotItemTrigger>().myBot = driver;
}

// The order of the five slots is fixed: left, right, an empty one, shift and item. The empty
// picture has to stay, or the last two would move up a slot.
List<Picture> AttackPictures(const std::string& left, const std::string& right, const std::string& shift) {
    return {AbilityIcon(left), AbilityIcon(right), Picture(), AbilityIcon(shift), AbilityIcon("item")};
}

// Puts the figure's height 0 at the giant's soles, 7.5 below the root, so a model can be built
// upward from the ground.
SceneObject& AddSantaFigure(SceneObject& root) { return root.AddChild("Figure", {0, -santaHeight / 2, 0}); }

// Follows the same order as WireBixel, since grabs, eyes and footsteps build on a wired character.
// The camera point comes from the rig here, so the view moves with the model, and the camera also
// gets what it needs for spectating.
void WireSanta(Santa& santa, AISanta& driver, RigidbodyMovement& walker, const SantaRig& rig) {
    SceneObject& root = santa.object;
    WireCharacter(santa, driver, walker, rig.anim,
                  {StaticStrings::Santa, layers::Santa, AgentSize::Large, santaHeight, santaRadius, 4, 45});
    santa.SetMaxHealth(defaultSantaHealth);
    santa.cooldownTimes = {0.2f, 2.5f, 0.8f, 6};
    // A mask of two layers joined by bits, so a test against it finds the ground as well as
    // Bixels.
    santa.layer = layers::ground | layers::Bixel;
    walker.speed = 45;
    walker.jumpHeight = 185; // about twelve units high
    walker.airSpeed = 24000;
    walker.iceSpeed = 12000;
    walker.jump = AddSound(root, sounds::Jump, {.pitch = 0.5f});

    santa.rightHand = rig.rightHand;
    santa.leftHand = rig.leftHand;
    santa.forearmBone = rig.forearmBone;
    santa.headless = rig.headless;
    santa.headful = rig.headful;
    santa.chomp = AddSound(root, sounds::Chomp);
    santa.eatMoans = {AddSound(root, sounds::HoHoHo), AddSound(root, sounds::Yum)};
    santa.failMoans = {AddSound(root, sounds::Grumble), AddSound(root, sounds::Groan)};
    santa.burnEffect.particles = {AddEffect(root, effects::Fire().Scaled(3))};
    santa.iceEffect.particles = {AddEffect(root, effects::Frost().Scaled(3))};
    santa.bulletTrail =
        Template("BulletTrail", [](SceneObject& line) { AddLine(line, effects::Beam(palette::candle, 0.5f)); });
    AddFootsteps(santa, sounds::GiantStep, 0.8f);

    AddGrabs(santa);
    AddEyes(santa, rig.cameraPoint, 70);
    santa.cam->nearClip = 1.5f; // a giant's: what comes nearer his eyes than his hands, such as a hanging garland, goes
    AddSpectator(santa.cam->object);
    santa.mouseL->isSanta = true;
    santa.mouseL->MinimumX = -75;
    santa.mouseL->MaximumX = 80;
    // Mouse look, movement sync and bot all get the same chest bone, so they bend the same part of
    // the model. Both `mouseL` and `rbSync` must be set by now.
    santa.mouseL->chestBone = santa.rbSync->chestBone = driver.chest = rig.chest;

    // The capsule ends 7.5 above the root, so the bar floats 4 units over it.
    const WorldBar bar = AddWorldBar(root, {0, 11.5f, 0}, 11);
    santa.healthBar = bar.fill;
    santa.playerName = bar.label;
    santa.healthText = AddText(bar.root, "", place::Fill(), {.font = Font::Title, .fontSize = 24, .outline = 3});

    santa.bot = driver;
    driver.cameraPoint = rig.cameraPoint;
    // A bot stands still while its hand reaches out, as a player does who aims a grab.
    rig.anim.OnEnter("Grab", [bot = Ref(driver)] {
        // The animation is synced, so this state can be entered on other machines too; IsMine lets
        // just the owner's bot attack. IsEnabled keeps a player's own grab from setting off a
        // second one through the idle driver.
        if (bot->IsEnabled() && bot->myChar->IsMine()) bot->AttackOne();
    });
    santa.agent->stoppingDistance = 18;
    santa.agent->angularSpeed = 240;
}

// The ticks make the spin visible, as a plain ring would look still while turning. They lie just
// inside it: for a radius of 10 each is 3 long and runs from 6.5 to 9.5. The marker comes back
// inactive, and the caller places and shows it.
SceneObject& AddLandingMarker(SceneObject& thrower, float radius, Color color) {
    const Shape ticks = RoundedBox({0.5f, 0.3f, radius * 0.3f}, color).At(0, 0, radius * 0.8f).Around(4);
    SceneObject& marker = AddPart(thrower, "LandingMarker", {}, (Torus(radius, 0.3f, color) + ticks).Glowing());
    marker.Add<RotateLocalY>().amountPerSec = 90;
    marker.SetActive(false);
    return marker;
}

} // namespace tolvenar
