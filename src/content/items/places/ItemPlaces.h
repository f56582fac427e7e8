#pragma once

#include "content/items/Items.h"
#include "engine/scene/Scenes.h"

namespace tolvenar {

/// Sets the thing down on whatever is below `above`, once the map starts.
SceneObject& PlaceItem(Scene& scene, const Template& item, Vec3 above, float yaw = 0);
void PlaceItems(Scene& scene, const Template& item, std::initializer_list<Vec3> above);

// What lies about on each map; each is one of its map's steps.
void PlaceHomeItems(Scene& scene);

} // namespace tolvenar
