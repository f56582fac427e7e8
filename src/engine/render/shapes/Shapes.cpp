/*
 * Makes the basic solids and surfaces. The public functions settle sizes and the key at once, then
 * hand `ShapeNode::Solid` a recipe that runs later with the fineness wanted. Most round bodies
 * describe a profile as a list of `Corner`s, by `AddArc` or `Corners`, and `Revolve` spins it
 * about the y axis. `Slab` instead carries a rim around an outline and closes both faces with
 * `FillRing`, while boxes and height fields fill a grid directly. Several shapes are special cases
 * of others, such as a cone of `Lathe`.
 */
#include "engine/render/shapes/Shapes.h"

#include "engine/render/shapes/ShapeNode.h"

#include <algorithm>
#include <cmath>

namespace tolvenar {
namespace {

using Point = Draft::Point;
constexpr float fullTurn = 2 * pi;
constexpr float quarterTurn = fullTurn / 4;

float Share(int index, int count) { return static_cast<float>(index) / static_cast<float>(count); }

Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

Vec3 AtDepth(Vec2 point, float z) { return {point.x, point.y, z}; }

// Twice the signed area of the triangle: positive when a, b, c run counter-clockwise, zero when
// they lie on a line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// The rounding of an edge whose solid is `thinnest` across.
float EdgeRadius(float rounding, float thinnest) {
    // A negative rounding asks for the usual one: 0.28 for a solid 2 across, and 0.8 rather than
    // 1.4 for one 10 across. A given rounding stops at half the thickness, where opposite edges
    // meet.
    constexpr float usualShare = 0.14f, usualLimit = 0.8f;
    return std::min(rounding < 0 ? std::min(thinnest * usualShare, usualLimit) : rounding, thinnest / 2);
}

/// Smooth shading makes one flat bevel look round, so only broad edges get more.
int EdgeSteps(float radius, Fineness fineness) { return std::max(1, (fineness.Segments(radius) - 4) / 4); }

/// A corner of a profile or outline; a sharp one is listed twice, once with each side's normal.
struct Corner {
    Vec2 position, normal;
    Vec2 miter{0, 0}; // moves both neighbouring sides outwards by 1
};

/// Normals point to the right of the direction of travel.
std::vector<Corner> Corners(Outline2D points, bool closed) {
    constexpr float sharpCosine = 0.55f;
    // Repeated neighbours would form sides without length, which have no normal.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const size_t count = points.size();
    const auto sideNormal = [&](size_t from) {
        const Vec2 side = points[(from + 1) % count] - points[from];
        return Vec2(side.y, -side.x) / std::max(side.Length(), 1e-6f);
    };
    std::vector<Corner> corners;
    for (size_t i = 0; i < count && count > 1; ++i) {
        // At the ends of an open profile one side is missing, so the corner uses its only side for
        // both.
        const Vec2 before = sideNormal(closed || i > 0 ? (i + count - 1) % count : i);
        const Vec2 after = closed || i + 1 < count ? sideNormal(i) : before;
        const float cosine = Dot(before, after);
        // For a right angle with normals (1, 0) and (0, 1) this gives (1, 1), which moves both
        // sides out by exactly 1. The floor of 0.3 keeps very pointed corners from shooting far
        // out.
        const Vec2 miter = (before + after) / std::max(1 + cosine, 0.3f);
        // A turn of more than about 57 degrees counts as sharp and keeps a normal per side;
        // gentler ones share one normal and shade smoothly.
        if (cosine < sharpCosine) corners.push_back({points[i], before, miter});
        corners.push_back({points[i], cosine < sharpCosine ? after : miter.Normalized(), miter});
    }
    return corners;
}

/// Adds an arc to a profile; angles are in quarter turns from facing outwards.
void AddArc(std::vector<Corner>& profile, Vec2 centre, float radius, float from, float to, int steps) {
    // Both ends are included. Where two arcs follow each other with the same normal, the gap
    // between them becomes a straight side.
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = OnCircle(Lerp(from, to, Share(i, steps)) * quarterTurn);
        profile.push_back({centre + normal * radius, normal});
    }
}

void Revolve(Draft& draft, const std::vector<Corner>& profile, int sides) {
    float along = 0;
    draft.AddGrid(static_cast<int>(profile.size()), sides + 1, [&](int row, int column) {
        // `along` grows once per row, which needs column 0 to be visited before the rest of its
        // row.
        if (row > 0 && column == 0) along += (profile[row].position - profile[row - 1].position).Length();
        // The last column takes the first one's angle, so the seam closes exactly while its
        // `around` is 1 instead of 0.
        const Vec2 out = OnCircle(Share(column % sides, sides) * fullTurn);
        // Arcs that end on the axis miss it by a rounding error; snapping makes the whole row meet
        // in one point.
        const float radius = profile[row].position.x < 1e-5f ? 0 : profile[row].position.x;
        const Vec2 normal = profile[row].normal;
        return Point{{out.y * radius, profile[row].position.y, out.x * radius},
                     {out.y * normal.x, normal.y, out.x * normal.x},
                     Share(column, sides),
                     along};
    });
}

/// Fills a counter-clockwise ring of vertices, which lies in an x-y plane, by clipping its ears.
void FillRing(Draft& draft, std::vector<std::uint32_t> ring) {
    const auto flat = [&](std::uint32_t index) {
        return Vec2(draft.vertices[index].position.x, draft.vertices[index].position.y);
    };
    // A tip can be cut off when the ring turns left there and no other vertex lies in its
    // triangle. Each cut removes one vertex, so a ring of n gives n - 2 triangles.
    for (size_t at = 0, misses = 0; ring.size() >= 3; at = (at + 1) % ring.size()) {
        const size_t tip = (at + 1) % ring.size();
        const std::uint32_t a = ring[at], b = ring[tip], c = ring[(at + 2) % ring.size()];
        const bool blocked = Turn(flat(a), flat(b), flat(c)) <= 0 || std::ranges::any_of(ring, [&](std::uint32_t p) {
                                 return p != a && p != b && p != c && Turn(flat(a), flat(b), flat(p)) >= 0 &&
                                        Turn(flat(b), flat(c), flat(p)) >= 0 && Turn(flat(c), flat(a), flat(p)) >= 0;
                             });
        // `misses` counts blocked tips since the last cut. After a full round without success the
        // next tip is cut regardless, which guarantees that the loop ends.
        if (blocked && ++misses <= ring.size()) continue; // an outline that crosses itself may have no ear left
        draft.AddTriangle(a, b, c);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(tip));
        misses = 0;
    }
}

