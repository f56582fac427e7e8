/*
 * Puts together the castle map: its light, its moving and sounding parts, its spawn points and the
 * order in which its scene is built. CCTF fills a MapEntry with steps, which build the scenery
 * first, then the life, items and rides, and the navigation last. Blue's half is the pattern for
 * spawns, and red's is found by a half turn about the origin.
 */
#include "content/maps/castles/CCTF.h"

#include "content/art/Effects.h"
#include "content/items/places/ItemPlaces.h"
#include "content/match/Objectives.h"
#include "content/sound/Sounds.h"
#include "content/sound/Tunes.h"
#include "content/vehicles/Rides.h"
#include "content/world/Movers.h"

namespace tolvenar {
namespace {

using namespace castles;

// The sun stands towards -z, almost square to the line between the castles, so neither team faces
// into it.
constexpr Climate evening{.toSun{0.12f, 0.6f, -0.8f},
                          .sunColor{0.52f, 0.4f, 0.22f},
                          .skyLight{0.68f, 0.68f, 0.82f},
                          .groundLight{0.72f, 0.62f, 0.58f},
                          .zenith = Color::Hex(0x5d86d6),
                          .horizon = Color::Hex(0xffd0a1),
                          .clouds = 0.45f,
                          .cloudColor = Color::Hex(0xffe6d6),
                          .fogColor = Color::Hex(0xffd9b3),
                          .fogStart = 120,
                          .fogEnd = 1000};

void AddLife(Scene& scene) {
    SceneObject& air = scene.Add("Air");
    air.Add<Atmosphere>(evening);
    AddPlayingEffect(air, effects::Motes());
    AddAmbience(air, sounds::Wind, 0.35f);
    AddAmbience(air, sounds::Birds, 0.3f);

    for (const float half : {-1, 1}) {
        const auto trampoline = TrampolineOf(half < 0 ? palette::blue : palette::red, 72); // clears the battlements
        // With y at 0, multiplying by -1 is a half turn about the origin: {66, 0, 22} becomes
        // {-66, 0, -22}.
        for (const Vec3 spot : {Vec3{66, 0, 22}, {118, 0, 57}, {162, 0, -22}}) scene.Place(trampoline, spot * half);
    }

    // Keep additions for every mode above this line, as the rest runs only in Capture the Flag.
    if (RunningMode() != ModeId::CaptureTheFlag) return;
    for (const int team : {0, 1}) PlaceFlag(scene, team, flagBases[team]);
}

/// Blue starts on these, and red on the same points of the other half.
Map::Spawns BothSides(const List<Vec3>& blue, float redHeight) {
    Map::Spawns spawns{.blueSpawns = blue};
    // Red's height is not taken from the blue point but from `redHeight`, so one value serves the
    // whole list.
    for (const Vec3 point : blue) spawns.redSpawns.Add({-point.x, redHeight, -point.z});
    return spawns;
}

} // namespace

MapEntry CCTF() {
    // Shared by the picture and the map; the steps added later do not appear in the picture.
    const List<SceneStep> scenery{BuildField, BuildCastles};
    MapEntry map{.tune = &tunes::CastleWar,
                 .scene = "CCTF",
                 .displayName = "Castle War",
                 .picture = MapPicture(scenery, evening, {-8, 40, -66}, {92, 14, 8}),
                 .steps = scenery};
    map.steps.Add(AddLife);
    map.steps.Add(PlaceCastleItems);
    map.steps.Add(PlaceCastleRides);
    AddNavigationSteps(map.steps);

    // The general list comes as near as 18 to the blue flag. The one for Capture the Flag, below,
    // stays at least 50 away.
    map.spawns = BothSides(
        {{-100, 3, 0}, {-102, 3, 14}, {-104, 3, -14}, {-112, 3, 70}, {-116, 3, -72}, {-58, 3, 8}, {-62, 3, -5}}, 8);
    // Nobody comes back to life on top of a thief.
    map.spawnsByMode[ModeId::CaptureTheFlag] =
        BothSides({{-112, 3, 70}, {-126, 3, 66}, {-116, 3, -72}, {-130, 3, -76}, {-68, 3, 0}}, 3);
    PlaceWinners(map, {-48, 0.2f, 0}, 90);
    return map;
}

} // namespace tolvenar
