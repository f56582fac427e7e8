#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Lets something without a body fall straight down, until it is `restHeight` above the ground. Over a void it stays.
Routine DropToGround(Ref<SceneObject> thing, float restHeight);

} // namespace tolvenar
