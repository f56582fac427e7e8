/*
 * Puts together the polar map's entry: scenery steps first, then the living things, items, rides
 * and secrets, with navigation last. The picture is made from the scenery steps and polarNight
 * alone, so what AddLife and the later steps add is not in it. AddLife sets the air and calls the
 * helpers above it. They place things in world coordinates, partly through constants that the
 * scenery builders use too, so changing one of those moves both.
 */
#include "content/maps/pole/NorthPole.h"

#include "content/art/Effects.h"
#include "content/items/places/ItemPlaces.h"
#include "content/maps/Props.h"
#include "content/secrets/Secrets.h"
#include "content/sound/Sounds.h"
#include "content/sound/Tunes.h"
#include "content/vehicles/Rides.h"
#include "content/world/Movers.h"
#include "engine/physics/RigidBody.h"
#include "game/world/looks/MaterialEffects.h"
#include "game/world/motion/LookAt.h"
#include "game/world/motion/Spinners.h"
#include "game/world/movers/Props.h"

namespace tolvenar {
namespace {

using namespace palette;
using namespace pole;

// Shared by the map picture and the Atmosphere in play, so the two keep the same light. The
// mountains stand 262 to 290 from the centre, beyond where the fog starts and far short of where
// it ends.
constexpr Climate polarNight{.toSun{0.42f, 0.6f, -0.62f},
                             .sunColor{0.27f, 0.31f, 0.36f},
                             .skyLight{0.44f, 0.5f, 0.7f},
                             .groundLight{0.46f, 0.46f, 0.62f},
                             .rimColor{0.36f, 0.56f, 0.62f},
                             .zenith = Color::Hex(0x0d1440),
                             .horizon = Color::Hex(0x3a4c9c),
                             .sunDisc = 0.8f,
                             .stars = 1,
                             .clouds = 0.1f,
                             .cloudColor = Color::Hex(0x5a66a8),
                             .aurora = Color::Hex(0x4dffb0),
                             .fogColor = Color::Hex(0x46589f),
                             .fogStart = 90,
                             .fogEnd = 900};

void AddRides(Scene& scene) {
    for (const auto& [top, end] : chutes) {
        // LookRotation points +z down the chute, and the quarter turn applied before it brings the
        // slide's own +x to that direction.
        const Quat downhill = Quat::LookRotation(end - top) * Quat::Yaw(-90);
        for (const float way : {0.15f, 0.5f, 0.85f}) scene.Place(SlideOf(), Lerp(top, end, way), downhill);
    }
    for (const float x : {-65, 65}) scene.Place(AirVentOf(34), workshop + Vec3{x, 0, -12});
    scene.Place(TrampolineOf(red, 76), {-146, 0, 68});
    scene.Place(TrampolineOf(teal, 70), {-28, 0, -90});
    scene.Place(TrampolineOf(purple, 70), {120, 0, 6});

    // A flying parcel between the glacier and the helipad.
    const Shape parcel = RoundedBox({12, 3, 12}, red, 0.5f).Banded(gold, -1, 1, Vec3::right);
    // Lowering the parcel, 3 thick, by 1.5 puts its top at the platform's own height, level with
    // the glacier. The move of (24, -6, -161) ends at (-56, 20, -65), where its near side at z -71
    // meets the rim of the pad.
    const Shape ferry = parcel.Banded(gold, -1, 1, Vec3::forward).Glowing(0.2f).At(0, -1.5f, 0);
    scene.Place(MovingPlatformOf(ferry, {24, towerHeight - glacierHeight, -161}, 9, finish::satin),
                {-80, glacierHeight, 96});

    // A course for pilots.
    for (int i = 0; const Color color : {red, green, gold, sky}) {
        // i must step once per pass: the yaws are 45, 135, 225 and 315, which puts the hoops on a
        // circle of radius 105. The further quarter turn lays their forward axis along that
        // circle.
        const Quat round = Quat::Yaw(45 + 90 * static_cast<float>(i++));
        scene.Place(HoopOf(11, color, 30), round * Vec3{0, 78, 105}, round * Quat::Yaw(90));
    }
}

void AddClockwork(Scene& scene) {
    const auto cog = [&](Vec3 at, float radius, Color color, float speed) {
        // The star is laid flat here and the object's own quarter turn stands it up again, so the
        // axle is the object's y axis, as RotateY needs.
        const Shape wheel = Slab(StarOutline(radius, 10, 0.78f), 1, color).Turned(90, 0, 0) + Ball(radius / 4, red);
        SceneObject& gear = scene.Add("Cog", workshop + at, Quat::Euler(90, 0, 0));
        AddModel(gear, wheel.Glowing(0.25f), finish::glossy);
        gear.Add<RotateY>().amount = speed;
    };
    // The cogs hang just in front of the gatehouse wall at z 102. Neighbours turn opposite ways,
    // and speed times radius stays near 200 (40 times 5, 55 times 3.6, 42 times 4.8), so the teeth
    // pass at one pace; change a radius and its speed together.
    cog({-7.5f, 26, -20.6f}, 5, gold, 40);
    cog({0, 28, -20.6f}, 3.6f, copper, -55);
    cog({7.3f, 25.6f, -20.6f}, 4.8f, silver, 42);

    SceneObject& globe = scene.Add("Orb", orb);
    AddModel(globe, Ball(5, white).Glowing());
    auto& colors = globe.Add<MatChange>();
    // The last key repeats the first, so the colour does not jump where the cycle starts again.
    colors.grad = {{0, candle}, {0.33f, mint}, {0.66f, pink}, {1, candle}};
    colors.speed = 0.5f;
    AddPlayingEffect(globe, effects::Glow().Scaled(5));
    AddPart(globe, "Stars", {}, Slab(StarOutline(1.8f), 0.6f, yellow).Glowing().At(0, 0, 10).Around(6)).Add<Rotato>();
}

/// A wind-up sledge that fetches sacks from the workshop for the sleigh.
void AddSackSledge(Scene& scene) {
    SceneObject& route = scene.Add("Sack round");
    SceneObject& sledge = route.AddChild("Sledge", {8, 0, 60});
    const Shape runner = Tube({{1.8f, 0.3f, -3}, {1.8f, 0.3f, 2.5f}, {1.8f, 1.8f, 3.8f}}, 0.25f, gold);
    AddModel(sledge,
             RoundedBox({4, 1.2f, 6}, green).At(0, 1.2f, 0) + runner.Mirrored() + Eyes(0.5f, 0.8f).At(0, 1.6f, 3),
             finish::satin);
    auto& shuttle = sledge.Add<MoveArmyBags>();
    shuttle.pickUpSpot = route.AddChild("Workshop", {8, 0, 112});
    shuttle.dropOffSpot = route.AddChild("Sleigh", {20, 0, 52});
    shuttle.cosmeticBag = AddPart(sledge, "Sack", {0, 1.8f, -0.4f}, SackShape().Scaled(0.6f));
    shuttle.speed = 9;
    // Frozen rotation keeps bumps from tipping the sledge, and without gravity it does not drop
    // from its path.
    shuttle.rb = sledge.Add<RigidBody>(1, Freeze::Rotation);
    shuttle.rb->SetUseGravity(false);
}

/// It watches whoever is watching it.
void AddPenguin(Scene& scene, Vec3 at, float yaw, Color scarf) {
    const Shape limbs = Ellipsoid({0.3f, 1.3f, 0.7f}, night).Turned(0, 0, 18).At(1.7f, 2, 0) +
                        Ellipsoid({0.6f, 0.25f, 0.9f}, orange).At(0.7f, 0.2f, 1.1f);
    const Shape body = Ellipsoid({1.7f, 2.1f, 1.6f}, night).At(0, 2, 0) +
                       Ellipsoid({1.3f, 1.6f, 1.2f}, white).At(0, 1.9f, 0.55f) +
                       Torus(1.1f, 0.35f, scarf).At(0, 3.6f, 0);
    const Shape head = Ball(1.25f, night) + Eyes(0.36f, 0.46f).At(0, 0.2f, 1.05f) +
                       Cone(0.35f, 0.9f, orange).Turned(90, 0, 0).At(0, -0.3f, 1.5f);
    SceneObject& penguin = scene.Add("Penguin", at, Quat::Yaw(yaw));
    AddModel(penguin, (body + limbs.Mirrored()).Detail(0.7f), finish::satin);
    // The head is modelled around its own origin and hung at the neck, so LookAtCam turns it there
    // and leaves the body still.
    AddPart(penguin, "Head", {0, 4.5f, 0}, head.Detail(0.7f), finish::satin).Add<LookAtCam>();
}

void AddBeacon(Scene& scene, Vec3 at) {
    SceneObject& beacon = scene.Add("Beacon", at);
    AddModel(beacon, Dome(1.5f, red), finish::glossy);
    auto& blink = beacon.Add<MaterialToggle>();
    blink.blinkMat = Share({.emission = coral});
    blink.blinkPerSec = 1;
}

void AddLife(Scene& scene) {
    SceneObject& air = scene.Add("Air");
    air.Add<Atmosphere>(polarNight);
    AddPlayingEffect(air, effects::Snowfall());
    AddAmbience(air, sounds::Wind, 0.5f);
    props::LightCampfire(scene, campfire);
    props::Enclose(scene, valleyRadius, skyHeight);
    AddRides(scene);
    AddClockwork(scene);
    AddSackSledge(scene);
    AddPenguin(scene, lake + Vec3{30, 0.3f, -18}, 100, red);
    AddPenguin(scene, lake + Vec3{27, 0.3f, -23}, 130, yellow);
    // This one stands on the first rock listed in Woods, which is 5.5 high at the same x and z.
    AddPenguin(scene, {-38, 5.3f, 2}, 90, green);
    // On the crest of the hangar roof, about 22 high, and 3 in from its western end at x 76.
    AddBeacon(scene, runwayStart + Vec3{9, 21.6f, 0});
}

} // namespace

MapEntry NorthPole() {
    const List<SceneStep> scenery{BuildValley, BuildVillage};
    MapEntry map{.tune = &tunes::NorthPole,
                 .scene = "NorthPole",
                 .displayName = "North Pole",
                 .picture = MapPicture(scenery, polarNight, {-18, 30, -70}, {16, 24, 70}),
                 .steps = scenery};
    map.steps.Add(AddLife);
    map.steps.Add(PlacePoleItems);
    map.steps.Add(PlacePoleRides);
    map.steps.Add(PlacePoleSecrets);
    AddNavigationSteps(map.steps, valleyRadius);

    map.spawns.blueSpawns = {{-60, 3, -44}, {-48, 3, 20},  {-76, 3, -60}, {-150, 3, -20}, {-62, 3, 54},
                             {-96, 3, -84}, {-20, 3, -36}, {-152, 3, 14}, {-70, 3, -112}};
    map.spawns.redSpawns = {{68, 8, -2}, {72, 8, -78}, {44, 8, 26}, {40, 8, -112}, {104, 8, -14}, {100, 8, -76}};
    PlaceWinners(map, {0, 0, 70}, 180);
    return map;
}

} // namespace tolvenar
