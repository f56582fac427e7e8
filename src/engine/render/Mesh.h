#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tolvenar {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
    float glow = 0; // 0 takes the scene's light, 1 shines by itself
};

/// Triangles in main memory, for the renderer, colliders and navigation alike.
/// A triangle (a, b, c) faces along Cross(b - a, c - a).
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    Bounds GetBounds() const {
        Bounds bounds;
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
        return bounds;
    }
};

using SharedMesh = std::shared_ptr<const Mesh>;

} // namespace tolvenar
