/*
 * Places the four secrets of the cove: a candlestick that calls a mermaid, a locked chest, a
 * unicrab to be tamed and a shipwreck with its ghost ship. They follow one pattern: a secret
 * component is added at its site, given the things it will reveal, and paired with a signpost and
 * an item to find. The rewards are created up front but kept asleep, hidden or held back, so the
 * component has just to switch them on. Sounds marked `playOnEnable` and the entrances depend on
 * that switch for their timing.
 */
#include "content/items/places/ItemPlaces.h"
#include "content/maps/cove/BixelCove.h"
#include "content/secrets/SecretKit.h"
#include "game/bots/creatures/Unicrab.h"
#include "game/bots/creatures/guardians/Ghosts.h"
#include "game/world/secrets/Collections.h"
#include "game/world/secrets/ShipAnimation.h"
#include "game/world/secrets/Treasures.h"

namespace tolvenar {
namespace {

using namespace palette;
using namespace cove;

Shape Candle(Color wax) {
    // The wax is 2.4 high and the flame, 0.6 in radius, is centred at 3, so it begins where the
    // wax ends.
    return Cylinder(0.5f, 2.4f, wax).Swirled(white, 0.5f).Standing().Glowing(0.3f) +
           Ellipsoid({0.3f, 0.6f, 0.3f}, candle).Glowing().At(0, 3, 0);
}

void PlaceCandles(Scene& scene) {
    constexpr float facing = 110;
    SceneObject& root = scene.Add("CandleStick", candleSite, Quat::Yaw(facing));
    auto& stick = AddSecret<CandleStick>(root, 6, {0, 2, 0});
    stick.mermaid = PlaceSleeper(scene, "MagicalMermaid", scene.Add("Mermaid pool", mermaidPool, Quat::Yaw(facing)));
    // Put on the sleeping mermaid, so it is heard when she wakes.
    AddSound(stick.mermaid->object, sounds::Secret, {.playOnEnable = true});
    stick.bixelMat = finish::satin;
    // One cup shape serves the stem and both arms; the sockets in the loop below have to match
    // where these cups are.
    const Shape cup = Cone(0.4f, 0.7f, gold, 0.9f);
    const Shape arm =
        Tube({{0, 3.4f, 0}, {1.6f, 2.8f, 0}, {2.8f, 3.6f, 0}, {2.8f, 4.7f, 0}}, 0.25f, gold) + cup.At(2.8f, 4.7f, 0);
    const Shape stem =
        Lathe(Curved({{2, 0}, {0.5f, 0.9f}, {0.6f, 2.2f}, {0.3f, 3}, {0.3f, 5.6f}}), gold) + cup.At(0, 5.7f, 0);
    AddModel(root, stem + arm.Mirrored() + Slab(StarOutline(0.9f), 0.8f, coral).At(0, 3.4f, 0), finish::glossy);
    Site(scene).Post(0.9f, 5, candleSite);
    AddSignpost(root, {-9, 0, -1}, "Light three candles,\nand the sea will sing.", Candle(rose));

    // One spot more than there are candles, so finding two does not give away the third.
    const List<Vec3> spots{{74, land, 10}, {20, land, 40}, {24, land, 104}, westCliff + Vec3{6, 0, -10}};
    List<Ref<Item>> keys;
    for (int id = 0; const Color wax : {rose, teal, purple}) {
        // Ids 0, 1 and 2 give x = -2.8, 0 and 2.8. The middle socket is at 6 and the outer ones at
        // 5, each 0.3 above the base of its cup.
        const Vec3 socket{2.8f * static_cast<float>(id - 1), id == 1 ? 6 : 5, 0};
        // Shown in the missing-piece material to mark where a candle belongs.
        stick.parts.Add(AddModel(root.AddChild("Candle", socket), Candle(wax), missingPiece));
        // At 2.8 above the socket the fire sits on the candle's own flame.
        stick.flourishes.Add(
            AddFlourish(root, socket + Vec3::up * 2.8f, effects::Fire().Scaled(0.35f), sounds::Ignite));
        // The hand rolls it by a quarter turn.
        auto& key = PlaceKey<CandlePart>(scene, "Candle", spots[id], Candle(wax).Turned(0, 0, 90), wax, {0, 0, -90});
        // The id ties the key to its socket: `parts` and `flourishes` were filled in the same
        // order. It goes up here, after its last use in this round.
        key.partID = id++;
        keys.Add(key);
    }
    Scatter(scene, keys, spots);
}

void PlaceChest(Scene& scene) {
    // Shared by the chest and its lid, so that the gold bands at 1.7 to 2.4 on either side line up
    // when it is shut.
    const auto banded = [](const Shape& planks) {
        return planks.Banded(gold, 1.7f, 2.4f, Vec3::right).Banded(gold, -2.4f, -1.7f, Vec3::right);
    };
    SceneObject& root = scene.Add("Chest", chestSite);
    auto& chest = AddSecret<OpenChest>(root, 6, {0, 2, 0});
    chest.toSpawn = items::Treasures();
    const Shape lock = RoundedBox({1.3f, 1.5f, 0.4f}, gold) + Slab(CircleOutline(0.25f), 0.5f, ink, 0);
    const Shape coins = Ellipsoid({2.6f, 0.5f, 1.6f}, gold).Lumpy(0.2f, 0.6f).Glowing(0.7f).At(0, 2.6f, 0);
    AddModel(root, banded(RoundedBox({6, 2.6f, 4}, wood).Standing()) + lock.At(0, 1.8f, -2.1f) + coins, finish::satin);
    Site(scene).Block({6, 2.6f, 4}, chestSite);
    // A barrel of radius 2 laid on its side and cut in half, which matches the chest's depth of 4
    // and width of 6.
    const Shape barrel = Cylinder(2, 6, wood).Turned(0, 0, 90).Cut(0, 3) + RoundedBox({5.9f, 0.1f, 3.9f}, berry, 0);
    // The part's origin is on the upper back edge of the box and the shape is moved back by 2 to
    // cover it, so turning the part swings the lid on its hinge.
    chest.lid = AddPart(root, "Lid", {0, 2.6f, 2}, banded(barrel).At(0, 0, -2), finish::satin);
    chest.spawnSpot = root.AddChild("Loot", {0, 3, -1});
    chest.flourish =
        AddFlourish(root, {0, 3, 0}, effects::Sparkle().With(effects::Crumbs(gold)).Denser(2).Scaled(2), sounds::Creak);
    // Attached to the flourish, so it sounds together with the sparkle and the creak.
    AddSound(*chest.flourish, sounds::Secret, {.playOnEnable = true});

    const Shape key = KeyShape(gold, Torus(0.6f, 0.2f, gold).Turned(90, 0, 0));
    AddSignpost(root.AddChild("Front", {}, Quat::Yaw(180)), {8.5f, 0, 2}, "X marks the key.", key.Turned(0, 90, 0));
    PlaceKey<ChestKey>(scene, "ChestKey", crossMark, key, gold);
}

void PlaceCrab(Scene& scene) {
    SceneObject& beach = scene.Add("Crab beach", crabBeach, Quat::Yaw(60));
    const auto crab = PlaceCreature(scene, "Unicrab", beach).Get<Unicrab>();
    crab->wanderPoints =
        AddRoute(scene, {crabBeach + Vec3{-10, 0, 6}, crabBeach + Vec3{8, 0, 10}, crabBeach + Vec3{2, 0, -10}});
    // A child of the crab, so the place where the horn is accepted wanders along with it.
    auto& detector = AddSecret<UnicrabHornDetector>(crab->object.AddChild("Detector", {0, 1, 0}), 5.5f);
    detector.myCrab = crab;
    // The star is placed now and held back, and the detector gets the reference it needs to
    // release it.
    detector.unicrabItem = HoldBack(*scene.Place(items::star, crabBeach).Get<Item>());
    AddEntrance(detector.unicrabItem->object, {}, effects::Confetti().With(effects::Stars(lilac)).Scaled(1.5f),
                sounds::Secret);

    const Shape horn = Cone(0.55f, 3.2f, white).Swirled(lilac, 0.4f).Glowing(0.4f).Standing();
    AddSignpost(beach, {-6, 0, 15}, "Only another horn\ncan tame the unicrab.", horn);
    // Two spots for a single horn. It is created at the first, and Scatter is given both.
    const List<Vec3> shore{{52, land, 30}, {-22, land, 2}};
    Scatter(scene, {PlaceKey<UnicrabHorn>(scene, "UnicrabHorn", shore[0], horn.Turned(90, 0, 0), lilac, {-70, 0, 0})},
            shore);
}

Shape Sloop(Color color) {
    // Lifted before it is scaled, so the hull ends up 3.5 above the origin and not 7.
    return (HullShape(wood, color) + MastShape(46, cream, color).At(0, 0, 4)).At(0, 7, 0).Scaled(0.5f);
}

void PlaceGhostShip(Scene& scene) {
    SceneObject& root = scene.Add("Shipwreck", shipwreckSite, Quat::Yaw(80));
    auto& wreck = AddSecret<ShipAnimation>(root);
    wreck.mainGhost = PlaceCreature(scene, "GhostCaptain", root).Get<GhostBixel>();
    // The captain and the wreck refer to each other, so the wreck's component has to exist before
    // this line.
    wreck.mainGhost->shipwreck = wreck;
    const Shape blade = Slab({{-0.3f, 0}, {0.3f, 0}, {0.3f, 3}, {0, 3.6f}, {-0.3f, 3}}, 0.15f, spectral) +
                        RoundedBox({1.6f, 0.3f, 0.3f}, gold) + Capsule({}, {0, -1, 0}, 0.18f, plum);
    AddSignpost(root, {10, 0, 4}, "The captain fears one blade.\nLook behind the skull.", blade);
    PlaceItem(scene, items::ghostSword, {-18, land, 106});

    SceneObject& lagoon = scene.Add("Lagoon", ghostShipSite);
    // Takes the wreck's three fields by reference and fills them, so one lambda can set up both
    // ships.
    const auto sloop = [&](Vec3 start, float side, Color color, Ref<SceneObject>& ship, Ref<SceneObject>& from,
                           Ref<SceneObject>& to) {
        from = scene.Add("Start", start, Quat::LookRotation(ghostShipSite - start));
        // The sign of `side` mirrors the final pose: -1 ends 4 to the left with a yaw of 40 and a
        // roll of -15, and 1 ends 4 to the right with -40 and 15.
        to = scene.Add("End", ghostShipSite + Vec3::right * (side * 4), Quat::Euler(-10, side * -40, side * 15));
        ship = scene.Add("Sloop", start);
        AddModel(*ship, Sloop(color));
        AddEntrance(*ship, {0, 8, 0}, effects::Puff().Scaled(6), sounds::Horn, 0.6f + side * 0.1f);
        // Hidden once its entrance is in place, which then plays when the ship is switched on.
        ship->SetActive(false);
    };
    sloop(shipStarts[0], -1, red, wreck.ship1, wreck.ship1Start, wreck.ship1End);
    sloop(shipStarts[1], 1, blue, wreck.ship2, wreck.ship2Start, wreck.ship2End);

    // Half the ship's height above the lagoon bed, so that a model centred on its origin rests on
    // the bottom.
    SceneObject& likeness = lagoon.AddChild("Likeness", Vec3::up * (lagoonBed + ghostShipHeight / 2));
    AddGhostShipModel(likeness);
    wreck.ghostShip = likeness.Add<GhostShip>();
    wreck.ghostShip->spawnEffect.particles = {AddEffect(likeness, effects::Explosion(spectral).Scaled(2.4f)),
                                              AddEffect(likeness, effects::Crumbs(wood).Denser(3).Scaled(5))};
    AddSound(likeness, sounds::BigExplosion, {.playOnEnable = true});
    AddSound(likeness, sounds::Moan, {.pitch = 0.5f, .playOnEnable = true, .positional = false});
    // Turning this on later also starts the explosion and the moan above.
    likeness.SetActive(false);

    // Separate from the likeness: that one is for the scene of the ship's appearance, while this
    // is the creature that afterwards roams along the route. It sleeps until the wreck activates
    // it.
    auto& ship = PlaceSleeper<GhostShipBot>(scene, "GhostShip", lagoon);
    ship.wanderPoints =
        AddRoute(scene, {{-24, 0, -60}, {-36, land, -8}, {-16, land, 26}, {30, land, 22}, {30, land, -4}});
    wreck.ghostShipToActivate = ship;

    SceneObject& anchored = scene.Add("Anchored sloop", {120, 0, -215});
    AddModel(anchored, Sloop(green));
    anchored.Add<BixelShip>();
}

} // namespace

void PlaceCoveSecrets(Scene& scene) {
    PlaceCandles(scene);
    PlaceChest(scene);
    PlaceCrab(scene);
    PlaceGhostShip(scene);
}

} // namespace tolvenar