void AddSlabFace(Draft& draft, const std::vector<Corner>& corners, float inset, float z) {
    std::vector<std::uint32_t> ring;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Sharp corners are listed twice for their normals, but the face needs each position once.
        if (corners[i].position == corners[(i + 1) % corners.size()].position) continue;
        ring.push_back(static_cast<std::uint32_t>(draft.vertices.size()));
        // The inset brings the face's border to where the rounded rim begins.
        draft.vertices.push_back({AtDepth(corners[i].position - corners[i].miter * inset, z), {0, 0, z < 0 ? -1 : 1}});
    }
    FillRing(draft, std::move(ring));
}

} // namespace

Shape RoundedBox(Vec3 size, Color color, float rounding) {
    size = Abs(size);
    const float radius = EdgeRadius(rounding, std::min({size.x, size.y, size.z}));
    const Vec2 half = Vec2(size.x, size.y) / 2;
    // Without rounding a box is a slab. The explicit 0 matters, since a negative rounding would
    // ask for the usual one.
    if (radius <= 0) return Slab({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z, color, 0);
    return ShapeNode::Solid(ShapeKey("box", size, radius), color, [=](Draft& draft, Fineness fineness) {
        // A ball whose eight octants are pulled apart; its poles open into the top and the bottom.
        const int steps = EdgeSteps(radius, fineness), perOctant = steps + 1, columns = 4 * perOctant;
        // Half the size of the box that the octants' centres span: a cube of 2 with radius 0.28
        // leaves 0.72 each way.
        const Vec3 core = size / 2 - Vec3::one * radius;
        draft.AddGrid(2 * perOctant, columns + 1, [&](int row, int column) {
            // Neighbouring octants each have their own copy of the shared row or column, and the
            // stretch between the two copies forms the flat sides. With 1 step, the grid has 4
            // rows of 8 columns plus the closing one.
            const int level = row / perOctant, quarter = column % columns / perOctant;
            const Vec2 rise = OnCircle((static_cast<float>(level - 1) + Share(row % perOctant, steps)) * quarterTurn);
            const Vec2 out = OnCircle((static_cast<float>(quarter) + Share(column % perOctant, steps)) * quarterTurn);
            const Vec3 normal(out.y * rise.x, rise.y, out.x * rise.x);
            const Vec3 octant(quarter < 2 ? 1 : -1, level == 0 ? -1 : 1, quarter == 0 || quarter == 3 ? 1 : -1);
            return Point{core * octant + normal * radius, normal};
        });
        // In the first and last row each octant shrinks to one corner, so vertices `perOctant`
        // apart are the four corners of the bottom and top. The indices count from 0, which holds
        // because a solid has no inputs and starts with an empty draft.
        for (const int first : {0, (2 * perOctant - 1) * (columns + 1)}) {
            draft.AddTriangle(first, first + perOctant, first + 2 * perOctant);
            draft.AddTriangle(first, first + 2 * perOctant, first + 3 * perOctant);
        }
    });
}

Shape Ball(float radius, Color color) {
    return ShapeNode::Solid(ShapeKey("ball", radius), color, [=](Draft& draft, Fineness fineness) {
        const int sides = fineness.Segments(radius);
        std::vector<Corner> profile;
        AddArc(profile, {0, 0}, radius, -1, 1, std::max(3, sides / 2));
        Revolve(draft, profile, sides);
    });
}

Shape Ellipsoid(Vec3 radii, Color color) {
    // Starting from the largest radius means the ball is only ever shrunk: radii (3, 1, 2) scale a
    // ball of 3 by (1, 1/3, 2/3).
    const float largest = std::max({radii.x, radii.y, radii.z});
    return Ball(largest, color).Scaled(radii / largest);
}

Shape Dome(float radius, Color color) {
    return ShapeNode::Solid(ShapeKey("dome", radius), color, [=](Draft& draft, Fineness fineness) {
        const int sides = fineness.Segments(radius);
        std::vector<Corner> profile;
        // Only the arc from the equator to the pole, so the dome has no floor.
        AddArc(profile, {0, 0}, radius, 0, 1, std::max(2, sides / 4));
        Revolve(draft, profile, sides);
    });
}

Shape Capsule(float radius, float height, Color color) {
    return ShapeNode::Solid(ShapeKey("capsule", radius, height), color, [=](Draft& draft, Fineness fineness) {
        const int sides = fineness.Segments(radius), steps = std::max(2, sides / 4);
        // `height` includes both caps: radius 1 and height 5 put the arcs' centres at -1.5 and
        // 1.5. A height below twice the radius gives a ball.
        const float half = std::max(height / 2 - radius, 0.f);
        std::vector<Corner> profile;
        AddArc(profile, {0, -half}, radius, -1, 0, steps);
        AddArc(profile, {0, half}, radius, 0, 1, steps);
        Revolve(draft, profile, sides);
    });
}

Shape Capsule(Vec3 from, Vec3 to, float radius, Color color) {
    // The extra two radii put the caps' centres, not their tips, on `from` and `to`.
    return Capsule(radius, Distance(from, to) + 2 * radius, color).Aimed(to - from).At((from + to) / 2.f);
}

Shape Cylinder(float radius, float height, Color color, float rounding) {
    const float edge = EdgeRadius(rounding, std::min(2 * radius, height)), half = height / 2;
    if (edge <= 0) return Cone(radius, height, color, radius);
    return ShapeNode::Solid(ShapeKey("cylinder", radius, height, edge), color, [=](Draft& draft, Fineness fineness) {
        // The profile climbs from the middle of the bottom to the middle of the top. The corners
        // on the axis carry the same normals as the arcs' outer ends, so the flat ends shade flat.
        std::vector<Corner> profile{{{0, -half}, {0, -1}}};
        AddArc(profile, {radius - edge, edge - half}, edge, -1, 0, EdgeSteps(edge, fineness));
        AddArc(profile, {radius - edge, half - edge}, edge, 0, 1, EdgeSteps(edge, fineness));
        profile.push_back({{0, half}, {0, 1}});
        Revolve(draft, profile, fineness.Segments(radius));
    });
}

Shape Cone(float radius, float height, Color color, float topRadius) {
    // Listed from bottom to top so that the normals point outwards. A top radius of 0 repeats the
    // last point, which `Corners` drops.
    return Lathe({{0, -height / 2}, {radius, -height / 2}, {topRadius, height / 2}, {0, height / 2}}, color);
}

Shape Torus(float radius, float thickness, Color color) {
    return ShapeNode::Solid(ShapeKey("torus", radius, thickness), color, [=](Draft& draft, Fineness fineness) {
        std::vector<Corner> profile;
        // From -2 to 2 quarter turns is a full circle that starts and ends on the inner side.
        // `radius` reaches to the middle of the ring's thickness, so the outside lies at `radius +
        // thickness`.
        AddArc(profile, {radius, 0}, thickness, -2, 2, std::max(4, fineness.Segments(thickness) * 2 / 3));
        Revolve(draft, profile, fineness.Segments(radius + thickness));
    });
}

// Running inwards from the rim makes the normals point up.
Shape Disc(float radius, Color color) { return Lathe({{radius, 0}, {0, 0}}, color); }

Shape Lathe(Outline2D profile, Color color, int sides) {
    // The key must be made before the profile is moved into the recipe.
    const ShapeKey key("lathe", profile, sides);
    return ShapeNode::Solid(key, color, [profile = std::move(profile), sides](Draft& draft, Fineness fineness) {
        float widest = 0;
        for (const Vec2 point : profile) widest = std::max(widest, point.x);
        Revolve(draft, Corners(profile, false), sides >= 3 ? sides : fineness.Segments(widest));
    });
}

Shape Slab(Outline2D outline, float depth, Color color, float rounding) {
    if (outline.size() < 3) return {};
    float area = 0;
    // The signed area shows which way the outline runs. Clockwise ones, such as those from
    // `CircleOutline`, are reversed, because outward normals and `FillRing` both need
    // counter-clockwise order.
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]) / 2;
    if (area < 0) std::ranges::reverse(outline);
    // An outline that repeats its first point at the end would have a closing side without length.
    if (outline.front() == outline.back()) outline.pop_back();
    // The square root of the area stands in for the outline's width: area 9 and depth 1 compare 3
    // with 1, so depth decides.
    const float edge = EdgeRadius(rounding, std::min(depth, std::sqrt(std::abs(area))));

    const ShapeKey key("slab", outline, depth, edge);
    return ShapeNode::Solid(key, color, [outline = std::move(outline), depth, edge](Draft& draft, Fineness fineness) {
        // Here x is the distance outwards from the outline and y the depth. Rounded rims start and
        // end `edge` inside the outline, where the faces take over, and touch the outline in
        // between.
        std::vector<Corner> rim{{{0, -depth / 2}, {1, 0}}, {{0, depth / 2}, {1, 0}}};
        if (edge > 0) {
            rim.clear();
            AddArc(rim, {-edge, edge - depth / 2}, edge, -1, 0, EdgeSteps(edge, fineness));
            AddArc(rim, {-edge, depth / 2 - edge}, edge, 0, 1, EdgeSteps(edge, fineness));
        }
        const std::vector<Corner> corners = Corners(outline, true);
        draft.AddGrid(static_cast<int>(rim.size()), static_cast<int>(corners.size()) + 1, [&](int row, int column) {
            const Corner& corner = corners[column % corners.size()];
            return Point{AtDepth(corner.position + corner.miter * rim[row].position.x, rim[row].position.y),
                         AtDepth(corner.normal * rim[row].normal.x, rim[row].normal.y)};
        });
        AddSlabFace(draft, corners, edge, -depth / 2);
        AddSlabFace(draft, corners, edge, depth / 2);
    });
}

