/*
 * Adds garden and castle props to the same namespace, along with an Enclose that follows any
 * outline rather than a circle. The look and the body are again made separately, and the body is
 * the simpler one: a ramp under the stairs, a post in the tree, a box in the shrub. Pennant and
 * Cloudlet only return shapes, which the caller places.
 */
#include "content/maps/ToyProps.h"

#include "engine/physics/Collider.h"
#include "game/Layers.h"

namespace tolvenar::props {

using namespace palette;

void Stairs(const Site& site, Vec3 size, Color color, const Material& material) {
    // Rounded down, so a step is never much lower than 1.2: a flight 7 high gets 5 steps of 1.4.
    // That is more than a Bixel steps up, hence the ramp. `size.y` must be at least 1.2, or there
    // is no step to divide by.
    const int steps = static_cast<int>(size.y / 1.2f);
    const float rise = size.y / static_cast<float>(steps), run = size.z / static_cast<float>(steps);
    Shape flight;
    for (int i = 0; i < steps; ++i) {
        const auto step = static_cast<float>(i);
        // Each block ends at 0.6 of its own rise, close to the ramp, which is at 0.5 in the middle
        // of the step, so feet seem to meet the treads.
        const Shape block = RoundedBox({size.x, rise * (step + 0.6f), run}, color * (i % 2 == 0 ? 1 : 0.93f), 0);
        flight += block.Standing().At(0, 0, run * (step + 0.5f));
    }
    site.Put(flight, material);
    const Shape wedge = Slab({{0, 0}, {size.z, 0}, {size.z, size.y}}, size.x, color, 0).Turned(0, -90, 0);
    site.Object().AddChild("Ramp").Add<MeshCollider>(wedge.ToMesh(), MeshCollider::Form::Convex);
}

void LollipopTree(const Site& site, float height, Color crown, Color fruit) {
    const float radius = height * 0.27f, middle = height - radius;
    const Shape leaves =
        Ball(radius, crown) + Ball(radius * 0.62f, crown).At(radius * 0.7f, -radius * 0.3f, 0).Around(3);
    const Shape fruits = Ball(radius * 0.13f, fruit).Detail(0.6f).At(0, radius * 0.3f, radius * 0.97f).Around(5);
    site.Put((leaves.Detail(0.55f).Faded(crown * 0.75f, radius * 0.3f, -radius) + fruits).At(0, middle, 0) +
             Lathe({{2.4f, 0}, {1.4f, 2.5f}, {1.1f, middle}}, wood, 7));
    // The body ends at the middle of the crown, and the leaves are not solid.
    site.Post(1.5f, middle).Get<Collider>()->navRole = NavRole::Obstacle;
}

void Shrub(const Site& site, Color leaves, Color blossom) {
    const Shape mass = Ball(3.6f, leaves).At(0, 2, 0) + Ball(2.7f, leaves * 0.9f).At(3.4f, 1.3f, 0).Mirrored();
    site.Put(mass.Detail(0.55f) + Ball(0.55f, blossom).Detail(0.5f).At(0, 4.1f, 2.9f).Around(5));
    // Slightly smaller than the leaves, yet at 4.6 taller than a Bixel.
    site.Block({10, 4.6f, 5});
}

Shape Pennant(float height, Color color) {
    return Lathe({{0.3f, 0}, {0.3f, height}, {0.7f, height + 0.5f}, {0, height + 1.3f}}, gold, 6) +
           Slab({{0, 0}, {4, -0.9f}, {9, -1.4f}, {4, -2.9f}, {0, -3.6f}}, 0.2f, color, 0).At(0, height - 0.2f, 0);
}

Shape Cloudlet(float size, Color color) {
    const Shape puffs = Ball(0.55f, color).At(0, 0.15f, 0) + Ball(0.4f, color).At(0.6f, 0, 0.1f) +
                        Ball(0.35f, color).At(-0.6f, 0, -0.1f);
    // Unscaled, the puffs reach from -0.95 to 1 along x.
    return puffs.Detail(0.3f).Scaled(size, size * 0.75f, size).Glowing(0.45f);
}

void Enclose(const Site& site, const Outline2D& corners, float height) {
    constexpr float thickness = 6, depth = 40; // it reaches below the height at which the fallen are put back
    const auto seal = [](SceneObject& block, NavRole role) {
        block.SetLayer(layers::IgnoreRaycast);
        block.Get<Collider>()->navRole = role;
    };
    // `turning` becomes twice the signed area, whose sign tells which way round the corners are
    // listed, so either order works. Do not repeat the first corner at the end: that makes a wall
    // without length or direction.
    float reach = 0, turning = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        turning += a.x * b.y - b.x * a.y;
        reach = std::max({reach, std::abs(a.x), std::abs(a.y)});
    }
    const std::size_t count = corners.size();
    const auto at = [&](std::size_t i) { return Vec3{corners[i % count].x, 0, corners[i % count].y}; };
    // Past an outward corner the two walls would leave a wedge open between their ends, through which a body pushed
    // into a wall could slip out; each wall reaches on until it meets the next.
    const auto reachPast = [&](Vec3 before, Vec3 corner, Vec3 after) {
        const Vec3 in = Direction(before, corner), out = Direction(corner, after);
        if (Cross(in, out).y * turning >= 0) return 0.f; // the walls overlap anyway where the outline turns inwards
        // A square corner gives 6 * tan 45° = 6. The limit of 120 degrees keeps a sharp spike at
        // about 10.4, as the tangent grows without bound towards 180.
        return thickness * std::tan(Radians(std::min(Angle(in, out), 120.f)) / 2);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 from = at(i), to = at(i + 1);
        const float back = reachPast(at(i + count - 1), from, to), on = reachPast(from, to, at(i + 2));
        const Quat along = Quat::LookRotation(to - from);
        // Shifts the wall by half its thickness so that its inner face lies on the outline.
        const Vec3 outwards = along * Vec3::right * (turning > 0 ? thickness / 2 : -thickness / 2);
        SceneObject& wall = site.Block({thickness, height + depth, Distance(from, to) + back + on});
        // Lengthening the ends unequally moves the middle, by half the difference.
        const Vec3 middle = Lerp(from, to, 0.5f) + Direction(from, to) * ((on - back) / 2);
        wall.SetLocalPose({middle.WithY((height - depth) / 2) + outwards, along});
        seal(wall, NavRole::Obstacle);
    }
    seal(site.Block({2 * reach, thickness, 2 * reach}, {0, height, 0}), NavRole::Ignored);
}

} // namespace tolvenar::props
