/*
 * Freezes a camera's pose, lens and climate for one frame and derives matrices and visibility
 * tests from them. Projection, rays and both tests build on Spread, so they agree on the shape of
 * the view.
 */
#include "engine/render/SceneView.h"

#include "engine/render/Camera.h"

namespace tolvenar {

SceneView SceneView::Of(const Camera& camera, int width, int height) {
    const auto noise = camera.object.Get<CameraNoise>();
    // Multiplied on the right below, so the shake turns about the camera's own axes.
    const Quat shake = noise && noise->IsEnabled() ? noise->Shake() : Quat{};
    return {.position = camera.object.Position(),
            .rotation = camera.object.Rotation() * shake,
            .fieldOfView = camera.fieldOfView,
            .nearClip = camera.nearClip,
            .farClip = camera.farClip,
            .width = width,
            .height = height,
            .layers = camera.cullingMask,
            .climate = Atmosphere::Current(),
            .hasSky = !camera.Footage()};
}

Vec2 SceneView::Spread() const {
    // The field of view is vertical: 60 degrees at 1920 by 1080 give about 1.03 by 0.58.
    return Vec2{static_cast<float>(width) / static_cast<float>(height), 1} * std::tan(Radians(fieldOfView) / 2);
}

Mat4 SceneView::ViewProjection() const {
    const Vec2 spread = Spread();
    const float span = farClip - nearClip;
    // Depth runs from -1 at nearClip to 1 at farClip, after the division by w.
    Mat4 projection = Mat4::FromAxes({1 / spread.x, 0, 0}, {0, 1 / spread.y, 0}, {0, 0, (farClip + nearClip) / span},
                                     {0, 0, -2 * farClip * nearClip / span});
    projection.cells[11] = 1; // w takes the distance
    projection.cells[15] = 0;
    return projection * Mat4::Of({rotation.Inverse() * -position, rotation.Inverse()});
}

Mat4 SceneView::Rays() const { return Mat4::Of({{}, rotation, {Spread().x, Spread().y, 1}}); }

bool SceneView::Sees(Vec3 center, float radius) const {
    const Vec3 local = rotation.Inverse() * (center - position);
    if (local.z < -radius || local.z > farClip + radius) return false;
    const auto within = [&](float across, float spread) {
        // Both sides are multiplied by the root, which saves normalising the plane; the absolute
        // value tests two opposite sides at once.
        return std::abs(across) - local.z * spread <= radius * std::sqrt(1 + spread * spread);
    };
    const Vec2 spread = Spread();
    return within(local.x, spread.x) && within(local.y, spread.y);
}

Frustum::Frustum(const SceneView& view) : apex(view.position) {
    const Vec3 wide = view.Forward() * view.Spread().x, high = view.Forward() * view.Spread().y;
    outward = {view.Right() - wide, -view.Right() - wide, view.Up() - high, -view.Up() - high};
}

bool Frustum::Sees(const Bounds& box) const {
    const Vec3 center = box.Center() - apex, half = box.Size() / 2;
    // Only signs matter, so the normals need no unit length. A box is refused when it lies wholly
    // beyond one side; near and far are not tested.
    return std::ranges::all_of(outward, [&](Vec3 side) { return Dot(side, center) <= Dot(Abs(side), half); });
}

} // namespace tolvenar
