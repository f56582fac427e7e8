/*
 * Declares one build function for each playable character. Each takes the scene object that serves
 * as the character's root and returns nothing, so what it builds is reached through that root.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace tolvenar {

// The recipes of the playable characters.

void BuildChoccy(SceneObject& root);
void BuildSugar(SceneObject& root);
void BuildGraham(SceneObject& root);
void BuildMrNut(SceneObject& root);
void BuildNisiar(SceneObject& root);
void BuildNinjabread(SceneObject& root);
void BuildCreameo(SceneObject& root);
void BuildTank(SceneObject& root);
void BuildMilky(SceneObject& root);
void BuildChiccy(SceneObject& root);
void BuildFortune(SceneObject& root);

void BuildGrommel(SceneObject& root);
void BuildRudolph(SceneObject& root);
void BuildStelf(SceneObject& root);
void BuildCupid(SceneObject& root);
void BuildBunny(SceneObject& root);

} // namespace tolvenar
