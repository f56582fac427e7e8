/*
 * Measures the gap or overlap between two convex shapes, and sweeps one towards another. Measure
 * first compares the cores: segment routines answer for a round shape against a round one, a box
 * or a triangle, and Bullet's GJK and EPA for the other pairs. WithRadii then takes off the
 * rounding of both sides. Sweep calls Measure repeatedly along the motion. No state outlives a
 * call, and a surface has to be split into its convex pieces beforehand.
 */
#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/geometry/Shape.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

// Characters and shots are round, so the pairs with a round shape have exact, quick answers. Bullet takes the rest.

namespace tolvenar::physics {
namespace {

constexpr float tiny = 1e-5f;

struct Nearest {
    Vec3 onOne, onOther;

    float DistanceSquared() const { return (onOne - onOther).LengthSquared(); }
};

// Below `tiny` the difference of the points is too short to give a direction, so the caller
// chooses the normal.
Gap GapBetween(Nearest nearest, Vec3 fallbackNormal) {
    const float distance = std::sqrt(nearest.DistanceSquared());
    return {distance, distance > tiny ? (nearest.onOne - nearest.onOther) / distance : fallbackNormal, nearest.onOther};
}

Gap WithRadii(Gap cores, float ofOne, float ofOther) {
    return {cores.distance - ofOne - ofOther, cores.normal, cores.point + cores.normal * ofOther};
}

// Clamps the answer for endless lines, fits t to it, then fits s to the clamped t. Parallel
// segments start from share 0, and a segment without length stays there. For (0,0,0) to (2,0,0)
// against (3,1,0) to (3,3,0), the guess is cut from 1.5 to 1, t from -0.5 to 0 and s from 1.5 to
// 1, which leaves the ends (2,0,0) and (3,1,0).
Nearest BetweenSegments(Vec3 a, Vec3 b, Vec3 p, Vec3 q) {
    const Vec3 first = b - a, second = q - p, apart = a - p;
    const float firstSquared = Dot(first, first), secondSquared = Dot(second, second), both = Dot(first, second);
    const float onFirst = Dot(first, apart), onSecond = Dot(second, apart);
    const float skew = firstSquared * secondSquared - both * both;
    const float guess = skew > tiny ? Clamp01((both * onSecond - onFirst * secondSquared) / skew) : 0;
    const float t = secondSquared > tiny ? Clamp01((both * guess + onSecond) / secondSquared) : 0;
    const float s = firstSquared > tiny ? Clamp01((both * t - onFirst) / firstSquared) : 0;
    return {a + first * s, p + second * t};
}

/// The point of the segment nearest to a box round the origin. The slope of the squared distance along the segment
/// rises, and is linear between the places where the segment crosses the plane of a face.
Vec3 NearestToBox(Vec3 a, Vec3 b, Vec3 half) {
    const Vec3 along = b - a;
    const auto slopeAt = [&](float t) {
        const Vec3 point = a + along * t;
        return Dot(point - Max(-half, Min(point, half)), along);
    };
    float low = 0, high = 1, lowSlope = slopeAt(0);
    if (lowSlope >= 0) return a;
    float highSlope = slopeAt(1);
    if (highSlope <= 0) return b;
    // The crossings need no sorting, since one outside the bracket is skipped. With half sizes of
    // 1, a at (0,3,0) and b at (4,-1,0), the slopes at 0.25 and 0.5 are -4 and 4. The zero between
    // them is at 0.375, the point (1.5,1.5,0).
    for (const Vec3 crossings : {Unscale(half - a, along), Unscale(-half - a, along)}) {
        for (const float t : Axes(crossings)) {
            if (t <= low || t >= high) continue;
            const float slope = slopeAt(t);
            (slope < 0 ? low : high) = t;
            (slope < 0 ? lowSlope : highSlope) = slope;
        }
    }
    return a + along * Lerp(low, high, lowSlope / (lowSlope - highSlope));
}

Gap SegmentToBox(Vec3 from, Vec3 to, const Pose& box) {
    const Quat inverse = box.rotation.Inverse();
    const Vec3 a = inverse * (from - box.position), b = inverse * (to - box.position), half = box.scale;
    const Vec3 point = NearestToBox(a, b, half);
    // The zero fallback normal marks a core that touches or enters the box.
    Gap gap = GapBetween({point, Max(-half, Min(point, half))}, {});
    if (gap.normal == Vec3::zero) { // inside: out through the nearest face
        gap.distance = -1e30f;
        for (const Vec3 axis : unitAxes) {
            for (const Vec3 normal : {axis, -axis}) {
                // The deeper end counts, so that the whole core gets out. With half sizes of 1, a
                // core from (0,0.5,0) to (0,3,0) needs 0.5 upwards but 1 sideways, so up wins.
                const float face = Dot(half, axis), distance = std::min(Dot(a, normal), Dot(b, normal)) - face;
                if (distance > gap.distance) gap = {distance, normal, ProjectOnPlane(point, normal) + normal * face};
            }
        }
    }
    return {gap.distance, box.rotation * gap.normal, box.position + box.rotation * gap.point};
}

Gap SegmentToTriangle(Vec3 a, Vec3 b, const Shape& triangle) {
    const std::array corners{triangle.a, triangle.b, triangle.c, triangle.a};
    const Vec3 facing = Cross(triangle.b - triangle.a, triangle.c - triangle.a).Normalized();
    const auto isOver = [&](Vec3 point) {
        for (int i = 0; i < 3; ++i)
            if (Dot(Cross(corners[i + 1] - corners[i], point - corners[i]), facing) < 0) return false;
        return facing != Vec3::zero;
    };
    // A segment that reaches through leaves by the front, so a character that is placed too low comes up.
    const Vec3 normal = facing * Sign(std::max(Dot(a - triangle.a, facing), Dot(b - triangle.a, facing)));
    // From here on, a is the lower end along the normal.
    if (Dot(b - a, normal) < 0) std::swap(a, b);
    const float low = Dot(a - triangle.a, normal), high = Dot(b - triangle.a, normal);
    // With one end 0.3 below the plane and the other 0.7 above, the crossing is 0.3 of the way
    // along, and the distance of -0.3 is the lift that clears the core.
    const Vec3 deepest = low < 0 ? Lerp(a, b, low / (low - high)) : a - normal * low;
    if (isOver(deepest)) return {low, normal, deepest};

    // A foot 1e9 away loses to the edges, which rules out an upper end that is not over the
    // triangle.
    Nearest best{b, b - normal * (isOver(b) ? high : 1e9f)};
    for (int i = 0; i < 3; ++i) {
        const Nearest edge = BetweenSegments(a, b, corners[i], corners[i + 1]);
        if (edge.DistanceSquared() < best.DistanceSquared()) best = edge;
    }
    return GapBetween(best, normal);
}

/// A shape's core as Bullet sees it, round `origin` to keep the numbers small.
struct Core : btConvexInternalShape {
    Shape shape;

