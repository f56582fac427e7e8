#pragma once

#include "engine/render/shapes/Shape.h"

namespace tolvenar {

// The solids that every model is made of. Those given by sizes are centred on the origin and upright (`Standing` puts
// one on the ground); those given by points lie where the points say. Faces look along +z.

/// Edges are rounded by `rounding`; below 0 that is a small share of the shortest side, and 0 gives a sharp box.
Shape RoundedBox(Vec3 size, Color color, float rounding = -1);
Shape Ball(float radius, Color color);
Shape Ellipsoid(Vec3 radii, Color color);
/// The upper half of a ball, open below, with its rim at height 0.
Shape Dome(float radius, Color color);
/// `height` includes both round ends.
Shape Capsule(float radius, float height, Color color);
/// A limb or a strut between the centres of its round ends.
Shape Capsule(Vec3 from, Vec3 to, float radius, Color color);
/// The rims are rounded as a box's edges are.
Shape Cylinder(float radius, float height, Color color, float rounding = -1);
Shape Cone(float radius, float height, Color color, float topRadius = 0);
/// Lies flat.
Shape Torus(float radius, float thickness, Color color);
/// One flat face that looks up.
Shape Disc(float radius, Color color);

/// Points in a plane: a lathe's profile, or a closed outline in either direction.
using Outline2D = std::vector<Vec2>;

/// Spins a profile of (radius, height) points, given from the bottom up, round the y axis. Gentle corners are shaded
/// smoothly and sharp ones stay sharp. With `sides` it has just that many.
Shape Lathe(Outline2D profile, Color color, int sides = 0);
/// A biscuit cut from an outline in the x-y plane, `depth` thick along z, its edges rounded as a box's are.
Shape Slab(Outline2D outline, float depth, Color color, float rounding = -1);

/// A round-ended tube along a smooth curve through the points.
Shape Tube(std::vector<Vec3> points, float radius, Color color);
/// The same, with its radius running evenly through `radii`: horns, tails, hats, branches.
Shape Tube(std::vector<Vec3> points, std::vector<float> radii, Color color);

/// Ground of `size` (x, z) in squares of about `cell`, at the height that `heightAt(x, z)` gives.
Shape HeightField(Vec2 size, float cell, Formula<float, float, float> heightAt, Color color);

Outline2D CircleOutline(float radius, int points = 16);
/// `inner` is the share of `radius` between the points; near 1 and `Smoothed`, it gives a scalloped edge.
Outline2D StarOutline(float radius, int points = 5, float inner = 0.5f);
Outline2D HeartOutline(float radius);
/// The given right half followed by its mirror image.
Outline2D SymmetricOutline(Outline2D rightHalf);
/// A closed outline with its corners cut off, `passes` times; each doubles the points.
Outline2D Smoothed(Outline2D outline, int passes = 1);
/// A profile that curves smoothly through the given points, with `steps` pieces between each two.
Outline2D Curved(const Outline2D& profile, int steps = 3);

/// Points on a level arc, for a tube; angles are degrees of yaw from +z. With `rise` it is a spiral.
std::vector<Vec3> ArcPoints(float radius, float fromDegrees, float toDegrees, float rise = 0);

/// Smooth noise from 0 to 1 with features about one unit across; the same on every machine.
float Noise(Vec3 point);

} // namespace tolvenar
