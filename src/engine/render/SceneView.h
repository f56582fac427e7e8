#pragma once

#include "engine/math/Mat4.h"
#include "engine/render/Atmosphere.h"

namespace tolvenar {

class Camera;

/// What one camera sees in one frame. While it is drawn, shaders that `#include "view.glsl"` have its matrix and fog.
struct SceneView {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
    float nearClip = 0.3f, farClip = 1500;
    int width = 1, height = 1; // pixels
    LayerMask layers = LayerMask::All();
    Climate climate;
    bool hasSky = true; // otherwise the background stays clear

    static SceneView Of(const Camera& camera, int width, int height);

    Vec3 Right() const { return rotation * Vec3::right; }
    Vec3 Up() const { return rotation * Vec3::up; }
    Vec3 Forward() const { return rotation * Vec3::forward; }
    /// Half the width and half the height of the view, one unit away.
    Vec2 Spread() const;
    Mat4 ViewProjection() const;
    /// From the screen (-1 to 1) at z = 1 to a direction in the world.
    Mat4 Rays() const;
    /// Whether any of a ball may be in view.
    bool Sees(Vec3 center, float radius) const;
    /// The world units that a pixel covers at that distance.
    float PixelSize(float distance) const { return distance * 2 * Spread().y / static_cast<float>(height); }
};

/// The sides of a view, for testing many boxes.
class Frustum {
public:
    explicit Frustum(const SceneView& view);

    /// Whether any of the box may be in view.
    bool Sees(const Bounds& box) const;

private:
    Vec3 apex;
    std::array<Vec3, 4> outward;
};

} // namespace tolvenar
