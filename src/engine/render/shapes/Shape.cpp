/*
 * Describes changes to a shape as functions on a `Draft`, each passed to `ShapeNode::Step` with
 * the shape it starts from and a key made of the step's name and arguments. Shapes of one
 * description share their triangles, so whatever alters the result belongs in the key. The
 * functions capture their arguments by value and need nothing of the `Shape` they came from. Sums
 * take another way: `operator+=` gathers nodes as the inputs of a node without work of its own.
 */
#include "engine/render/shapes/Shape.h"

#include "engine/render/shapes/ShapeNode.h"
#include "engine/render/shapes/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvenar {
namespace {

/// Moves every vertex, and turns its normal as the surface round it is turned.
template <class Move>
void Warp(Draft& draft, const Move& move) {
    // Two points this far off along the surface are moved too, and the cross product of the moved
    // steps is the new normal. `move` therefore has to make sense slightly beside the surface as
    // well. If the steps collapse onto one line, the old normal stays.
    constexpr float probe = 0.02f;
    for (Draft::Point& point : draft.vertices) {
        const Vec3 across = point.normal.Perpendicular(), along = Cross(point.normal, across);
        const Vec3 moved = move(point.position);
        const Vec3 normal = Cross((move(point.position + across * probe) - moved) / probe,
                                  (move(point.position + along * probe) - moved) / probe);
        if (Dot(normal, normal) > 1e-8f) point.normal = normal.Normalized();
        point.position = moved;
    }
}

} // namespace

Shape Shape::At(Vec3 offset) const {
    return ShapeNode::Step(*this, ShapeKey("at", offset), [=](Draft& draft) {
        for (Draft::Point& point : draft.vertices) point.position += offset;
    });
}

Shape Shape::Turned(Quat rotation) const {
    return ShapeNode::Step(*this, ShapeKey("turned", rotation), [=](Draft& draft) {
        for (Draft::Point& point : draft.vertices) {
            point.position = rotation * point.position;
            point.normal = rotation * point.normal;
        }
    });
}

Shape Shape::Turned(float pitch, float yaw, float roll) const { return Turned(Quat::Euler(pitch, yaw, roll)); }

Shape Shape::Aimed(Vec3 direction) const { return Turned(Quat::FromTo({0, 1, 0}, direction)); }

Shape Shape::Scaled(Vec3 factors) const {
    const auto work = [=](Draft& draft) {
        const bool mirrors = factors.x * factors.y * factors.z < 0;
        // Normals stretch by the inverse of the factors. Multiplying by the other two factors
        // gives the same direction without dividing, so one factor may be 0. With factors (2, 1,
        // 1), the normal (0.71, 0.71, 0) becomes (0.45, 0.89, 0).
        const Vec3 forNormals =
            Vec3(factors.y * factors.z, factors.x * factors.z, factors.x * factors.y) * (mirrors ? -1.f : 1.f);
        for (Draft::Point& point : draft.vertices) {
            point.position = point.position * factors;
            point.normal = (point.normal * forNormals).Normalized();
        }
        // Mirroring turns the corner order round, which would leave the triangles facing against
        // their normals.
        if (mirrors) draft.ReverseTriangles();
    };
    const float largest = std::max({std::abs(factors.x), std::abs(factors.y), std::abs(factors.z)});
    return ShapeNode::Step(*this, ShapeKey("scaled", factors), work, {.scale = largest});
}

Shape Shape::Standing() const {
    return ShapeNode::Step(*this, ShapeKey("standing"), [](Draft& draft) {
        float lowest = std::numeric_limits<float>::max();
        for (const Draft::Point& point : draft.vertices) lowest = std::min(lowest, point.position.y);
        for (Draft::Point& point : draft.vertices) point.position.y -= lowest;
    });
}

Shape& Shape::operator+=(const Shape& other) {
    // Holding the node here also covers a shape added to itself: the count is then above 1, so a
    // new merge is made and no node becomes its own input.
    const std::shared_ptr<ShapeNode> added = other.node;
    if (!added) return *this;
    if (!node) {
        node = added;
        return *this;
    }
    const auto include = [this](std::shared_ptr<ShapeNode> input) {
        node->key.Add(input->key);
        node->inputs.push_back(std::move(input));
    };
    // A merge that nobody else sees grows in place, so a long chain of additions stays flat.
    if (node->work || node.use_count() > 1) include(std::exchange(node, std::make_shared<ShapeNode>()));
    include(added);
    return *this;
}

// A count of 4 turns by 0, 90, 180 and 270 degrees, leaving out the full turn that would repeat
// the first. A count of 0 gives an empty shape.
Shape Shape::Around(int count, Vec3 axis) const {
    Shape all;
    for (int i = 0; i < count; ++i)
        all += Turned(Quat::AngleAxis(360.f * static_cast<float>(i) / static_cast<float>(count), axis));
    return all;
}

