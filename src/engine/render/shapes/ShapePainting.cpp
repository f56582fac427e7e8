/*
 * Adds colour and glow to shapes, each method as one more step that runs when the shape is built.
 * Soft effects go through `Blend`, which mixes a colour in per vertex by a weight. Patterns with
 * distinct areas go through `Draft::Slice` or `SliceBand`, mostly by way of `Alternate`. The two
 * methods that take a formula end in `ShapeNode::Settled`, because a formula may not be
 * identifiable by key.
 */
#include "engine/render/shapes/ShapeNode.h"
#include "engine/render/shapes/Shapes.h"

#include <algorithm>

namespace tolvenar {
namespace {

using Point = Draft::Point;

// 0.35 gives 0, 0.55 gives a half and 0.75 gives 1, which narrows a gradual value to a
// softer-edged patch.
float SoftStep(float value) { return SmoothStep(InverseLerp(0.35f, 0.75f, value)); }

/// Blends each vertex towards `color` by the share that `weight` gives it.
template <class Weight>
Shape Blend(const Shape& shape, ShapeKey key, Color color, Weight weight) {
    // The colour joins the key here, so callers need to list only what their weight depends on.
    key.Add(color);
    return ShapeNode::Step(shape, key, [=](Draft& draft) {
        for (Point& point : draft.vertices) point.color = Lerp(point.color, color, weight(point));
    });
}

/// Paints wherever the whole number below `field` is odd.
Shape Alternate(const Shape& shape, ShapeKey key, Color color, Draft::Field field) {
    key.Add(color);
    return ShapeNode::Step(shape, key, [=](Draft& draft) {
        draft.Slice(field, [=](Point& point, int slice) {
            // Compared with 0 rather than 1, because an odd negative slice such as -3 leaves -1.
            if (slice % 2 != 0) point.color = color;
            return true;
        });
    });
}

} // namespace

Shape Shape::Colored(Color color) const {
    // A full weight replaces the old colour entirely. `ShapeNode::Solid` gives new shapes their
    // first colour this way.
    return Blend(*this, ShapeKey("colored"), color, [](const Point&) { return 1.f; });
}

Shape Shape::Banded(Color color, float from, float to, Vec3 axis) const {
    return ShapeNode::Step(*this, ShapeKey("banded", color, from, to, axis), [=](Draft& draft) {
        draft.SliceBand(from, to, axis, [=](Point& point, bool inside) {
            if (inside) point.color = color;
            return true;
        });
    });
}

Shape Shape::Striped(Color color, float width, Vec3 axis) const {
    // Dividing by the width makes the field grow by 1 per stripe: at width 0.5, a height of 0.75
    // along the axis gives 1.5, slice 1, which is painted. The key needs only `rate`, since axis
    // and width have no other effect.
    const Vec3 rate = axis.Normalized() / width;
    return Alternate(*this, ShapeKey("striped", rate), color,
                     [=](const Point& point) { return Dot(point.position, rate); });
}

Shape Shape::Checkered(Color color, float size) const {
    return ShapeNode::Step(*this, ShapeKey("checkered", color, size), [=](Draft& draft) {
        // Between the two passes `along` remembers the column.
        draft.Slice([=](const Point& point) { return point.position.x / size; },
                    [](Point& point, int column) {
                        point.along = static_cast<float>(column);
                        return true;
                    });
        draft.Slice([=](const Point& point) { return point.position.z / size; },
                    [=](Point& point, int row) {
                        // `along` is a float, so the column is rounded back to a whole number.
                        // Column 1 with row 2 sums to 3 and is painted; column -1 with row 1 sums
                        // to 0 and is not.
                        if ((std::lround(point.along) + row) % 2 != 0) point.color = color;
                        return true;
                    });
    });
}

Shape Shape::Swirled(Color color, float width, int twist) const {
    return Alternate(*this, ShapeKey("swirled", width, twist), color, [=](const Point& point) {
        // One trip around adds an even number, 6 for a twist of 3, so odd and even slices still
        // match where `around` jumps from 1 back to 0.
        return point.along / width + point.around * static_cast<float>(2 * twist);
    });
}

Shape Shape::Wedged(Color color, int count) const {
    // Twice as many slices as wedges, since every other one keeps its colour: a count of 4 paints
    // 4 of 8.
    return Alternate(*this, ShapeKey("wedged", count), color,
                     [=](const Point& point) { return point.around * static_cast<float>(2 * count); });
}

Shape Shape::Dipped(Color color, Formula<float, Vec3> depth) const {
    const auto work = [=](Draft& draft) {
        const auto paint = [=](Point& point, int slice) {
            if (slice == 0) point.color = color;
            return true;
        };
        draft.Slice([&](const Point& point) { return depth.run(point.position); }, paint, 0, 0);
    };
    // The formula's identity goes into the key and also decides whether the step must run now: an
    // identity of 0 means it cannot wait.
    return ShapeNode::Settled(ShapeNode::Step(*this, ShapeKey("dipped", color, depth), work), depth.identity);
}

Shape Shape::Faded(Color color, float from, float to, Vec3 axis) const {
    // The axis is normalized so that `from` and `to` are distances along it. From 0 to 2, a point
    // at 0.5 takes a quarter of the colour.
    return Blend(*this, ShapeKey("faded", from, to, axis), color,
                 [=](const Point& point) { return InverseLerp(from, to, Dot(point.position, axis.Normalized())); });
}

Shape Shape::Blushed(Color color, Vec3 centre, float radius) const {
    // Full colour at the centre, half of it at half the radius, none at the radius.
    return Blend(*this, ShapeKey("blushed", centre, radius), color,
                 [=](const Point& point) { return 1 - SmoothStep(Distance(point.position, centre) / radius); });
}

Shape Shape::Mottled(Color color, float size) const {
    // Dividing by `size` stretches the noise, so a larger size gives larger patches.
    return Blend(*this, ShapeKey("mottled", size), color,
                 [=](const Point& point) { return SoftStep(Noise(point.position / size)); });
}

Shape Shape::Dusted(Color color) const {
    // The weight follows the upward part of the normal, so tops take more colour than steep sides.
    return Blend(*this, ShapeKey("dusted"), color, [](const Point& point) { return SoftStep(point.normal.y); });
}

Shape Shape::Painted(Formula<Color, Vec3> colorAt) const {
    const auto work = [=](Draft& draft) {
        // The formula is asked once per vertex, so colour changes finer than the mesh are lost.
        for (Point& point : draft.vertices) point.color = colorAt.run(point.position);
    };
    return ShapeNode::Settled(ShapeNode::Step(*this, ShapeKey("painted", colorAt), work), colorAt.identity);
}

Shape Shape::Glowing(float glow) const {
    return ShapeNode::Step(*this, ShapeKey("glowing", glow), [=](Draft& draft) {
        for (Point& point : draft.vertices) point.glow = glow;
    });
}

} // namespace tolvenar
