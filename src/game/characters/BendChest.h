#pragma once

#include "engine/scene/SceneObject.h"

namespace tolvenar {

inline constexpr float chestRestAngle = -31.877f;

/// Bends an upper body with the pitch of its aim. Chest bones pitch about their y axis, Rudolph's about its z axis.
inline void BendChest(SceneObject& chest, const SceneObject& aimPivot, bool aboutZ = false) {
    const float bend = aimPivot.LocalEuler().x + chestRestAngle;
    chest.SetLocalEuler(aboutZ ? chest.LocalEuler().WithZ(bend) : chest.LocalEuler().WithY(bend));
}

} // namespace tolvenar
