/*
 * Puts together the map entry of the Christmas home. Four builders for room, lounge, tree and
 * kitchen make up the scenery, and that list serves twice: for the map's picture and as the first
 * steps of the map. The steps added after it bring movers, zones, props, items, rides and secrets,
 * and navigation closes the list.
 */
#include "content/maps/home/ChristmasHome.h"

#include "content/art/Effects.h"
#include "content/characters/santas/SantaProps.h"
#include "content/creatures/Creatures.h"
#include "content/items/places/ItemPlaces.h"
#include "content/secrets/Secrets.h"
#include "content/sound/Sounds.h"
#include "content/sound/Tunes.h"
#include "content/vehicles/Rides.h"
#include "content/world/Movers.h"
#include "content/world/Zones.h"

namespace tolvenar {
namespace {

using namespace home;

constexpr Climate lamplight{.toSun{-0.35f, 0.85f, -0.4f},
                            .sunColor{0.42f, 0.33f, 0.2f},
                            .skyLight{0.6f, 0.55f, 0.62f},
                            .groundLight{0.66f, 0.5f, 0.44f},
                            .rimColor{0.62f, 0.5f, 0.36f},
                            .zenith = palette::night,
                            .horizon = palette::navy,
                            .sunDisc = 0,
                            .clouds = 0,
                            .fogColor = Color::Hex(0xd9a079),
                            .fogStart = 90,
                            .fogEnd = 950};

void AddLife(Scene& scene) {
    SceneObject& air = scene.Add("Air");
    air.Add<Atmosphere>(lamplight);
    AddPlayingEffect(air, effects::Motes());
    scene.Place(TrainTrack());

    // With the hearth at (-50, 0, 110) the zone is placed at (-50, 1, 111), and flames and sound
    // hang on it, so moving the hearth takes all three along.
    SceneObject& fire = scene.Place(FireZoneOf({26, 10, 12}), hearth + Vec3{0, 1, 1});
    AddPlayingEffect(fire.AddChild("Flames", {0, 3, 1}), effects::Fire().Scaled(3.2f).Filling({16, 1, 3}));
    AddSound(fire, sounds::Fireplace, {.playOnEnable = true});
    scene.Place(FreezerZoneOf({18, 11, 22}), freezer + Vec3::up);
}

void PlaceSantaProps(Scene& scene) {
    PlaceItem(scene, GiftTemplate(), {84, 3, 44});
    scene.Place(TreeVolumeOf(14), {0, 5, 0});
    // The 11 is the height of the teal parcel that BuildTreeAndToys puts at (-3, 0, -53), so the
    // two must change together.
    scene.Place(ElfOnShelfTemplate(), {1, 11 + elfOnShelfSeat, -57}).SetEuler({0, 110, 0}); // on a parcel
    scene.Place(CreatureNamed("MilkMan"), {100, 2.2f, 12});
}

} // namespace

MapEntry ChristmasHome() {
    const List<SceneStep> scenery{BuildRoom, BuildLounge, BuildTreeAndToys, BuildKitchen};
    MapEntry map{.tune = &tunes::ChristmasHome,
                 .scene = "ChristmasHome",
                 .displayName = "Christmas Home",
                 .picture = MapPicture(scenery, lamplight, {58, 34, -84}, {-30, 24, 30}),
                 .steps = scenery};
    map.steps.Add(AddLife);
    map.steps.Add(PlaceSantaProps);
    map.steps.Add(PlaceHomeItems);
    map.steps.Add(PlaceHomeRides);
    map.steps.Add(PlaceHomeSecrets);
    // Comes after the steps that fill the scene, so keep new scenery or props above it.
    AddNavigationSteps(map.steps);

    // Blue starts in the west, with x from -128 to -20, and red in the east, from 40 to 104.
    map.spawns.blueSpawns = {{-112, 3, -70}, {-76, 3, -76}, {-128, 3, -20}, {-122, 3, 28}, {-92, 3, 82},
                             {-50, 3, 72},   {-48, 3, -78}, {-52, 3, -12},  {-20, 3, -66}};
    map.spawns.redSpawns = {{104, 8, 28}, {90, 8, 20}, {92, 8, -6}, {40, 8, -40}, {44, 8, 20}, {100, 8, -96}};
    // Lies on the hearth rug, whose centre is at z 75 and whose far edge is at 90.
    PlaceWinners(map, {-50, 0, 84}, 180);
    return map;
}

} // namespace tolvenar
