#pragma once

#include "engine/scene/Scenes.h"

namespace tolvenar {

/// Builds every menu page and the HUD below the managers object, and hands their widgets to its singletons.
void BuildMenus(SceneObject& managers);

List<SceneStep> MenuSceneSteps();
/// The first scene, which loads the menu scene.
List<SceneStep> LoadingSceneSteps();

} // namespace tolvenar
