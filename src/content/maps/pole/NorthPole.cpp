#include "content/maps/pole/NorthPole.h"

#include "content/art/Effects.h"
#include "content/maps/Props.h"
#include "content/sound/Sounds.h"
#include "content/world/Movers.h"
#include "engine/physics/RigidBody.h"
#include "game/world/looks/MaterialEffects.h"
#include "game/world/motion/Spinners.h"
#include "game/world/movers/Props.h"

namespace tolvenar {
namespace {

using namespace palette;
using namespace pole;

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
        const Quat downhill = Quat::LookRotation(end - top) * Quat::Yaw(-90);
        for (const float way : {0.15f, 0.5f, 0.85f}) scene.Place(SlideOf(), Lerp(top, end, way), downhill);
    }
    for (const float x : {-64, 64}) scene.Place(AirVentOf(34), workshop + Vec3{x, 0, 0});
    scene.Place(TrampolineOf(red, 76), {-146, 0, 68});
    scene.Place(TrampolineOf(teal, 70), {-28, 0, -90});
    scene.Place(TrampolineOf(purple, 70), {120, 0, 6});

    // A flying parcel between the glacier and the workshop's roof.
    const Shape parcel = RoundedBox({12, 3, 12}, red, 0.5f).Banded(gold, -1, 1, Vec3::right);
    const Shape ferry = parcel.Banded(gold, -1, 1, Vec3::forward).Glowing(0.2f).At(0, -1.5f, 0);
    scene.Place(MovingPlatformOf(ferry, {42, -6, -36}, 4, finish::satin), {-78, glacierHeight, 112});

    // A course for pilots.
    for (int i = 0; const Color color : {red, green, gold, sky}) {
        const Quat round = Quat::Yaw(45 + 90 * static_cast<float>(i++));
        scene.Place(HoopOf(11, color, 30), round * Vec3{0, 78, 105}, round * Quat::Yaw(90));
    }
}

void AddClockwork(Scene& scene) {
    const auto cog = [&](Vec3 at, float radius, Color color, float speed) {
        const Shape wheel = Slab(StarOutline(radius, 10, 0.78f), 1, color).Turned(90, 0, 0) + Ball(radius / 4, red);
        SceneObject& gear = scene.Add("Cog", workshop + at, Quat::Euler(90, 0, 0));
        AddModel(gear, wheel.Glowing(0.25f), finish::glossy);
        gear.Add<RotateY>().amount = speed;
    };
    cog({-7.5f, 26, -20.6f}, 5, gold, 40);
    cog({0, 28, -20.6f}, 3.6f, copper, -55);
    cog({7.3f, 25.6f, -20.6f}, 4.8f, silver, 42);

    SceneObject& orb = scene.Add("Orb", {0, 53, 0});
    AddModel(orb, Ball(5, white).Glowing());
    orb.Add<MatChange>().grad = {{0, candle}, {0.33f, mint}, {0.66f, pink}, {1, candle}};
    orb.Get<MatChange>()->speed = 0.5f;
    AddPlayingEffect(orb, effects::Glow().Scaled(5));
    AddPart(orb, "Stars", {}, Slab(StarOutline(1.8f), 0.6f, yellow).Glowing().At(0, 0, 10).Around(6)).Add<Rotato>();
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
    shuttle.rb = sledge.Add<RigidBody>(1, Freeze::Rotation);
    shuttle.rb->SetUseGravity(false);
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
}

} // namespace

MapEntry NorthPole() {
    const List<SceneStep> scenery{BuildValley, BuildVillage};
    MapEntry map{.id = MapId::NorthPole,
                 .scene = "NorthPole",
                 .displayName = "North Pole",
                 .picture = MapPicture(scenery, polarNight, {-34, 30, -62}, {14, 22, 70}),
                 .steps = scenery};
    map.steps.Add(AddLife);
    AddNavigationSteps(map.steps, valleyRadius);

    map.spawns.blueSpawns = {{-60, 3, -44}, {-48, 3, 20},  {-76, 3, -60}, {-150, 3, -20}, {-62, 3, 54},
                             {-96, 3, -84}, {-20, 3, -36}, {-152, 3, 14}, {-70, 3, -112}};
    map.spawns.redSpawns = {{68, 8, -2}, {72, 8, -78}, {44, 8, 26}, {40, 8, -112}, {104, 8, -14}, {100, 8, -76}};
    PlaceWinners(map, {0, 0, 70}, 180);
    return map;
}

} // namespace tolvenar
