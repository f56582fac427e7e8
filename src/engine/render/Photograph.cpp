/*
 * Photographs a model off the screen: it places a camera, draws into a target of twice the wanted
 * width and height, and averages that down for smooth edges. `Photograph` leaves the work until
 * the picture's pixels are made, while `PhotographNow` does it at once. The camera is placed
 * before the climate is chosen, because the studio light turns with it.
 */
#include "engine/render/Photograph.h"

#include "engine/render/Renderer.h"
#include "engine/render/passes/SceneRenderer.h"

namespace tolvenar {
namespace {

constexpr int oversampling = 2;

/// Bright, with a warm key light over the camera's left shoulder.
Climate StudioLight(Quat camera) {
    return {.toSun = camera * Vec3{-0.55f, 0.65f, -0.6f},
            .sunColor{0.5f, 0.43f, 0.3f},
            .skyLight{0.7f, 0.72f, 0.84f},
            .groundLight{0.66f, 0.58f, 0.6f}};
}

void Frame(SceneView& view, SceneObject& model, const Framing& framing) {
    constexpr float margin = 1.08f;
    view.rotation = model.Rotation() * Quat::Euler(framing.pitch, 180 + framing.yaw, 0);
    const Quat toView = view.rotation.Inverse();
    std::vector<Vec3> points;
    Bounds seen;
    // Measured along the camera's own axes, so the bounds fit the model as seen from this angle.
    ForEachVisiblePoint(model, [&](Vec3 point) { seen.Include(points.emplace_back(toView * point)); });
    if (points.empty()) return;

    const Vec2 spread = view.Spread() / margin;
    float distance = 0;
    for (const Vec3 point : points) {
        const Vec3 off = point - seen.Center();
        // A point fits when its sideways offset is at most the spread times its depth, `distance +
        // off.z`. With an offset of 2, a spread of 0.5 and off.z = -1, the distance must be 2 /
        // 0.5 + 1 = 5. The farthest demand of all points wins.
        distance = std::max(distance, std::max(std::abs(off.x) / spread.x, std::abs(off.y) / spread.y) - off.z);
    }
    const Vec3 aim = seen.Center().WithY(Lerp(seen.min.y, seen.max.y, framing.aim));
    view.position = view.rotation * (aim + Vec3::back * distance);
    // Zoom narrows the angle after the distance is settled, so the perspective stays the same; 2
    // shows the model twice as large.
    view.fieldOfView = 2 * Degrees(std::atan(view.Spread().y / framing.zoom));
    view.nearClip = distance / 50;
    view.farClip = distance + seen.Size().Length();
}

/// Averages blocks of premultiplied pixels into plain ones.
Pixels Shrunk(const Pixels& large) {
    Pixels small = Pixels::Blank(large.width / oversampling, large.height / oversampling);
    for (int i = 0; i < small.width * small.height; ++i) {
        std::array<int, 4> sum{};
        for (int sample = 0; sample < oversampling * oversampling; ++sample) {
            // For a small picture 256 wide, i = 257 is column 1 of row 1, and its samples are (2,
            // 2), (3, 2), (2, 3) and (3, 3).
            const int x = i % small.width * oversampling + sample % oversampling;
            const int y = i / small.width * oversampling + sample / oversampling;
            for (int k = 0; k < 4; ++k) sum[k] += large.rgba[4 * (y * large.width + x) + k];
        }
        if (sum[3] == 0) continue;
        // Dividing by the summed alpha undoes the premultiplying: one opaque red sample among
        // three clear ones stays at red 255, with alpha 255 / 4 = 63. The limit catches colour
        // that exceeds its alpha.
        for (int k = 0; k < 3; ++k)
            small.rgba[4 * i + k] = static_cast<std::uint8_t>(std::min(sum[k] * 255 / sum[3], 255));
        small.rgba[4 * i + 3] = static_cast<std::uint8_t>(sum[3] / (oversampling * oversampling));
    }
    return small;
}

} // namespace

Picture Photograph(const Template& model, const Framing& framing) {
    return Picture([=] { return PhotographNow(model.Prototype(), framing); });
}

Pixels PhotographNow(SceneObject& model, const Framing& framing) {
    if (!Renderer::Current()) return Pixels::Blank(framing.width, framing.height);
    SceneView view{.fieldOfView = framing.fieldOfView,
                   .width = framing.width * oversampling,
                   .height = framing.height * oversampling,
                   .hasSky = framing.climate.has_value()};
    if (framing.from) {
        view.position = framing.from->position;
        view.rotation = framing.from->rotation;
    } else {
        Frame(view, model, framing);
    }
    view.climate = framing.climate.value_or(StudioLight(view.rotation));

    // Locals are destroyed in reverse order, so this one outlives the target and the renderer.
    const SavedGpuState saved;
    const RenderTarget target(view.width, view.height, RenderTarget::Holds::ColorAndDepth);
    SceneRenderer renderer(MeshCache::Detail::FullOnly);
    renderer.Draw(view, Stage::OfModel(model), &target);
    return Shrunk(target.Read());
}

} // namespace tolvenar
