/*
 * Collects triangles over shared vertices, cuts them where a field crosses whole numbers, and
 * turns the outcome into a mesh. `Slice` lets a `Slicer` read the old draft while it fills a new
 * one, and swaps the new one in only after the last triangle. A triangle is cut into one polygon
 * per slice, whose vertices are made on first use and looked up after that. Corner order follows
 * the normals, so whatever mirrors or turns a surface has to keep the two in step.
 */
#include "engine/render/shapes/Draft.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace tolvenar {
namespace {

// Blending shortens normals, to 0.71 halfway between two at a right angle, so they are brought
// back to length 1.
Draft::Point Between(const Draft::Point& a, const Draft::Point& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t).Normalized(),
            Lerp(a.around, b.around, t),     Lerp(a.along, b.along, t),
            Lerp(a.color, b.color, t),       Lerp(a.glow, b.glow, t)};
}

/// Rebuilds a draft slice by slice; neighbouring triangles of one slice go on sharing their vertices.
class Slicer {
public:
    // The field is read once per vertex, so triangles that share an edge agree on where it is cut.
    // `finish` is kept by reference and has to outlive the slicer.
    Slicer(const Draft& source, const Draft::Field& field, const std::function<bool(Draft::Point&, int)>& finish)
        : source(source), finish(finish) {
        for (const Draft::Point& point : source.vertices) {
            const float value = field(point);
            values.push_back(std::abs(value - std::round(value)) < 1e-5f ? std::round(value) : value); // no slivers
        }
    }

    // Slices run from `firstCut` - 1 to `lastCut`, and the outer two take in all that lies beyond.
    // Values 0.2, 1.5 and 2.7 give slices 0, 1 and 2, with pieces from 0.2 to 1, 1 to 2 and 2 to
    // 2.7.
    void Cut(const std::uint32_t* corners, int firstCut, int lastCut) {
        const auto [lowest, highest] = std::minmax({values[corners[0]], values[corners[1]], values[corners[2]]});
        const auto sliceOf = [&](float whole) {
            return static_cast<int>(std::clamp(whole, static_cast<float>(firstCut - 1), static_cast<float>(lastCut)));
        };
        const int first = sliceOf(std::floor(lowest));
        // A triangle that just touches 2 from below gets no empty slice 2; one lying wholly at 2
        // still gets one slice.
        const int last = std::max(first, sliceOf(std::ceil(highest) - 1));
        for (int slice = first; slice <= last; ++slice) {
            AddPiece(corners, slice, slice == first ? lowest : static_cast<float>(slice),
                     slice == last ? highest : static_cast<float>(slice + 1));
        }
    }

    Draft result;

private:
    static constexpr std::uint32_t dropped = ~0u;

    /// The part of a triangle whose field lies from `low` to `high`.
    void AddPiece(const std::uint32_t* corners, int slice, float low, float high) {
        std::array<std::uint32_t, 9> polygon{};
        size_t count = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t from = corners[i], to = corners[(i + 1) % 3];
            if (values[from] >= low && values[from] <= high) polygon[count++] = Vertex(from, from, slice, low);
            const bool rising = values[from] < values[to];
            // Levels are tried in the order the edge meets them, which keeps the polygon's corners
            // in turn. A corner right on a level is no crossing, as the line above has added it.
            for (const float level : {rising ? low : high, rising ? high : low}) {
                if ((values[from] - level) * (values[to] - level) < 0)
                    polygon[count++] = Vertex(std::min(from, to), std::max(from, to), slice, level);
            }
        }
        // One refused vertex drops the whole piece. What remains is convex, so a fan from its
        // first corner fills it.
        if (std::ranges::count(polygon, dropped) > 0) return;
        for (size_t i = 2; i < count; ++i)
            result.indices.insert(result.indices.end(), {polygon[0], polygon[i - 1], polygon[i]});
    }

    /// A corner (`a` = `b`), or the point where an edge passes `level`.
    std::uint32_t Vertex(std::uint32_t a, std::uint32_t b, int slice, float level) {
        const std::uint64_t side = a != b && level > static_cast<float>(slice);
        // The slice has 14 bits, enough for -4097 to 4096, and `b` has 24, so a draft to be cut
        // must stay within 16777216 vertices. As the slice is part of the key, slices don't share
        // vertices and `finish` can paint each differently.
        const std::uint64_t key = std::uint64_t{a} << 39 | std::uint64_t{b} << 15 | (slice & 0x3fff) << 1 | side;
        // Stored as dropped at first, so a refusal is remembered and `finish` is asked once per
        // vertex and slice.
        const auto [entry, isNew] = made.try_emplace(key, dropped);
        if (!isNew) return entry->second;
        Draft::Point point = source.vertices[a];
        if (a != b) point = Between(point, source.vertices[b], (level - values[a]) / (values[b] - values[a]));
        if (finish(point, slice)) {
            entry->second = static_cast<std::uint32_t>(result.vertices.size());
            result.vertices.push_back(point);
        }
        return entry->second;
    }

    const Draft& source;
    const std::function<bool(Draft::Point&, int)>& finish;
    std::vector<float> values;
    std::unordered_map<std::uint64_t, std::uint32_t> made;
};

} // namespace

