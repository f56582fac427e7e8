/*
 * Builds affine matrices from axes or a Pose and multiplies them, with the translation in cells 12
 * to 14.
 */
#pragma once

#include "engine/math/Quat.h"

#include <array>

namespace tolvenar {

/// A transformation as shaders take it: column after column. `a * b` applies b, then a.
struct Mat4 {
    std::array<float, 16> cells{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Mat4 FromAxes(Vec3 x, Vec3 y, Vec3 z, Vec3 origin = {}) {
        return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, origin.x, origin.y, origin.z, 1}};
    }
    static constexpr Mat4 Of(const Pose& pose) {
        return FromAxes(pose.rotation * Vec3{pose.scale.x, 0, 0}, pose.rotation * Vec3{0, pose.scale.y, 0},
                        pose.rotation * Vec3{0, 0, pose.scale.z}, pose.position);
    }

    constexpr Mat4 operator*(const Mat4& right) const {
        // Starts from all zeroes instead of the default identity, because the loop adds onto the
        // cells.
        Mat4 product{{}};
        // Cell i lies in row i % 4 of column i / 4, so cell 13 is row 1 of column 3.
        for (std::size_t i = 0; i < 16; ++i)
            for (std::size_t k = 0; k < 4; ++k) product.cells[i] += cells[k * 4 + i % 4] * right.cells[i / 4 * 4 + k];
        return product;
    }
};

} // namespace tolvenar
