/*
 * Puts together the Bixel Cove map entry: its light, scenery, moving things, spawns and tune.
 * BixelCove lists the build steps in the order in which they are added, with the island and
 * harbour first, and AddLife then fills that scenery with water, rides and small animated things.
 * The positions come mostly from the constants in the cove namespace, which the harbour's builder
 * uses too, so moving one of those moves both the scenery and what belongs to it.
 */
#include "content/maps/cove/BixelCove.h"

#include "content/art/Effects.h"
#include "content/characters/Cast.h"
#include "content/characters/Figurine.h"
#include "content/items/places/ItemPlaces.h"
#include "content/maps/Props.h"
#include "content/secrets/Secrets.h"
#include "content/sound/Sounds.h"
#include "content/sound/Tunes.h"
#include "content/vehicles/Rides.h"
#include "content/world/Movers.h"
#include "content/world/Waters.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/world/looks/Pulses.h"
#include "game/world/motion/Spinners.h"
#include "game/world/movers/Props.h"
#include "game/world/setup/Switches.h"

namespace tolvenar {
namespace {

using namespace cove;
using namespace palette;

// Used for both the map's atmosphere and its menu picture, so the two keep the same light. The sun
// direction has a length of about 1, and stands in the south-west some 34 degrees up.
constexpr Climate goldenHour{.toSun{-0.55f, 0.56f, -0.62f},
                             .sunColor{0.58f, 0.44f, 0.24f},
                             .skyLight{0.58f, 0.62f, 0.76f},
                             .groundLight{0.68f, 0.56f, 0.5f},
                             .rimColor{0.7f, 0.54f, 0.38f},
                             .zenith = Color::Hex(0x3590dc),
                             .horizon = Color::Hex(0xffdcb4),
                             .clouds = 0.4f,
                             .cloudColor = Color::Hex(0xfff0e0),
                             .fogColor = Color::Hex(0xf2dcc4),
                             .fogStart = 160,
                             .fogEnd = 1300};

void AddRides(Scene& scene) {
    PlaceLaunchCannon(scene, {-30, land, -22}, skullTop);
    PlaceLaunchCannon(scene, eastCliff + Vec3{6, 0, -4}, galleon + Vec3{0, 0, 10});
    PlaceLaunchCannon(scene, seaStack + Vec3{2, 0, 4}, westCliff, 3.5f);
    scene.Place(AirVentOf(26, stone), {58, land, 41});
    scene.Place(TrampolineOf(teal, 66), {-48, land, 34});
    scene.Place(TrampolineOf(red, 76), galleon + Vec3{0, 0, -7});

    // The dry way to the sea stack.
    const Shape log = Capsule({0, 0, -5}, {0, 0, 5}, 1.2f, wood).Detail(0.6f);
    // Five logs with their centres 2.2 apart, a little less than their thickness of 2.4, so they
    // touch. They are sunk by their radius, which puts the raft's origin on top of them. Placed at
    // 1.6, the raft is level with the low end of the pier's last plank.
    const Shape raft = log.At(-4.4f, -1.2f, 0).Repeated(5, {2.2f, 0, 0}).Banded(dough, 3, 3.6f, Vec3::forward);
    scene.Place(MovingPlatformOf(raft, {-46, 0, -28}, 5), {-6, 1.6f, -130});
}

// The flock is a single model whose gulls sit away from its centre, so one rotation carries them
// all round.
void AddGulls(Scene& scene, Vec3 centre, float radius, float speed) {
    const Shape wing = Tube({{0, 0, 0}, {2, 1, 0.2f}, {4.4f, 0.4f, -0.4f}}, {0.3f, 0.25f, 0.05f}, white)
                           .Scaled(1, 1, 3)
                           .Banded(steel, 3.2f, 5, Vec3::right);
    const Shape gull =
        Ellipsoid({0.7f, 0.7f, 2}, white) + wing.Mirrored() + Cone(0.3f, 1, orange).Turned(90, 0, 0).At(0, 0, 2.3f);
    // The gull is on the -x side and looks along +z, so a positive speed flies it beak first, and
    // the roll of -15 leans it into the turn. A negative speed would send it backwards.
    const Shape circling = gull.Detail(0.5f).Turned(0, 0, -15).At(-radius, 0, 0);
    SceneObject& flock = scene.Add("Gulls", centre);
    AddModel(flock, circling + circling.At(5, 4, 0).Turned(0, 40, 0) + circling.At(-4, -3, 0).Turned(0, 170, 0))
        .castsShadow = false;
    flock.Add<RotateLocalY>().amountPerSec = speed;
}

/// To kick about. Every machine has its own.
void AddBeachBall(Scene& scene, Vec3 at, Color color) {
    constexpr float radius = 2.2f, mass = 0.2f;
    // Raised by its radius, the ball starts out resting on the ground at `at`.
    SceneObject& ball = scene.Add("BeachBall", at + Vec3::up * radius);
    ball.SetLayer(layers::Item);
    AddModel(ball, Ball(radius, white).Wedged(color, 3), finish::glossy);
    ball.Add<SphereCollider>(radius).material.bounciness = 0.6f;
    auto& body = ball.Add<RigidBody>(mass);
    body.drag = 0.6f;
    body.angularDrag = 1;
    // The extra pull is scaled by the mass: 30 * 0.2 = 6.
    ball.Add<ExtraGravity>().gravity = 30 * mass;
}

/// Every so often someone peeps out of the barrel at `at`.
void AddStowaway(Scene& scene, Vec3 at) {
    // This object holds only the animation. The barrel that players see is built with the harbour,
    // from the same stowawayBarrel constant.
    SceneObject& barrel = scene.Add("Hiding place", at, Quat::Yaw(120));
    SceneObject& stowaway = barrel.AddChild("Stowaway");
    AddFigurine(stowaway.AddChild("Stand", Vec3::up), Template("Choccy", BuildChoccy));
    auto& pop = stowaway.Add<PlateBixel>();
    pop.anim = Animate(stowaway, [](AnimatorController& moves) {
        moves.On("Pop", Clip(3).Move("Stand", {{0.12f, 0, 7, 0}, {0.24f, 0, 4.4f, 0}, {0.85f, 0, 4.4f, 0}}));
    });
    pop.animTrigger = "Pop";
    pop.timeToPop = pop.timeToYipee = 0.15f;
    pop.sparkles = AddPlayingEffect(stowaway.AddChild("Sparkles", {0, 7, 0}), effects::Sparkle());
    pop.yipee = AddSound(stowaway, sounds::Yippee, {.volume = 0.5f});
    // The lifetime equals the length of the Pop clip, so the stowaway switches itself off as the
    // clip ends. It must stay shorter than the barrel's clip of 17, or the next Peep would find it
    // still active.
    stowaway.Add<DisableSelf>().lifeTime = 3;
    stowaway.SetActive(false);
    // The timer runs on the barrel because the stowaway is inactive between visits and couldn't
    // wake itself.
    Animate(barrel, [](AnimatorController& moves) {
        moves.Rest(Clip(17).Event(0.4f, "Peep"));
    }).OnEvent("Peep", [hidden = Ref(stowaway)] { hidden->SetActive(true); });
}

void AddPearl(Scene& scene) {
    SceneObject& pearl = scene.Add("Pearl", mermaidPool + Vec3{-10.5f, 3, 3.8f});
    AddModel(pearl, Ball(2, white).Glowing(0.6f), finish::glossy);
    auto& pulse = pearl.Add<LerpScale>();
    pulse.t = pearl;
    pulse.finish = Vec3::one * 1.15f;
    pulse.timeFrame = 1;
    AddPlayingEffect(pearl, effects::Bubbles());
}

void AddLife(Scene& scene) {
    SceneObject& air = scene.Add("Air");
    air.Add<Atmosphere>(goldenHour);
    AddPlayingEffect(air, effects::Motes().Denser(0.5f));
    AddAmbience(air, sounds::Waves, 0.6f);
    props::LightCampfire(scene, campfire);
    props::Enclose(scene, seaRadius, skyHeight);

    const Vec3 deep{2 * seaRadius, 6, 2 * seaRadius};
    scene.Place(SharkWaterOf(deep), Vec3::up * deepWater);
    // Lowering the volume by its own height puts its top at seaBed + 0.4 = -2.8. That is below the
    // lagoon's bed at -1, so bots that wade there stay clear of it.
    scene.Place(BotRescueOf(deep, {crabBeach, crossMark, shipwreckSite}), Vec3::up * (seaBed + 0.4f - deep.y));
    AddRides(scene);
    AddBeachBall(scene, {-26, land, -36}, red);
    AddBeachBall(scene, {40, land, -24}, blue);
    AddStowaway(scene, stowawayBarrel);
    AddPearl(scene);
    AddGulls(scene, galleon.WithY(66), 30, 26);
    AddGulls(scene, skullTop.WithY(72), 48, 17);
    AddPlayingEffect(scene.Add("Hoard", chestSite + Vec3{0, 3, 6}), effects::Glitter().Filling({18, 4, 8}));
}

} // namespace

MapEntry BixelCove() {
    // Kept as a list of its own because the picture is made from these two steps alone, without
    // the rides, items and secrets added below.
    const List<SceneStep> scenery{BuildIsland, BuildHarbour};
    MapEntry map{.tune = &tunes::BixelCove,
                 .scene = "BixelCove",
                 .displayName = "Bixel Cove",
                 .picture = MapPicture(scenery, goldenHour, {-52, 44, -172}, {12, 16, -20}),
                 .steps = scenery};
    map.steps.Add(AddLife);
    map.steps.Add(PlaceCoveItems);
    map.steps.Add(PlaceCoveRides);
    map.steps.Add(PlaceCoveSecrets);
    // Navigation comes last, after the steps that place scenery and rides.
    AddNavigationSteps(map.steps, seaRadius);

    // Blue starts on the western side and red on the eastern, at x below and above 0.
    map.spawns.blueSpawns = {{-58, 6, -30}, {-70, 6, 8},  {-84, 6, -38}, {-34, 6, 20}, {-92, 6, 12},
                             {-44, 6, -4},  {-24, 6, 40}, {-88, 6, 72},  {-36, 6, 104}};
    map.spawns.redSpawns = {{36, 11, -6}, {74, 11, -40}, {38, 11, 32}, {96, 11, 56}, {72, 11, 4}, {34, 11, 108}};
    PlaceWinners(map, {0, land, 34}, 180);
    return map;
}

} // namespace tolvenar
