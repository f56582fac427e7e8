#pragma once

#include "content/maps/MapCatalogue.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/shapes/Shape.h"

#include <optional>

namespace tolvenar {

// What the flag, egg and ship modes are played for. Each is placed by the point of the ground that it stands on.

/// The mode of the match whose map is being built, if there is a match.
std::optional<ModeId> RunningMode();

void PlaceFlag(Scene& scene, int team, Vec3 base);

/// Centred on the origin and about 3 tall. The designs repeat.
Shape PaintedEggShape(int design);
void PlaceEgg(Scene& scene, int design, Vec3 nest);
/// Only what scores, and the team's emblem; the wicker is the map's.
void PlaceBasket(Scene& scene, int team, Vec3 base);

/// A part of Santa's ship, standing on height 0.
struct ShipMachine {
    std::string name;
    Shape shape;
    Vec3 size; // of its body
    Vec3 barAt{0, 13, 0};
    /// Shows that it runs.
    ParticleEffect jet;
    Vec3 jetAt;
    /// Optional: what spins on it, and what is left of it. Without a stump, all of it stays as a charred wreck.
    Shape rotor, stump;
};
/// It can be destroyed in the ship's own mode, and is only scenery in the others.
void PlaceShipMachine(Scene& scene, const ShipMachine& machine, Vec3 base);

} // namespace tolvenar
