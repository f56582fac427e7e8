#pragma once

#include "engine/scene/Scenes.h"

namespace tolvenar {

/// Gives the managers their canvas with every page and the HUD, and the menu camera.
void BuildMenus(SceneObject& managers);

/// The scene behind the menus, without the managers.
List<SceneStep> MenuSceneSteps();
/// The first scene: a bar that loads the menu scene.
List<SceneStep> LoadingSceneSteps();
/// Starts making the first scene's picture on another core, while the window opens.
void PaintFirstSceneAhead();

} // namespace tolvenar
