/*
 * Builds shapes, turns them into meshes and measures the triangles: enclosed volume, closedness,
 * painted area and whether equal descriptions give the same mesh. The first two tests share one
 * visitor that hands out each triangle's first vertex with its doubled area vector. The last one
 * compares mesh handles and index counts instead.
 */
#include "engine/render/shapes/Shapes.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

constexpr Color white = Color::white, red = Color::red;

void ForTriangles(const Shape& shape, const std::function<void(const Vertex&, Vec3 doubleArea)>& visit) {
    const Mesh& mesh = *shape.ToMesh();
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices.at(mesh.indices[i + n]); };
        // The cross product of two edges is twice the triangle's area long and points to the side
        // that the winding faces.
        visit(corner(0), Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position));
    }
}

TEST(ShapeTest, SolidsAreClosedFaceOutwardsAndHaveTheirSize) {
    const Outline2D corner{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The volumes follow from the usual formulas, a little lower where edges are rounded. The
    // ellipsoid has 4/3 * π * 2 * 1 * 3 ≈ 25.1, and Mirrored adds its image to it, hence 50.2.
    const std::vector<std::pair<Shape, float>> volumes{
        {RoundedBox({2, 3, 4}, white, 0), 24},
        {RoundedBox({2, 3, 4}, white), 23},
        {RoundedBox({8, 8, 8}, white, 4), 268},
        {Ellipsoid({2, 1, 3}, white).Turned(20, 30, 40).At(5, 0, 0).Mirrored(), 50.2f},
        {Capsule({0, 0, 0}, {0, -3, 0}, 1, white).Striped(red, 0.3f, {1, 1, 0}), 13.6f},
        {Cylinder(2, 3, white).Swirled(red, 0.5f).Scaled(2), 295},
        {Cone(2, 3, white).Wedged(red, 4).Faceted(), 12.5f},
        {Torus(4, 1, white).Banded(red, 0, 100).Diced(1), 79},
        {Slab(corner, 1, white), 2.9f},
        {Slab(Smoothed(CircleOutline(2)), 1, white).Lumpy(0.05f, 1), 12},
        {Tube(ArcPoints(5, 0, 180), 1, white), 53.5f},
        {Cylinder(1, 6, white, 0).Diced(0.5f).Bent(15), 18.8f},
    };
    for (size_t i = 0; i < volumes.size(); ++i) {
        SCOPED_TRACE(i);
        float volume = 0;
        Vec3 opening;
        ForTriangles(volumes[i].first.Detail(2), [&](const Vertex& first, Vec3 area) {
            volume += Dot(first.position, area) / 6;
            // The area vectors of a closed surface add up to zero, so a hole leaves its own vector
            // over.
            opening += area;
            EXPECT_GE(Dot(first.normal, area), -1e-5f);
        });
        EXPECT_NEAR(volume / volumes[i].second, 1, 0.08f);
        EXPECT_TRUE(IsNear(opening, {}, 0.02f));
    }
}

TEST(ShapeTest, SharpPaintCoversExactlyItsShare) {
    const Shape floor = HeightField({4, 4}, 4, [](float, float) { return 0.f; }, white);
    // The floor reaches from -2 to 2 both ways. The band is 0.75 * 4 = 3, and x + z > 2 leaves a
    // corner triangle with legs of 2, so 2. Edges such as 0.5 have to be cut exactly to meet the
    // tolerance.
    const std::vector<std::pair<Shape, float>> redAreas{
        {floor.Banded(red, 0.5f, 1.25f, Vec3::right), 3},
        {floor.Striped(red, 0.5f, Vec3::forward), 8},
        {floor.Checkered(red, 1), 8},
        {floor.Dipped(red, [](Vec3 p) { return p.x + p.z - 2; }), 2},
        {floor.Colored(red).Cut(-1, 0, Vec3::right), 4},
    };
    for (const auto& [shape, expected] : redAreas) {
        float painted = 0;
        ForTriangles(shape, [&](const Vertex& first, Vec3 area) { painted += first.color == red ? area.y / 2 : 0; });
        EXPECT_NEAR(painted, expected, 1e-3f);
    }
}

TEST(ShapeTest, EqualDescriptionsShareOneMeshAndOthersNever) {
    const auto hat = [](float lift, Color color) {
        return (Cone(1, 2, white) + Ball(1, white).Painted([&](Vec3) { return color; }).At(0, lift, 0)).ToMesh();
    };
    EXPECT_EQ(hat(1, red), hat(1, red));
    EXPECT_NE(hat(1, red), hat(2, red));
    // Only the colour captured by the painting function differs here, so the captured value has to
    // count in the comparison, not just the function's type.
    EXPECT_NE(hat(1, red), hat(1, white));

    Shape growing = Ball(1, white) + Ball(2, white);
    const Shape before = growing;
    // Adding a shape to itself must double it once, without chasing its own growing end, and must
    // leave the earlier copy as it was.
    growing += growing;
    EXPECT_EQ(growing.ToMesh()->indices.size(), 2 * before.ToMesh()->indices.size());
    // Roundness is cut to the final size: a ball scaled up gets as many triangles as one made that
    // large.
    EXPECT_EQ(Ball(1, white).Scaled(4).ToMesh()->indices.size(), Ball(4, white).ToMesh()->indices.size());
}

} // namespace
} // namespace tolvenar
