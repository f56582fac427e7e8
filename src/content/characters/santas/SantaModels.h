#pragma once

#include "content/characters/SantaRig.h"

namespace tolvenar {

// The models of Grommel's rivals. Each stands on the origin of `figure`, and knows the shared moves.

/// A barrel-chested reindeer. Also knows the bool "Shooting" and the trigger "Snort".
SantaRig AddRudolphModel(SceneObject& figure);

struct StelfModel {
    SantaRig rig;
    SceneObject &sword, &hookRest;
};
/// A lanky, masked elf. Also knows "Shoot", "ShootLeft", "ShootGrapple", "SwordAttack", "Roll" and "DoubleJump".
StelfModel AddStelfModel(SceneObject& figure);
/// Both point along +z.
Shape KnifeShape();
Shape GrappleHookShape();

/// A giant cherub. Also knows "Shoot", "ShootLeft" and "Flap"; its "Grab" is a quick swipe.
SantaRig AddCupidModel(SceneObject& figure);
/// Points along +z, its tip near the origin.
Shape HeartArrowShape();

struct BunnyModel {
    SantaRig rig;
    SceneObject &gun, &shootPos;
};
/// A pear-shaped rabbit with a basket of eggs. Also knows "Shoot", "Reload", "Throw" and "Land".
BunnyModel AddBunnyModel(SceneObject& figure);
/// Points along +z.
Shape CarrotShape();
/// Upright, about four units tall.
Shape PaintedEggShape(Color shell, Color stripes);

} // namespace tolvenar
