#pragma once

#include "content/characters/SantaRig.h"

namespace tolvenar {

struct GrommelModel {
    SantaRig rig;
    SceneObject& gun;
    SceneObject& barrels; // to be spun about their z axis
    SceneObject& clip;
    SceneObject& shootPos;
};

/// The grumpy, greedy original, with a rotary gun of candy canes. Besides the shared moves he knows the triggers
/// "Shoot", "Reload" and "ThrowPresent" and the bool "Shield".
GrommelModel AddGrommelModel(SceneObject& grommel);

/// The present that he lobs, about three units across.
Shape PresentBombShape();

} // namespace tolvenar
