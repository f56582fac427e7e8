#pragma once

#include "engine/scene/Scenes.h"

namespace tolvenar {

// Each map's secrets. Each is one of its map's steps, before those that bake the navigation meshes.

void PlaceHomeSecrets(Scene& scene);
void PlacePoleSecrets(Scene& scene);
void PlaceCoveSecrets(Scene& scene);
void PlaceEasterSecrets(Scene& scene);

} // namespace tolvenar
