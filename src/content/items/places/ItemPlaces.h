#pragma once

#include "content/items/Items.h"
#include "engine/scene/Scenes.h"

namespace tolvenar {

/// Sets the thing down, once the map starts, on whatever is below `above` or up to a Bixel's height over it.
SceneObject& PlaceItem(Scene& scene, const Template& item, Vec3 above, float yaw = 0);
void PlaceItems(Scene& scene, const Template& item, const std::vector<Vec3>& above);
/// One there, and one across the origin, for a map whose halves must be equal.
void PlacePair(Scene& scene, const Template& item, Vec3 above, float yaw = 0);

// What lies about on each map; each is one of its map's steps. Bots take only what they happen to pass, so most
// presents stand on the busy routes; the gallery's "places" shows each thing where it lies.
void PlaceHomeItems(Scene& scene);
void PlacePoleItems(Scene& scene);
void PlaceCoveItems(Scene& scene);
void PlaceCastleItems(Scene& scene);
void PlaceEasterItems(Scene& scene);
void PlaceShipItems(Scene& scene);

} // namespace tolvenar
