#pragma once

#include "engine/core/List.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

#include <string>

namespace tolvenar {

/// A number that pops out of a point in the scene, rises and fades.
struct FloatingText {
    static constexpr float lifetime = 0.9f; // seconds

    std::string text;
    Color color = Color::red;
    float size = 5;
    float speed = 15;
    float verticalAcceleration = 0.5f;
    float verticalFactorScale = 3;
    float verticalPositionOffset = 3; // world units
    Vec3 position;
    Vec3 direction = Vec3::up;
    float shownAt = 0; // set by `Show`

    static void Show(FloatingText floating);
    /// Those still on screen, oldest first.
    static const List<FloatingText>& Showing();
    static void Clear();
};

} // namespace tolvenar