    Core(const Shape& whole, Vec3 origin) : shape(whole.Moved(-origin)) {
        // Bullet's support lookup switches on this type, and the custom one leads it to the
        // virtual method below.
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        if (shape.kind == Shape::Kind::Hull) shape.radius = edgeRadius;
        if (shape.kind != Shape::Kind::Box) return;
        // The core shrinks by what the rounding adds, so the faces stay in place. A half size of
        // 0.05 gets a radius of 0.025, not 0.04, and keeps a core.
        shape.radius = std::min(edgeRadius, std::ranges::min(Axes(shape.pose.scale)) / 2);
        shape.pose.scale -= Vec3::one * shape.radius;
    }
    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet<btVector3>(shape.Support(FromBullet(direction)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* out,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) out[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }
};

Gap MeasureAny(const Shape& one, const Shape& other) {
    const Vec3 origin = one.kind == Shape::Kind::Box || one.kind == Shape::Kind::Hull ? one.pose.position : one.a;
    const Core first(one, origin), second(other, origin);
    const btTransform& identity = btTransform::getIdentity();
    const btVector3 guess(0, 1, 0);
    btGjkEpaSolver2::sResults found;
    // Distance gives no result for cores that overlap, so Penetration follows, with a negative
    // distance. The final `false` leaves out Bullet's margins, because WithRadii accounts for the
    // rounding.
    if (!btGjkEpaSolver2::Distance(&first, identity, &second, identity, guess, found) &&
        !btGjkEpaSolver2::Penetration(&first, identity, &second, identity, guess, found, false))
        return WithRadii({0, Vec3::up, origin}, first.shape.radius, second.shape.radius); // the cores just touch
    const Vec3 normal = FromBullet(found.normal).Normalized();
    return WithRadii(
        {found.distance, normal == Vec3::zero ? Vec3::up : normal, origin + FromBullet(found.witnesses[1])},
        first.shape.radius, second.shape.radius);
}

} // namespace

Gap Measure(const Shape& one, const Shape& other) {
    using enum Shape::Kind;
    // The reversed gap has its point on `one`. Going along its normal by its distance reaches
    // `other`, also when the distance is negative.
    if (one.kind != Round && other.kind == Round) {
        const Gap reverse = Measure(other, one);
        return {reverse.distance, -reverse.normal, reverse.point + reverse.normal * reverse.distance};
    }
    if (one.kind != Round || other.kind == Hull) return MeasureAny(one, other);
    const Gap cores = other.kind == Box ? SegmentToBox(one.a, one.b, other.pose)
                      : other.kind == Triangle
                          ? SegmentToTriangle(one.a, one.b, other)
                          : GapBetween(BetweenSegments(one.a, one.b, other.a, other.b), Vec3::right);
    return WithRadii(cores, one.radius, other.radius);
}

// Moves by the share that the present gap allows at the present closing speed, which cannot
// overshoot between convex shapes. With a gap of 2.5 and a motion of 5 straight at a face, the
// first round goes to 0.5 and the second returns it.
std::optional<float> Sweep(const Shape& one, Vec3 motion, const Shape& other, float margin) {
    constexpr float closeEnough = 0.002f;
    constexpr int mostRounds = 12;
    float time = 0;
    for (int round = 0; round < mostRounds; ++round) {
        const Gap gap = Measure(one.Moved(motion * time), other);
        const float left = gap.distance - margin, closing = -Dot(motion, gap.normal);
        if (left < closeEnough) return time;
        // This also ends a motion that leads away or alongside, so `closing` is positive in the
        // division and `time` stays within 1.
        if (left > closing * (1 - time)) break;
        time += left / closing;
    }
    return std::nullopt;
}

} // namespace tolvenar::physics
