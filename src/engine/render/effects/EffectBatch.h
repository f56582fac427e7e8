#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/render/effects/EffectAtlas.h"

#include <array>

namespace tolvenar {

struct SceneView;

/// The quads of every effect that one camera sees, gathered for a single draw call.
class EffectBatch {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color; // premultiplied, so that paint and light blend alike
    };

    /// One side of a ribbon's segment.
    struct Rung {
        Vec3 middle, halfWidth;
        float u;
        Color color;
    };

    void Begin(const SceneView& view);
    /// False for portraits and previews, which have no weather.
    bool HasSky() const { return hasSky; }
    Vec3 Eye() const { return eye; }
    Vec3 Right() const { return right; }
    Vec3 Up() const { return up; }
    /// How far in front of the camera a point is.
    float Depth(Vec3 point) const { return Dot(point - eye, forward); }

    void AddSpeck(Speck speck, Vec3 middle, Vec3 halfRight, Vec3 halfUp, Color color, float glow);
    void AddSegment(Stripe stripe, const Rung& from, const Rung& to, float glow);
    /// Four to a quad, the farthest quad first.
    const std::vector<Vertex>& Sorted();

private:
    using Quad = std::array<Vertex, 4>; // corners in order round the edge

    void Add(Vec3 middle, const Quad& quad);

    Vec3 eye, right, up, forward;
    bool hasSky = true;
    std::vector<Quad> quads;
    std::vector<Vertex> sorted;
    std::vector<std::pair<float, std::size_t>> order; // nearness, and index in `quads`
};

} // namespace tolvenar
