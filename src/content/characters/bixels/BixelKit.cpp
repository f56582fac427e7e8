/*
 * Small builders that the Bixels' recipes call for blows, shots, bombs and face details, each
 * adding its parts to the object it is given.
 */
#include "content/characters/bixels/BixelKit.h"

#include "game/items/projectiles/FlyingProjectiles.h"
#include "game/world/motion/Spinners.h"

namespace tolvenar {

SceneObject& AddGunMount(const BixelRig& rig) { return rig.itemRotator.AddChild("GunMount"); }

TriggerBixel& AddBlow(SceneObject& bixel, std::string name, int damage, float reach) {
    // The volume ends at the reach and starts slightly behind the Bixel's origin, so nobody close
    // up is missed. For a reach of 7 the radius is 3.85 and the centre 3.15 ahead, covering -0.7
    // to 7.
    const float radius = reach * 0.55f;
    return AddDamage(bixel.AddChild(std::move(name), {0, 0, reach - radius}), damage, radius);
}

SceneObject& AddStraightShot(SceneObject& root, int damage, float radius, float speed, float range,
                             const ProjectileLook& look) {
    auto& shot = AddDamage<FlyingBixel>(root, damage, radius);
    // The shot counts in raycast intervals, so speed and range are both divided by the length of
    // one. The cast drops a fraction, so a shot may end just short of `range`.
    shot.speed = speed / shot.intervalDistance;
    shot.raycastIntervals = static_cast<int>(range / shot.intervalDistance);
    return Dress(shot, look);
}

SceneObject& AddBombModel(TriggerBixel& bomb, const Shape& shape) {
    SceneObject& model = AddPart(bomb.object, "Model", {}, shape, finish::satin);
    model.SetActive(false);
    bomb.objToDisable.Add(model);
    return model;
}

void Spin(SceneObject& object, float degreesPerSecond) { object.Add<RotateLocalY>().amountPerSec = degreesPerSecond; }

Shape Rosy(Vec3 spot, float curve, Color color) {
    return Cheeks(0.22f, 0, color).Turned(0, curve, 0).At(spot).Mirrored();
}

float Drips(Vec3 point, float height, float depth, int count) {
    // The cosine makes `count` waves round the axis; as the count is whole, the line meets itself
    // behind without a step.
    return point.y - height + depth * std::cos(std::atan2(point.x, -point.z) * static_cast<float>(count));
}

} // namespace tolvenar
