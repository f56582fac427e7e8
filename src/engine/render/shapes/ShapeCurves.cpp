/*
 * Turns point lists into tubes, and makes the outlines, arcs and noise that other shapes draw on.
 * For a tube, `RingPlaces` picks positions along the curve, `Rings` samples a cross-section at
 * each, `AddRoundEnds` adds shrinking ones beyond both ends, and the grid callback in `Tube` turns
 * them into vertices. `OnCurve` is the shared interpolation: it serves points, radii and flat
 * profiles alike. The outline functions only pass plain point lists along and build no mesh.
 */
#include "engine/render/shapes/ShapeNode.h"
#include "engine/render/shapes/Shapes.h"

#include <algorithm>
#include <cmath>

namespace tolvenar {
namespace {

/// The point at `at` (0 at the first of the points, 1 at the second...) on a smooth curve through them.
template <class T>
T OnCurve(const std::vector<T>& points, float at) {
    // A cubic Hermite curve. The slope at an inner point is half the step between its two
    // neighbours, and at either end it is the chord of that span, so two points alone give a
    // straight line at even speed.
    const int last = static_cast<int>(points.size()) - 1;
    // A single point has no span to interpolate, and the index below would become -1.
    if (last == 0) return points[0];
    // The very end belongs to the last span: with three points, `at` = 2 gives i = 1 and t = 1
    // instead of reading past the list.
    const int i = std::min(static_cast<int>(at), last - 1);
    const float t = at - static_cast<float>(i);
    const T from = points[i], span = points[i + 1] - from;
    const T leaving = i > 0 ? (points[i + 1] - points[i - 1]) / 2.f : span;
    const T arriving = i + 1 < last ? (points[i + 2] - from) / 2.f : span;
    return from + span * (t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

/// One cross-section of a tube.
struct Ring {
    Vec3 centre, heading;
    float radius;
    float lean; // radians by which its normals tip towards the heading
};

/// The places along a curve that need a ring: more of them where it turns.
std::vector<float> RingPlaces(const std::vector<Vec3>& points, size_t radiusCount, float detail) {
    constexpr float degreesPerRing = 24;
    const size_t spans = points.size() - 1;
    // Direction of the curve as it passes point i, taken from its neighbours and clamped to the
    // list at both ends.
    const auto heading = [&](size_t i) { return points[std::min(i + 1, spans)] - points[i > 0 ? i - 1 : 0]; };
    // With more than two radii, each stretch between them gets about two rings, however straight
    // the tube is. Five radii over two spans ask for 2 * 4 / 2 = 4 rings per span.
    const float fewest = radiusCount > 2 ? static_cast<float>(2 * (radiusCount - 1)) / static_cast<float>(spans) : 1;
    std::vector<float> places;
    for (size_t i = 0; i < spans; ++i) {
        const Vec3 chord = points[i + 1] - points[i];
        const float turning = Angle(heading(i), chord) + Angle(chord, heading(i + 1));
        // A span that turns by 72 degrees gets 72 / 24 = 3 rings at detail 1, and a straight one
        // still gets 1.
        const float steps = std::max(1.f, std::round(std::max(turning / degreesPerRing * detail, fewest)));
        for (float step = 0; step < steps; ++step) places.push_back(static_cast<float>(i) + step / steps);
    }
    // Each span leaves out its far end, because the next one starts there, so the last point is
    // added here.
    places.push_back(static_cast<float>(spans));
    return places;
}

std::vector<Ring> Rings(const std::vector<Vec3>& points, const std::vector<float>& radii, float detail) {
    constexpr float probe = 0.01f;
    const auto end = static_cast<float>(points.size() - 1);
    // The radii spread evenly over the points, whatever their number: with five points and three
    // radii, place 2 reads radius 1, the middle one. The smooth curve can dip below zero between
    // small radii, hence the floor.
    const auto radiusAt = [&](float at) {
        return std::max(OnCurve(radii, at / end * static_cast<float>(radii.size() - 1)), 0.f);
    };
    std::vector<Ring> rings;
    for (const float at : RingPlaces(points, radii.size(), detail)) {
        // At the ends one side of the probe is cut off, which halves both `step` and `narrowing`.
        // Only the direction of one and the ratio of the two are used, so this does no harm.
        const float before = std::max(at - probe, 0.f), after = std::min(at + probe, end);
        const Vec3 step = (OnCurve(points, after) - OnCurve(points, before)) / probe;
        const float narrowing = (radiusAt(before) - radiusAt(after)) / probe;
        rings.push_back({OnCurve(points, at), step.Normalized(), radiusAt(at), std::atan2(narrowing, step.Length())});
    }
    return rings;
}

void AddRoundEnds(std::vector<Ring>& rings, int steps) {
    // Copies, because the insertions below move the vector's elements.
    const Ring first = rings.front(), last = rings.back();
    // A ring of a half ball on the tube's end: as `lean` nears a quarter turn, the centre moves
    // out by up to the end's radius while the ring shrinks. The cosine hardly reaches exactly zero
    // in floats, so the tip is snapped to a point.
    const auto capRing = [](Ring end, float lean) {
        const float radius = std::cos(lean) < 1e-3f ? 0 : end.radius * std::cos(lean);
        return Ring{end.centre + end.heading * (end.radius * std::sin(lean)), end.heading, radius, lean};
    };
    for (int i = 1; i <= steps; ++i) {
        const float lean = Radians(90.f) * static_cast<float>(i) / static_cast<float>(steps);
        // The first end leans backwards, and each new ring goes in front of the previous one, so
        // the list stays in order from tip to tip. The end rings themselves serve as the caps'
        // equators, which is why `i` starts at 1.
        rings.insert(rings.begin(), capRing(first, -lean));
        rings.push_back(capRing(last, lean));
    }
}

/// A clockwise outline that starts at the top, `radiusOf(i)` from the centre at point i.
template <class Radius>
Outline2D Radial(int points, Radius radiusOf) {
    Outline2D outline;
    for (int i = 0; i < points; ++i) {
        const float angle = Radians(360.f) * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radiusOf(i));
    }
    return outline;
}

// Hashes a lattice point to a repeatable value from 0 to 1 inclusive. Coordinates pass through a
// signed integer first, since converting a negative float straight to unsigned is undefined.
float LatticeValue(Vec3 cell) {
    const auto bits = [](float whole) { return static_cast<std::uint32_t>(static_cast<std::int64_t>(whole)); };
    std::uint32_t hash = bits(cell.x) * 0x8da6b343 + bits(cell.y) * 0xd8163841 + bits(cell.z) * 0xcb1ab31f + 0x68bc21eb;
    hash = (hash ^ (hash >> 15)) * 0x2c1b3c6d;
    return static_cast<float>((hash ^ (hash >> 13)) & 0xffff) / 0xffff;
}

} // namespace

Shape Tube(std::vector<Vec3> points, float radius, Color color) {
    return Tube(std::move(points), std::vector<float>{radius}, color);
}

Shape Tube(std::vector<Vec3> points, std::vector<float> radii, Color color) {
    // A curve needs at least one span and one radius; anything less gives an empty shape.
    if (points.size() < 2 || radii.empty()) return {};
    return ShapeNode::Solid(ShapeKey("tube", points, radii), color, [=](Draft& draft, Fineness fineness) {
        // For a widest radius of 1 at default fineness, `Segments` gives 12, so the tube has 10
        // sides and each cap 3 rings.
        const int sides = std::max(4, fineness.Segments(std::ranges::max(radii)) - 2);
        std::vector<Ring> rings = Rings(points, radii, fineness.detail);
        AddRoundEnds(rings, std::max(1, (sides + 2) / 4));

        // `across` and `along` are state carried between calls of the callback. They need the grid
        // visited row by row with column 0 first.
        Vec3 across = rings[0].heading.Perpendicular();
        float along = 0;
        draft.AddGrid(static_cast<int>(rings.size()), sides + 1, [&](int row, int column) {
            const Ring& ring = rings[row];
            if (row > 0 && column == 0) { // carried from ring to ring, so that the tube never twists
                // Removing the part along the new heading keeps `across` perpendicular to it while
                // turning it as little as possible.
                across = (across - ring.heading * Dot(across, ring.heading)).Normalized();
                along += Distance(ring.centre, rings[row - 1].centre);
            }
            const float around = static_cast<float>(column) / static_cast<float>(sides);
            // The last column repeats the first at angle 0 exactly, so the seam closes without a
            // gap while `around` still runs from 0 to 1.
            const Vec3 out = Quat::AngleAxis(column == sides ? 0 : around * 360, ring.heading) * across;
            return Draft::Point{ring.centre + out * ring.radius,
                                out * std::cos(ring.lean) + ring.heading * std::sin(ring.lean), around, along};
        });
    });
}

Outline2D CircleOutline(float radius, int points) {
    return Radial(points, [=](int) { return radius; });
}

Outline2D StarOutline(float radius, int points, float inner) {
    // Tips and notches alternate, starting with a tip at the top: five points make ten corners.
    return Radial(2 * points, [=](int i) { return i % 2 == 0 ? radius : radius * inner; });
}

Outline2D HeartOutline(float radius) {
    // The right half runs from the notch at the top to the tip at the bottom. Both lie on the
    // axis, so 8 points become 14.
    Outline2D outline = SymmetricOutline({{0, 0.5f},
                                          {0.2f, 0.8f},
                                          {0.5f, 0.9f},
                                          {0.8f, 0.78f},
                                          {0.98f, 0.5f},
                                          {0.97f, 0.15f},
                                          {0.7f, -0.3f},
                                          {0, -0.92f}});
    for (Vec2& point : outline) point *= radius;
    return outline;
}

Outline2D SymmetricOutline(Outline2D rightHalf) {
    // Walks back from the last original point, so the mirrored side continues the outline to its
    // start. Points on the axis are not doubled, and the added ones are not visited.
    for (size_t i = rightHalf.size(); i-- > 0;) {
        if (rightHalf[i].x != 0) rightHalf.push_back(rightHalf[i] * Vec2(-1, 1));
    }
    return rightHalf;
}

Outline2D Smoothed(Outline2D outline, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        Outline2D cut;
        for (size_t i = 0; i < outline.size(); ++i) {
            // Replaces the corners by points a quarter and three quarters along each side, closing
            // side included. The count doubles per pass: 8 points become 32 after two.
            for (const float t : {0.25f, 0.75f}) cut.push_back(Lerp(outline[i], outline[(i + 1) % outline.size()], t));
        }
        outline = std::move(cut);
    }
    return outline;
}

Outline2D Curved(const Outline2D& profile, int steps) {
    Outline2D curve;
    // Both ends are included: 4 points at 5 steps give 3 * 5 + 1 = 16. The profile is treated as
    // open, and an empty one stays empty.
    for (int i = 0; i <= (static_cast<int>(profile.size()) - 1) * steps; ++i)
        curve.push_back(OnCurve(profile, static_cast<float>(i) / static_cast<float>(steps)));
    return curve;
}

std::vector<Vec3> ArcPoints(float radius, float fromDegrees, float toDegrees, float rise) {
    constexpr float degreesPerPoint = 30;
    // An arc from 0 to 90 degrees takes 3 steps and so 4 points; even a tiny one has 3. The rise
    // is spread evenly over them.
    const float steps = std::max(2.f, std::ceil(std::abs(toDegrees - fromDegrees) / degreesPerPoint));
    std::vector<Vec3> points;
    for (float step = 0; step <= steps; ++step)
        points.push_back(Quat::Euler(0, Lerp(fromDegrees, toDegrees, step / steps), 0) *
                         Vec3(0, rise * step / steps, radius));
    return points;
}

float Noise(Vec3 point) {
    // `floor` rather than truncation keeps cells equally wide below zero: -0.25 lies in cell -1 at
    // 0.75.
    const Vec3 cell{std::floor(point.x), std::floor(point.y), std::floor(point.z)}, within = point - cell;
    const auto onEdge = [&](Vec3 from) {
        return Lerp(LatticeValue(from), LatticeValue(from + Vec3::right), SmoothStep(within.x));
    };
    const auto onFace = [&](Vec3 from) { return Lerp(onEdge(from), onEdge(from + Vec3::up), SmoothStep(within.y)); };
    // Blends the values at the cell's eight corners along x, then y, then z. `SmoothStep` levels
    // the blend off at cell borders, so neighbouring cells join without a crease.
    return Lerp(onFace(cell), onFace(cell + Vec3::forward), SmoothStep(within.z));
}

} // namespace tolvenar
