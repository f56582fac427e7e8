/*
 * Describes the ship's machines and sets them on the decks. A builder returns a ShipMachine value
 * modelled about its own foot, with its shape, its size and the point its jet leaves from all in
 * the same local space. BuildMachines then hands these values to PlaceShipMachine with a position
 * taken from the deck heights, so a machine moves with its deck.
 */
#include "content/art/Effects.h"
#include "content/maps/ship/SantaShip.h"
#include "content/match/Objectives.h"

namespace tolvenar::ship {
namespace {

using namespace palette;

/// An iron foot bolted to the deck, with a brass rim.
Shape Plinth(float radius) {
    // Widths grow with the radius but heights do not: a plinth tops out at 2.15 whatever its
    // radius, so the parts above can use fixed heights.
    const Shape bolt = Ball(radius * 0.07f, gold).Scaled(1, 0.8f, 0.6f).At(0, 0.45f, radius);
    return Lathe({{radius, 0}, {radius, 1}, {radius * 0.6f, 2}, {0, 2}}, coal, 16).Banded(gold, 0.78f, 1.12f) +
           bolt.Around(10) + Lathe({{radius * 0.62f, 1.9f}, {radius * 0.5f, 2.15f}, {0, 2.15f}}, steel, 16);
}

/// A rocket on a cradle, with its nozzle astern.
ShipMachine Booster() {
    // Modelled upright and laid down at the end, which turns the nozzle's y = -7.5 into the z =
    // -7.5 that jetAt repeats. The fins are turned 45 degrees so that none points straight down at
    // the cradle.
    const Shape rocket =
        Lathe({{0, -5}, {3.4f, -7.5f}, {2.2f, -4.5f}, {3.6f, -3}, {3.6f, 3}, {2.4f, 6}, {0, 8}}, white, 14)
            .Banded(steel, -8, -4)
            .Banded(red, 3, 9)
            .Banded(gold, -1, 0.2f) +
        Slab({{3, -4}, {6, -6}, {6, -2.5f}, {3, 1}}, 0.6f, red).Around(4).Turned(0, 45, 0);
    return {.name = "Booster",
            .shape = Plinth(4.6f) + Cylinder(1.6f, 4, steel).Standing() + rocket.Turned(90, 0, 0).At(0, 6.5f, 0),
            .size = {8, 10, 13},
            .jet = effects::Exhaust().Scaled(4),
            .jetAt = {0, 6.5f, -7.5f}};
}

ShipMachine Propeller() {
    const Shape pod =
        Lathe({{3.6f, 2}, {4.2f, 5}, {3.4f, 9}, {1, 11}, {0.7f, 17}, {0, 17}}, copper, 12).Banded(gold, 4.4f, 5.6f) +
        Ball(0.9f, mint).Glowing().Detail(0.6f).At(0, 7.2f, 3.5f).Around(6);
    // The rotor is kept apart from the shape, with its hub at 17, the tip of the pod's shaft. Move
    // both together.
    return {
        .name = "Propeller",
        .shape = Plinth(5) + pod,
        .size = {8, 11, 8},
        .barAt = {0, 24, 0},
        .jet = effects::Electricity(mint).Scaled(2),
        .jetAt = {0, 11, 0},
        .rotor =
            (Ellipsoid({1.8f, 0.3f, 6}, white).Banded(red, 3, 7, Vec3::forward).Turned(0, 0, 18).At(0, 0, 6).Around(3) +
             Ball(1.4f, gold))
                .At(0, 17, 0)};
}

ShipMachine CocoaBoiler() {
    // Built face up in layers 0.8, 1 and 1.2 thick, so that each shows above the last, then tipped
    // forward by 75 degrees.
    const Shape dial = (Cylinder(1.7f, 0.8f, gold) + Cylinder(1.3f, 1, white) +
                        RoundedBox({0.25f, 1.2f, 1.2f}, red, 0).At(0, 0, -0.4f));
    // The pipes end at 17 because the boiler stands under the quarterdeck, whose underside is at
    // 17.5.
    const Shape pipes = Tube({{4, 7, 0}, {7.5f, 8, 0}, {8, 12, 0}, {8, 17, 0}}, 0.9f, gold).Mirrored();
    return {.name = "Boiler",
            .shape = Plinth(6) + Ellipsoid({5.4f, 5.6f, 5.4f}, copper).Banded(gold, -0.5f, 0.5f).At(0, 6.5f, 0) +
                     pipes + Cone(1.2f, 3, steel, 2).At(0, 13, 0) + dial.Turned(75, 0, 0).At(0, 9, 4.7f) +
                     RoundedBox({4, 2.2f, 1.6f}, flame).Glowing().At(0, 3.8f, 4.3f),
            .size = {10, 12, 10},
            .barAt = {0, 12.5f, 6},
            .jet = effects::Smoke(white).Scaled(1.5f),
            .jetAt = {0, 14, 0}};
}

/// Made of glass, so nothing but its foot is left of it.
ShipMachine Beacon(const char* name, Color light, const Shape& heart) {
    // The ribs bulge to 3.9 at height 6, where the heart hangs, so a heart must be centred on the
    // origin and narrower than that.
    const Shape cage = Tube({{0, 2, 2}, {0, 6, 3.9f}, {0, 10, 0}}, 0.3f, gold).Around(4).Turned(0, 45, 0);
    const Shape stump =
        Plinth(3.6f) + Cone(0.9f, 2.6f, light * 0.5f).Faceted().Turned(18, 0, 0).At(0, 2.8f, 1.3f).Around(4);
    return {.name = name,
            .shape = Plinth(3.6f) + cage + heart.Glowing().At(0, 6, 0) + Ball(0.8f, gold).At(0, 10.4f, 0),
            .size = {6, 10, 6},
            .jet = effects::Glitter(light).Scaled(2),
            .jetAt = {0, 6, 0},
            .stump = stump};
}

} // namespace

void BuildMachines(Scene& scene) {
    // The boosters' nozzles end at z = -109.5, just inside the stern at -110. The propellers'
    // feet, 5 in radius, reach x = 77 on a wing that ends at 78.
    for (const float side : {-1, 1}) {
        PlaceShipMachine(scene, Booster(), {side * 20, quarterdeck, -102});
        PlaceShipMachine(scene, Propeller(), {side * 72, 0, 0});
    }
    PlaceShipMachine(scene, CocoaBoiler(), {0, 0, -102});
    PlaceShipMachine(scene, Beacon("RedNose", red, Ball(2.8f, red).Blushed(coral, {-1, 1.2f, 2}, 1.6f)),
                     {0, forecastle, 114});
    PlaceShipMachine(scene, Beacon("GuidingStar", yellow, Slab(StarOutline(3.3f), 1.8f, yellow)),
                     {0, fightingTop, (mainMast + foreMast) / 2});
}

} // namespace tolvenar::ship