void Draft::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 ab = vertices[b].position - vertices[a].position, ac = vertices[c].position - vertices[a].position;
    const Vec3 face = Cross(ab, ac);
    const float size = Dot(ab, ab) + Dot(ac, ac);
    // Both sides grow with the fourth power of length, so the test is the same at any scale: two
    // sides of length 1 count as flat when their ends are within about 0.000006.
    if (Dot(face, face) <= 1e-11f * size * size) return;
    if (Dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Draft::AddGrid(int rows, int columns, const std::function<Point(int, int)>& pointAt) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto here = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(pointAt(row, column));
            if (row == 0 || column == 0) continue;
            // The point in the same column one row back. With 4 columns in an empty draft, point 5
            // joins (0, 1, 5) and (0, 5, 4).
            const std::uint32_t below = here - columns;
            AddTriangle(below - 1, below, here);
            AddTriangle(below - 1, here, here - 1);
        }
    }
}

void Draft::Append(Draft other) {
    if (vertices.empty()) {
        *this = std::move(other);
        return;
    }
    // Must come before the vertices are added, since the shift is the old vertex count: with 10
    // here, index 3 becomes 13.
    for (const std::uint32_t index : other.indices)
        indices.push_back(index + static_cast<std::uint32_t>(vertices.size()));
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void Draft::ReverseTriangles() {
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

Mesh Draft::ToMesh() const {
    Mesh mesh{{}, indices};
    mesh.vertices.reserve(vertices.size());
    for (const Point& point : vertices) {
        const Vec3 at = point.position, facing = Abs(point.normal);
        const bool level = facing.y > facing.x && facing.y > facing.z;
        const Vec2 uv = level ? Vec2(at.x, at.z) : Vec2(facing.x > facing.z ? at.z : at.x, at.y);
        mesh.vertices.push_back(
            {.position = at, .normal = point.normal, .uv = uv, .color = point.color, .glow = point.glow});
    }
    return mesh;
}

void Draft::Slice(const Field& field, const std::function<bool(Point&, int)>& finish, int firstCut, int lastCut) {
    Slicer slicer(*this, field, finish);
    for (size_t i = 0; i < indices.size(); i += 3) slicer.Cut(&indices[i], firstCut, lastCut);
    *this = std::move(slicer.result);
}

void Draft::SliceBand(float from, float to, Vec3 axis, const std::function<bool(Point&, bool)>& finish) {
    const Vec3 direction = axis.Normalized();
    // Puts `from` at 0 and `to` at 1, so slice 0 is the band, even if `from` is the larger. From 2
    // to 4, height 3 gives 0.5 and height 5 gives 1.5, outside. Equal ends leave the draft as it
    // was, without calling `finish`.
    const auto field = [=](const Point& point) { return (Dot(point.position, direction) - from) / (to - from); };
    if (from != to) Slice(field, [&](Point& point, int slice) { return finish(point, slice == 0); }, 0, 1);
}

} // namespace tolvenar
