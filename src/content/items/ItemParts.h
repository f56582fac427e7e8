#pragma once

#include "content/items/ItemKit.h"
#include "game/items/projectiles/FlyingProjectiles.h"
#include "game/items/projectiles/ThrownProjectiles.h"

namespace tolvenar {

/// What the hand items and their projectiles are put together from.
namespace itemParts {

/// A round bar along z.
Shape Pipe(float radius, float from, float to, Color color);
/// A ring round the z axis.
Shape Collar(float radius, float thickness, float z, Color color);
/// A lathe's (radius, z) profile, turned about the z axis.
Shape Spun(Outline2D profile, Color color);
/// A side view, in (z, y) points, cut `width` thick.
Shape Profile(Outline2D side, float width, Color color);
/// A gun's handle, round the origin.
Shape PistolGrip(Color color);
/// A tongue of flame, standing on height 0.
Shape FlameDrop(float size);

/// Makes this the point that the item aims from, and pins the right hand to the model's origin.
SceneObject& AddMuzzle(Item& item, SceneObject& model, Vec3 at);
/// A damage volume that reaches out along z.
TriggerBixel& AddJet(SceneObject& muzzle, int damage, float radius, float length);
/// A straight shot; `look.color` also tints its impact. The crosshair finds the ground behind a Bixel, so a shot at one
/// flies low: keep the radius small and the muzzle high, or it grazes the ground first.
FlyingBixel& AddShot(SceneObject& root, int damage, float radius, float speed, float range, ProjectileLook look);
/// A projectile that falls as it flies.
ForceBixel& AddThrown(SceneObject& root, int damage, float radius, float mass, const ProjectileLook& look);
/// Makes a projectile trail flames, and set Santas alight.
void SetAblaze(TriggerBixel& projectile);

} // namespace itemParts

} // namespace tolvenar
