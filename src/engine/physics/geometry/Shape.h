#pragma once

#include "engine/math/Quat.h"

#include <array>
#include <optional>
#include <vector>

namespace tolvenar::physics {

struct CookedMesh;

/// Flat shapes rest on rounded edges: between cores that all but touch, the direction of the gap would be noise.
inline constexpr float edgeRadius = 0.04f;

/// A collider's volume, or one triangle of it, in world space. All kinds but `Surface` are convex.
struct Shape {
    enum class Kind { Round, Box, Triangle, Hull, Surface };

    Kind kind = Kind::Round;
    Vec3 a, b, c;     // a round shape's core runs from a to b; a triangle's corners
    float radius = 0; // round the core
    Pose pose;        // of a mesh, or of a box, whose scale is half its size
    const CookedMesh* mesh = nullptr;

    static Shape Round(Vec3 a, Vec3 b, float radius) { return {Kind::Round, a, b, {}, radius}; }
    static Shape Triangle(Vec3 a, Vec3 b, Vec3 c) { return {Kind::Triangle, a, b, c}; }
    static Shape Box(const Pose& pose) { return {.kind = Kind::Box, .pose = pose}; }

    Shape Moved(Vec3 offset) const;
    Bounds GetBounds() const;
    /// The core's farthest point along `direction`.
    Vec3 Support(Vec3 direction) const;
    /// Adds the core's corners.
    void Corners(std::vector<Vec3>& out) const;
    /// Adds the convex pieces that may reach into `region`: a surface's triangles, or else the shape itself.
    void Pieces(const Bounds& region, std::vector<Shape>& out) const;
};

/// How one convex shape lies to another.
struct Gap {
    float distance = 0; // negative when they overlap
    Vec3 normal;        // from the other towards the one
    Vec3 point;         // on the other
};

Gap Measure(const Shape& one, const Shape& other);

/// The share of `motion` after which the convex `one` first comes within `margin` of the convex `other`.
std::optional<float> Sweep(const Shape& one, Vec3 motion, const Shape& other, float margin = 0);

struct RayContact {
    float distance = 0;
    Vec3 normal;
};

/// Where a ray of unit direction enters the shape within `reach`; nothing when it starts inside.
std::optional<RayContact> Cast(const Ray& ray, float reach, const Shape& shape);

constexpr Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.min - Vec3::one * margin, bounds.max + Vec3::one * margin};
}
constexpr Bounds Swept(const Bounds& bounds, Vec3 motion) {
    return {bounds.min + Min(motion, {}), bounds.max + Max(motion, {})};
}
constexpr bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}
constexpr std::array<float, 3> Axes(Vec3 v) { return {v.x, v.y, v.z}; }
inline constexpr std::array<Vec3, 3> unitAxes{Vec3::right, Vec3::up, Vec3::forward};

} // namespace tolvenar::physics
