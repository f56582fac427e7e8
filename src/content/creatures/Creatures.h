#pragma once

#include "engine/scene/Template.h"

namespace tolvenar {

/// Every creature, by `aiSpawnId`.
List<Template> CreatureTemplates();
/// Throws for an unknown name.
Template CreatureNamed(std::string_view name);

// Their recipes.

void BuildKillerElf(SceneObject& root);
void BuildRangerElf(SceneObject& root);
void BuildRobinElf(SceneObject& root);
void BuildWizardElf(SceneObject& root);
void BuildChicken(SceneObject& root);
/// It wanders at random until it is given `wanderPoints`.
void BuildUnicrab(SceneObject& root);
void BuildMilkMan(SceneObject& root);

} // namespace tolvenar
