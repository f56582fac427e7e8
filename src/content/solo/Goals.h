#pragma once

#include "content/art/Palette.h"
#include "engine/scene/Template.h"

// The looks and bodies of what challenges and tutorials ask for. Each takes the objective's component.

namespace tolvenar {

class Goal;
class Health;
class TriggerObjective;

/// A bobbing arrow whose tip is `height` above the object.
void AddPointer(SceneObject& object, float height, float size = 1);
/// A shaft of light that is seen across a whole map.
void AddBeacon(SceneObject& object, Color color);
/// Confetti and a chime for when the goal is reached.
void AddCheer(Goal& goal);

/// A ring of light on the ground, to step into.
void MakeRing(TriggerObjective& place, float radius);
/// A bull's-eye under a balloon, three units in radius, that turns to the player.
void MakeTarget(Health& target);

Template TargetTemplate();
/// Stands on the ground, 7 units in radius; one passes through it along z.
Template HoopTemplate();
Template FinishFlagTemplate();

} // namespace tolvenar
