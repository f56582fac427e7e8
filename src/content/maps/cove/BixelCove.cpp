#include "content/maps/cove/BixelCove.h"

#include "content/art/Effects.h"
#include "content/maps/Props.h"
#include "content/sound/Sounds.h"
#include "content/world/Movers.h"
#include "content/world/Waters.h"
#include "game/world/motion/Spinners.h"

namespace tolvenar {
namespace {

using namespace cove;
using namespace palette;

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
    PlaceLaunchCannon(scene, eastCliff + Vec3{6, 0, -4}, galleon + Vec3{0, 0, 2});
    PlaceLaunchCannon(scene, seaStack + Vec3{2, 0, 4}, westCliff, 3.5f);
    scene.Place(AirVentOf(26, stone), {58, land, 41});
    scene.Place(TrampolineOf(teal, 66), {-48, land, 34});
    scene.Place(TrampolineOf(red, 76), galleon + Vec3{0, 0, -7});

    // The dry way to the sea stack.
    const Shape log = Capsule({0, 0, -5}, {0, 0, 5}, 1.2f, wood).Detail(0.6f);
    const Shape raft = log.At(-4.4f, -1.2f, 0).Repeated(5, {2.2f, 0, 0}).Banded(dough, 3, 3.6f, Vec3::forward);
    scene.Place(MovingPlatformOf(raft, {-42, 0, -22}, 5), {-6, 1.6f, -130});
}

void AddGulls(Scene& scene, Vec3 centre, float radius, float speed) {
    const Shape wing = Tube({{0, 0, 0}, {2, 1, 0.2f}, {4.4f, 0.4f, -0.4f}}, {0.3f, 0.25f, 0.05f}, white)
                           .Scaled(1, 1, 3)
                           .Banded(steel, 3.2f, 5, Vec3::right);
    const Shape gull =
        Ellipsoid({0.7f, 0.7f, 2}, white) + wing.Mirrored() + Cone(0.3f, 1, orange).Turned(90, 0, 0).At(0, 0, 2.3f);
    const Shape circling = gull.Detail(0.5f).Turned(0, 0, -15).At(-radius, 0, 0);
    SceneObject& flock = scene.Add("Gulls", centre);
    AddModel(flock, circling + circling.At(5, 4, 0).Turned(0, 40, 0) + circling.At(-4, -3, 0).Turned(0, 170, 0))
        .castsShadow = false;
    flock.Add<RotateLocalY>().amountPerSec = speed;
}

void AddLife(Scene& scene) {
    SceneObject& air = scene.Add("Air");
    air.Add<Atmosphere>(goldenHour);
    AddPlayingEffect(air, effects::Motes(white));
    AddAmbience(air, sounds::Waves, 0.6f);
    props::LightCampfire(scene, campfire);
    props::Enclose(scene, seaRadius, skyHeight);

    const Vec3 deep{2 * seaRadius, 6, 2 * seaRadius};
    scene.Place(SharkWaterOf(deep), Vec3::up * deepWater);
    scene.Place(BotRescueOf(deep, {crabBeach, crossMark, shipwreckSite}), Vec3::up * (seaBed + 0.4f - deep.y));
    AddRides(scene);
    AddGulls(scene, galleon.WithY(66), 30, 26);
    AddGulls(scene, skullTop.WithY(72), 48, 17);
    AddPlayingEffect(scene.Add("Hoard", chestSite + Vec3{0, 3, 6}), effects::Glitter().Filling({18, 4, 8}));
}

} // namespace

MapEntry BixelCove() {
    const List<SceneStep> scenery{BuildIsland, BuildHarbour};
    MapEntry map{.id = MapId::BixelCove,
                 .scene = "BixelCove",
                 .displayName = "Bixel Cove",
                 .picture = MapPicture(scenery, goldenHour, {-52, 44, -172}, {12, 16, -20}),
                 .steps = scenery};
    map.steps.Add(AddLife);
    AddNavigationSteps(map.steps, seaRadius);

    map.spawns.blueSpawns = {{-58, 6, -30}, {-70, 6, 8},  {-84, 6, -38}, {-34, 6, 20}, {-92, 6, 12},
                             {-44, 6, -4},  {-24, 6, 40}, {-88, 6, 72},  {-36, 6, 104}};
    map.spawns.redSpawns = {{36, 11, -6}, {74, 11, -40}, {30, 11, 30}, {96, 11, 56}, {72, 11, 4}, {34, 11, 108}};
    PlaceWinners(map, {0, land, 34}, 180);
    return map;
}

} // namespace tolvenar
