#pragma once

#include "engine/render/gl/GpuObject.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>

namespace tolvenar {

/// Draws vertices that are made afresh each frame, with the current shader and state.
class VertexStream {
public:
    /// A vertex is all floats: `{3, 2, 4}` for a Vec3, a Vec2 and a Color at locations 0, 1 and 2.
    explicit VertexStream(std::initializer_list<int> floatsPerAttribute);

    /// Three vertices each.
    void DrawTriangles(const auto& vertices) { Draw(std::data(vertices), std::size(vertices), false); }
    /// Four vertices each, in order round the quad.
    void DrawQuads(const auto& vertices) { Draw(std::data(vertices), std::size(vertices), true); }

    bool IsStale() const { return layout.IsStale(); }

private:
    void Draw(const void* vertices, std::size_t count, bool quads);
    void IndexQuads(std::size_t count);

    GpuObject layout{GpuObject::Kind::VertexArray};
    GpuObject vertexBuffer{GpuObject::Kind::Buffer}, indexBuffer{GpuObject::Kind::Buffer};
    std::size_t stride = 0, indexedQuads = 0;
};

} // namespace tolvenar