Shape Shape::Repeated(int count, Vec3 step) const {
    Shape all;
    for (int i = 0; i < count; ++i) all += At(step * static_cast<float>(i));
    return all;
}

Shape Shape::Warped(Formula<Vec3, Vec3> move) const {
    const auto work = [=](Draft& draft) { Warp(draft, move.run); };
    // The identity goes along because it is 0 for a function with captures, which can't be told
    // from another by it.
    return ShapeNode::Settled(ShapeNode::Step(*this, ShapeKey("warped", move), work), move.identity);
}

Shape Shape::Lumpy(float amount, float size) const {
    return ShapeNode::Step(*this, ShapeKey("lumpy", amount, size), [=](Draft& draft) {
        Warp(draft, [=](Vec3 p) {
            // Noise is read at three places far apart, so that the axes don't move in step. A
            // value of 0.5 leaves an axis alone and 0.75 moves it by half of `amount`. Vertices in
            // one place get the same push and stay together.
            const Vec3 cell = p / size, elsewhere{17.3f, 41.7f, 5.9f};
            return p + (Vec3(Noise(cell), Noise(cell + elsewhere), Noise(cell - elsewhere)) * 2 - Vec3::one) * amount;
        });
    });
}

Shape Shape::Tapered(float rate) const {
    return ShapeNode::Step(*this, ShapeKey("tapered", rate), [=](Draft& draft) {
        // At rate 0.25 the width is halved at height 2 and gone at height 4; beyond that it would
        // grow again, mirrored through the axis.
        Warp(draft, [=](Vec3 p) { return p * Vec3(1 - rate * p.y, 1, 1 - rate * p.y); });
    });
}

Shape Shape::Bent(float degrees) const {
    if (degrees == 0) return *this;
    return ShapeNode::Step(*this, ShapeKey("bent", degrees), [=](Draft& draft) {
        // Height becomes an angle round this pivot. The radius is the inverse of the bend in
        // radians, so the middle line keeps its length: at 90 degrees per unit the radius is 0.64,
        // and a height of 1 makes a quarter circle. No bend would need an endless radius, hence
        // the early return.
        const Vec3 pivot(0, 0, 1 / Radians(degrees));
        Warp(draft, [=](Vec3 p) { return pivot + Quat::Euler(degrees * p.y, 0, 0) * (Vec3(p.x, 0, p.z) - pivot); });
    });
}

Shape Shape::Cut(float from, float to, Vec3 axis) const {
    return ShapeNode::Step(*this, ShapeKey("cut", from, to, axis), [=](Draft& draft) {
        draft.SliceBand(from, to, axis, [](Draft::Point&, bool inside) { return inside; });
    });
}

Shape Shape::Diced(float size) const {
    return ShapeNode::Step(*this, ShapeKey("diced", size), [=](Draft& draft) {
        // Each pass cuts what the last one left. Cuts fall on multiples of `size` from the origin,
        // up to 4096 cells either way: a size of 0.01 reaches 40.96 units.
        for (const Vec3 axis : {Vec3::right, Vec3::up, Vec3::forward})
            draft.Slice([=](const Draft::Point& point) { return Dot(point.position, axis) / size; },
                        [](Draft::Point&, int) { return true; });
    });
}

Shape Shape::Faceted() const {
    return ShapeNode::Step(*this, ShapeKey("faceted"), [](Draft& draft) {
        std::vector<Draft::Point> corners;
        // A vertex can hold only one normal, so each corner gets a copy of its own. The copies lie
        // in index order, three in a row for each triangle.
        for (std::uint32_t& index : draft.indices) {
            corners.push_back(draft.vertices[index]);
            index = static_cast<std::uint32_t>(corners.size() - 1);
        }
        for (size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 face =
                Cross(corners[i + 1].position - corners[i].position, corners[i + 2].position - corners[i].position);
            corners[i].normal = corners[i + 1].normal = corners[i + 2].normal =
                (face * 1000.f).Normalized(); // tiny faces too
        }
        draft.vertices = std::move(corners);
    });
}

Shape Shape::InsideOut() const {
    return ShapeNode::Step(*this, ShapeKey("inside out"), [](Draft& draft) {
        for (Draft::Point& point : draft.vertices) point.normal = -point.normal;
        // Goes with the flipped normals, so that corner order and normals still agree.
        draft.ReverseTriangles();
    });
}

Shape Shape::Detail(float factor) const {
    // The triangles are left alone here; only the factor is passed on.
    return ShapeNode::Step(*this, ShapeKey("detail", factor), [](Draft&) {}, {.detail = factor});
}

} // namespace tolvenar
