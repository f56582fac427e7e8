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

// Those that secrets wake.

/// It grows threefold and slides 20 forward as it wakes.
void BuildKillerSnowMan(SceneObject& root);
/// It is placed active, in its ice.
void BuildYeti(SceneObject& root);
void BuildElectricEskimo(SceneObject& root);
void BuildMechaMouse(SceneObject& root);
void BuildMagicalMermaid(SceneObject& root);
/// It is placed active, and stays unseen until its house wakes it or its component is enabled.
void BuildGingerbreadMan(SceneObject& root);
void BuildGhost(SceneObject& root);
void BuildGhostCaptain(SceneObject& root);
void BuildGhostShip(SceneObject& root);

} // namespace tolvenar