Shape HeightField(Vec2 size, float cell, Formula<float, float, float> heightAt, Color color) {
    const Shape field = ShapeNode::Solid(ShapeKey("field", size, cell, heightAt), color, [=](Draft& draft, Fineness) {
        // Cells are stretched to fit a whole number of them, at least one: length 10 with cell 3
        // gives 3 cells.
        const auto cellsIn = [=](float length) { return std::max(1, static_cast<int>(std::lround(length / cell))); };
        const int columns = cellsIn(size.x), rows = cellsIn(size.y);
        const float reach = cell / 2;
        draft.AddGrid(rows + 1, columns + 1, [&](int row, int column) {
            const float x = (Share(column, columns) - 0.5f) * size.x, z = (Share(row, rows) - 0.5f) * size.y;
            // Height differences across one cell against the cell's width give the slope; level
            // ground gives a normal straight up. At the border this asks for heights half a cell
            // outside the field, so the formula must cope with that.
            const Vec3 normal(heightAt.run(x - reach, z) - heightAt.run(x + reach, z), cell,
                              heightAt.run(x, z - reach) - heightAt.run(x, z + reach));
            return Point{{x, heightAt.run(x, z), z}, normal.Normalized()};
        });
    });
    return ShapeNode::Settled(field, heightAt.identity);
}

} // namespace tolvenar
