/*
 * Puts together the map entry for the ship: scene steps, spawn points, picture and the winners'
 * place, along with the sky around it. The picture is made from hull and deck alone, while the
 * entry's own list goes on with machines, sky, items and navigation. Both use the same dusk
 * climate, so the picture matches the scene.
 */
#include "content/maps/ship/SantaShip.h"

#include "content/art/Effects.h"
#include "content/items/places/ItemPlaces.h"
#include "content/sound/Sounds.h"
#include "content/sound/Tunes.h"
#include "content/world/Movers.h"
#include "game/world/motion/Spinners.h"

namespace tolvenar {
namespace {

using namespace ship;

constexpr Climate dusk{.toSun{0.65f, 0.5f, 0.45f},
                       .sunColor{0.52f, 0.36f, 0.26f},
                       .skyLight{0.56f, 0.54f, 0.76f},
                       .groundLight{0.66f, 0.5f, 0.6f},
                       .rimColor{0.7f, 0.5f, 0.55f},
                       .zenith = Color::Hex(0x2f2f80),
                       .horizon = Color::Hex(0xff9fa6),
                       .stars = 0.7f,
                       .clouds = 0.25f,
                       .cloudColor = Color::Hex(0xffc4cf),
                       .fogColor = Color::Hex(0xe9a5c4),
                       .fogStart = 150,
                       .fogEnd = 900};

/// The ship stands still. A slow wheel of clouds on either hand carries the sky past it.
void AddCloudWheel(Scene& scene, float side) {
    constexpr float hub = 520;
    // Fixed seeds give the same clouds on each build, but different ones on either side. An added
    // or reordered draw changes the clouds after it.
    Rng rng(side > 0 ? 3 : 8);
    Shape clouds;
    for (int i = 0; i < 26; ++i) {
        const bool low = i % 2 == 0; // these pass below the keel
        // At their nearest, low clouds come within 0 to 120 of the ship's middle line and so pass
        // under it. High ones stay at least 520 - 370 = 150 away, clear of the wings.
        const Vec3 spot = low ? Vec3{0, rng.Range(-110.f, -80.f), rng.Range(400.f, 520.f)}
                              : Vec3{0, rng.Range(-40.f, 40.f), rng.Range(280.f, 370.f)};
        // Moved out first and turned after, which swings it round the hub: 26 steps of 13.8
        // degrees nearly close the circle.
        clouds += props::Cloudlet(rng.Range(30.f, 55.f), Color::Hex(0xffe3ea))
                      .At(spot)
                      .Turned(0, 13.8f * static_cast<float>(i), 0);
    }
    SceneObject& wheel = scene.Add("Clouds", {side * hub, 0, 0});
    AddModel(wheel, clouds).castsShadow = false;
    // Opposite signs make the near edges of both wheels drift the same way, astern.
    wheel.Add<RotateLocalY>().amountPerSec = side * -4;
}

/// Far below the keel, so that looking over the rail shows a sky to fly in, not an empty glow.
void AddCloudSea(Scene& scene) {
    constexpr float below = -190, size = 2400, cell = 48; // deeper than the wheels' lowest clouds
    const auto billows = [](float x, float z) {
        return 34 * Noise({x / 110, 0, z / 110}) + 14 * Noise({x / 38, 5, z / 38});
    };
    // Takes heights within the field, before the object is sunk to -190: hollow up to 10, crest
    // from 40, an even mix at 25.
    const auto shade = [](Vec3 at) {
        constexpr Color hollow = Color::Hex(0xb89ad8), crest = Color::Hex(0xffe6ee);
        return Lerp(hollow, crest, std::clamp((at.y - 10) / 30, 0.f, 1.f));
    };
    AddModel(scene.Add("Cloud sea", {0, below, 0}),
             HeightField({size, size}, cell, billows, palette::white).Painted(shade).Glowing(0.35f))
        .castsShadow = false;
}

void AddLife(Scene& scene) {
    SceneObject& air = scene.Add("Air");
    air.Add<Atmosphere>(dusk);
    AddPlayingEffect(air, effects::Motes(palette::ice, Speck::Twinkle));
    AddAmbience(air, sounds::Wind, 0.7f);
    for (const float side : {-1, 1}) AddCloudWheel(scene, side);
    AddCloudSea(scene);

    for (const Vec3 vent : mastVents) scene.Place(AirVentOf(fightingTop + 2), vent);
    scene.Place(AirVentOf(quarterdeck + 2), sternVent);
}

} // namespace

MapEntry SantaShip() {
    const List<SceneStep> scenery{BuildHull, BuildDeck};
    MapEntry map{.tune = &tunes::SantaShip,
                 .scene = "SantaShip",
                 .displayName = "Santa Ship",
                 .picture = MapPicture(scenery, dusk, {128, 30, 150}, {0, 34, 30}),
                 .steps = scenery};
    // Added to the entry's copy only, so `scenery` stays as the picture used it. Navigation goes
    // last, once the solid things are in place.
    map.steps.Add(BuildMachines);
    map.steps.Add(AddLife);
    map.steps.Add(PlaceShipItems);
    AddNavigationSteps(map.steps);

    // Blue starts 3 above its deck and red 8. The two red points at y = 8 are inside the cabin,
    // below the quarterdeck.
    constexpr float bow = forecastle + 3, stern = quarterdeck + 8;
    map.spawns.blueSpawns = {{-12, bow, 94}, {12, bow, 94}, {0, bow, 100}, {-12, 3, 62}, {12, 3, 60}, {-22, 3, 48}};
    map.spawns.redSpawns = {{-12, stern, -82}, {12, stern, -82}, {-16, 8, -82}, {16, 8, -82}, {30, stern, -82}};
    PlaceWinners(map, {0, 0, -44}, 0);
    // That is z = -23, between the mast at -18 and the winners at -44.
    map.endGameCamPos.position.z = mainMast - 5; // or the mast would hide them
    return map;
}

} // namespace tolvenar
