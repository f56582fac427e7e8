#pragma once

#include "engine/scene/SceneObject.h"

namespace tolvenar {

// The recipes of the playable characters.

void BuildChoccy(SceneObject& root);

void BuildGrommel(SceneObject& root);

} // namespace tolvenar
