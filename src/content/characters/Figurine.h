#pragma once

#include "engine/scene/Template.h"

namespace tolvenar {

class Animator;

/// Builds a playable character's model alone below `stand`, with its feet on the stand's origin: for crowds, cut scenes
/// and previews. Its skin display is on the object above the animator's. Call it from a recipe.
Animator& AddFigurine(SceneObject& stand, const Template& character);

} // namespace tolvenar
