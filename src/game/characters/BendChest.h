#pragma once

#include "engine/scene/SceneObject.h"

namespace tolvenar {

/// Bends an upper body with the pitch of its aim. Chest bones pitch about their y axis, Rudolph's about its z axis.
inline void BendChest(SceneObject& chest, const SceneObject& aimPivot, bool aboutZ = false) {
    constexpr float restAngle = -31.877f;
    const float bend = aimPivot.LocalEuler().x + restAngle;
    chest.SetLocalEuler(aboutZ ? chest.LocalEuler().WithZ(bend) : chest.LocalEuler().WithY(bend));
}

} // namespace tolvenar
