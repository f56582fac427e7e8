#pragma once

#include "engine/math/Mat4.h"
#include "engine/render/gl/GpuObject.h"
#include "engine/render/scenery/Simplifier.h"

namespace tolvenar {

/// A vertex as instance.glsl reads it. Patterns have a place of their own, which stays put when meshes are merged.
struct GpuVertex {
    Vec3 position;
    std::array<std::int8_t, 4> normalAndGlow;
    std::array<std::uint8_t, 4> color;
    Vec2 uv;
    Vec3 patternPosition;
    std::array<std::int8_t, 4> patternNormal;

    static GpuVertex Of(const Vertex& vertex, const Pose& pose = {});
};

/// A mesh with its levels of detail, ready to draw.
class GpuMesh {
public:
    GpuMesh(const std::vector<GpuVertex>& vertices, const std::vector<DetailLevel>& details);

    const Bounds& GetBounds() const { return bounds; }
    std::size_t LevelFor(float error) const { return LevelWithin(levels, error); }
    std::size_t TriangleCount(std::size_t level) const { return levels[level].count / 3; }
    /// Draws once for each of `count` matrices from `first` on in the buffer.
    void Draw(std::size_t level, const GpuObject& matrices, std::size_t first, std::size_t count) const;

private:
    struct Level {
        float error;
        std::size_t first, count; // of indices
    };

    GpuObject layout{GpuObject::Kind::VertexArray};
    GpuObject vertexBuffer{GpuObject::Kind::Buffer}, indexBuffer{GpuObject::Kind::Buffer};
    std::vector<Level> levels;
    Bounds bounds;
    bool narrow; // its indices take two bytes each, not four
};

} // namespace tolvenar
