#pragma once

#include "engine/math/Quat.h"

namespace tolvenar::physics {

// Templates, so that this header need not include Bullet's.

template <class Vector>
Vector ToBullet(Vec3 v) {
    return Vector(v.x, v.y, v.z);
}

Vec3 FromBullet(const auto& v) { return {v.x(), v.y(), v.z()}; }

} // namespace tolvenar::physics
