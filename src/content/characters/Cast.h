#pragma once

#include "engine/scene/SceneObject.h"

namespace tolvenar {

// The recipes of the playable characters.

void BuildChoccy(SceneObject& root);

void BuildGrommel(SceneObject& root);
void BuildRudolph(SceneObject& root);
void BuildStelf(SceneObject& root);
void BuildCupid(SceneObject& root);
void BuildBunny(SceneObject& root);

} // namespace tolvenar
