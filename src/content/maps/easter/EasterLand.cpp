/*
 * Puts together the map entry for the Easter islands: the build steps, the menu picture and the
 * spawn points. The scenery steps come first and are also what the picture is made from; life,
 * moving parts, eggs, items, rides and secrets follow, and navigation comes last, behind the
 * things it has to take into account. Most placements are paired by a half turn about the origin,
 * which keeps the sides even.
 */
#include "content/maps/easter/EasterLand.h"

#include "content/art/Effects.h"
#include "content/items/places/ItemPlaces.h"
#include "content/match/Objectives.h"
#include "content/secrets/Secrets.h"
#include "content/sound/Sounds.h"
#include "content/sound/Tunes.h"
#include "content/vehicles/Rides.h"
#include "content/world/Movers.h"
#include "content/world/Waters.h"

namespace tolvenar {
namespace {

using namespace easter;

// Shared by the scene's atmosphere and the map picture, so that both show the same light.
constexpr Climate springMorning{.toSun{-0.3f, 0.8f, -0.5f},
                                .sunColor{0.46f, 0.42f, 0.3f},
                                .skyLight{0.66f, 0.7f, 0.8f},
                                .groundLight{0.62f, 0.64f, 0.6f},
                                .zenith = Color::Hex(0x58aef0),
                                .horizon = Color::Hex(0xffe9f0),
                                .clouds = 0.5f,
                                .fogColor = Color::Hex(0xf2ecf7),
                                .fogStart = 130,
                                .fogEnd = 850};

void AddLife(Scene& scene) {
    SceneObject& air = scene.Add("Air");
    air.Add<Atmosphere>(springMorning);
    AddPlayingEffect(air, effects::Motes(palette::pink, Speck::Heart));
    AddAmbience(air, sounds::Birds, 0.6f);
    AddAmbience(air, sounds::Waves, 0.2f);
}

Shape Raft(Color petals) {
    const Shape petal = Ellipsoid({2.4f, 0.5f, 4}, petals).Detail(0.6f).At(0, -0.5f, 4);
    return petal.Around(8) + Cylinder(3.2f, 1.2f, palette::gold).At(0, -0.55f, 0);
}

void AddWaterways(Scene& scene) {
    scene.Place(DrowningWaterOf({2 * lagoonRadius, 40, 2 * lagoonRadius}), Vec3::up * waterLevel);
    // Times -1 gives the twin across the origin; the hoop negates x and z by hand because its
    // height must stay. A raft reaches 8 from its centre: the ferry starts 59.4 out, touching the
    // middle island of radius 52, and stops 35 from the grove's centre, touching its shore at 27.
    for (const float half : {-1, 1}) {
        // A flower ferries to each toadstool grove, and another rises to each isle in the sky.
        scene.Place(MovingPlatformOf(Raft(palette::white), Vec3{16, 0, -16.4f} * half, 2.5f),
                    Vec3{41.5f, 0, -42.5f} * half);
        scene.Place(MovingPlatformOf(Raft(palette::pink), Vec3::up * (skyIsle.y + 3), 3.5f), Vec3{52, 0, 31} * half);
        scene.Place(TrampolineOf(palette::lilac, 72), Vec3{77, 0, 68} * half);
        // Hangs about halfway between the trampoline and the sky isle, 11 above the isle's top.
        scene.Place(HoopOf(6, palette::yellow, 60), Vec3{64 * half, 32, 60 * half});
    }
}

/// Nine eggs, so that one side always gets five. Both baskets are equally far from them.
void AddHunt(Scene& scene) {
    // Asked when the step runs, so one entry serves the other modes too.
    if (RunningMode() != ModeId::EggHunt && RunningMode() != ModeId::BixelEggHunt) return;
    List<Vec3> nests{{}, {0, 0, 92}, {0, 0, -92}}; // the first lies in the burrow
    // The last nest is the top of the toadstool of height 15 in Gardens.cpp: {7, 0, 15}, turned by
    // -20 about the grove at {-82, 0, 84}. Move the two together.
    for (const Vec3 nest : {skyIsle, grove + Vec3{4, 0, 8}, Vec3{-80.5f, 15, 100.5f}}) {
        nests.Add(nest);
        nests.Add({-nest.x, nest.y, -nest.z});
    }
    for (int design = 0; const Vec3 nest : nests) PlaceEgg(scene, design++, nest);
    for (const int team : {0, 1}) PlaceBasket(scene, team, baskets[team]);
}

} // namespace

MapEntry EasterLand() {
    const List<SceneStep> scenery{BuildLagoon, BuildGardens};
    MapEntry map{.tune = &tunes::EasterIslands,
                 .scene = "EasterLand",
                 .displayName = "Easter Islands",
                 .picture = MapPicture(scenery, springMorning, {-52, 42, -96}, {4, 10, 10}),
                 .steps = scenery};
    map.steps.Add(AddLife);
    map.steps.Add(AddWaterways);
    map.steps.Add(AddHunt);
    map.steps.Add(PlaceEasterItems);
    map.steps.Add(PlaceEasterRides);
    map.steps.Add(PlaceEasterSecrets);
    AddNavigationSteps(map.steps);

    const List<Vec3> home{{-114, 3, 0}, {-118, 3, 14}, {-118, 3, -12}, {-104, 3, 2}};
    map.spawns.blueSpawns = home;
    map.spawns.blueSpawns.insert(map.spawns.blueSpawns.end(), {{-82, 3, 78}, {-86, 3, -78}, {-36, 3, 0}, {-8, 3, 100}});
    // The twin of {-114, 3, 0} is {114, 8, 0}: x and z change sign, and the height is set to 8.
    for (const Vec3 point : map.spawns.blueSpawns) map.spawns.redSpawns.Add({-point.x, 8, -point.z});
    Map::Spawns hunt = map.spawns;
    // Keeps the first four, which are the home points because they were put in first.
    hunt.blueSpawns.resize(home.size());
    hunt.redSpawns.resize(home.size());
    map.spawnsByMode = {{ModeId::EggHunt, hunt}, {ModeId::BixelEggHunt, hunt}};
    PlaceWinners(map, westIsle, 90);
    return map;
}

} // namespace tolvenar
