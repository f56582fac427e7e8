#pragma once

#include "engine/math/Quat.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tolvenar {

/// Triangles while a shape is being built.
struct Draft {
    struct Point {
        Vec3 position, normal;
        float around = 0; // turns round a lathe or tube
        float along = 0;  // distance along its surface
        Color color{};
        float glow = 0;
    };
    using Field = std::function<float(const Point&)>;

    /// Faces the way its corners' normals do; one without area is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds `rows` by `columns` points and joins neighbours.
    void AddGrid(int rows, int columns, const std::function<Point(int row, int column)>& pointAt);
    void Append(Draft other);
    void ReverseTriangles();
    /// Texture coordinates are the position as seen along the axis that a vertex faces most.
    Mesh ToMesh() const;

    /// Cuts the triangles wherever `field` passes a whole number from `firstCut` to `lastCut`. Each vertex of each
    /// slice is handed to `finish` with the whole number below it; returning false drops the slice.
    void Slice(const Field& field, const std::function<bool(Point&, int slice)>& finish, int firstCut = -farthestCut,
               int lastCut = farthestCut);
    /// Cuts the triangles at `from` and `to` along `axis`.
    void SliceBand(float from, float to, Vec3 axis, const std::function<bool(Point&, bool inside)>& finish);

    static constexpr int farthestCut = 4096;

    std::vector<Point> vertices;
    std::vector<std::uint32_t> indices;
};

} // namespace tolvenar
