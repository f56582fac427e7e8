/*
 * Projects points through a camera, picks the camera to show, and checks what becomes of
 * materials, coarser meshes, merged scenery and baked light. The mesh tests judge a result by the
 * volume its triangles enclose, so a lost or flipped triangle shows up as a wrong number. Coarser
 * levels are index lists into the vertices of the full mesh, which is why the helper takes
 * vertices and indices apart. The light test bakes one volume and then reads its layers in
 * portions of several sizes, which must join up to the same texels.
 */
#include "engine/render/Camera.h"
#include "engine/render/scenery/LightVolume.h"
#include "engine/render/scenery/Merging.h"
#include "engine/render/shapes/Shapes.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

using CameraTest = EngineTest;
using SceneryTest = EngineTest;

/// Negative for a solid that is inside out.
float VolumeOf(const auto& vertices, const std::vector<std::uint32_t>& indices) {
    float volume = 0;
    const auto at = [&](std::size_t i) { return vertices[indices[i]].position; };
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a·(b×c)/6. Over a
    // closed mesh the parts outside the solid cancel, so the sum holds wherever the solid stands.
    for (std::size_t i = 0; i < indices.size(); i += 3) volume += Dot(at(i), Cross(at(i + 1), at(i + 2))) / 6;
    return volume;
}

TEST_F(CameraTest, ConvertsBetweenWorldAndScreen) {
    Camera& camera = SceneObject::Create("Camera", {5, 2, 0}, Quat::Yaw(90)).Add<Camera>();
    camera.fieldOfView = 90;

    // Yaw 90 makes the camera look along +x, so this point lies 10 straight ahead, in the middle
    // of a 1280 by 720 picture.
    EXPECT_TRUE(IsNear(camera.WorldToScreenPoint({15, 2, 0}), {640, 360, 10}, 0.01f));
    // At 90 degrees the half height equals the depth: 10 up at depth 10 reaches the top edge, 720.
    // With this yaw -z is to the right, so 5 gives 640 + 5 / 10 * 360 = 820.
    EXPECT_TRUE(IsNear(camera.WorldToScreenPoint({15, 12, -5}), {820, 720, 10}, 0.01f));
    EXPECT_TRUE(IsNear(camera.ScreenToWorldPoint({820, 720, 10}), {15, 12, -5}));
    EXPECT_LT(camera.WorldToScreenPoint({0, 2, 0}).z, 0);
    // The camera's own position has depth zero, where a plain perspective divide would give
    // infinity or NaN.
    EXPECT_TRUE(camera.WorldToScreenPoint(camera.object.Position()).IsFinite());
}

TEST_F(CameraTest, TheDeepestThenTheLatestShows) {
    const auto add = [] { return Ref(SceneObject::Create("Camera").Add<Camera>()); };
    const auto first = add(), second = add(), cutScene = add(), preview = add();
    cutScene->depth = 1;
    cutScene->isMain = false;
    preview->depth = 2;
    // A camera that films into a picture of its own is passed over both for showing and as the
    // main one, in spite of its greater depth.
    preview->Film(8, 8);
    EXPECT_EQ(Camera::Showing(), cutScene);
    EXPECT_EQ(Camera::Main(), second);

    cutScene->object.SetActive(false);
    // Enabling again makes a camera the latest, so at equal depth the first one now wins over the
    // second.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Showing(), first);

    first->object.DestroyNow();
    second->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(SceneryTest, ATintTouchesNeitherOtherRenderersNorAMaterialThatWasKept) {
    const SharedMaterial shared = Share({.color = Color::red});
    MeshRenderer& tinted = SceneObject::Create("Tinted").Add<MeshRenderer>(nullptr, shared);
    tinted.OwnMaterial().color = Color::green;
    const SharedMaterial kept = tinted.GetMaterial();
    // The material is held by "kept" as well by now, so writing must make another copy. While the
    // renderer is the sole holder it could write in place.
    tinted.OwnMaterial().color = Color::blue;

    EXPECT_EQ(shared->color, Color::red);
    EXPECT_EQ(kept->color, Color::green);
    EXPECT_EQ(tinted.GetMaterial()->color, Color::blue);
}

TEST_F(SceneryTest, CoarserLevelsKeepShapeAndColours) {
    const SharedMesh ball = Ball(5, Color::red).Detail(3).Banded(Color::blue, 0, 5).ToMesh();
    const auto levels = DetailLevels(*ball);
    const DetailLevel& far = levels[LevelWithin(levels, 0.1f)];

    EXPECT_LT(far.indices.size() * 3, ball->indices.size());
    EXPECT_NEAR(VolumeOf(ball->vertices, far.indices) / VolumeOf(ball->vertices, ball->indices), 1, 0.08f);
    // i / 3 * 3 is the first corner of the triangle that i belongs to, 6 for i = 7. Equal colours
    // at all three corners mean that no triangle smears red into blue.
    for (std::size_t i = 0; i < far.indices.size(); ++i)
        ASSERT_EQ(ball->vertices[far.indices[i]].color, ball->vertices[far.indices[i / 3 * 3]].color);
}

TEST_F(SceneryTest, StripesSurviveWhereTheShapeAloneNeedsNoTriangles) {
    const SharedMesh cane = Cylinder(0.5f, 8, Color::white).Striped(Color::red, 0.7f).ToMesh();
    const auto levels = DetailLevels(*cane);
    const auto& indices = levels[LevelWithin(levels, 0.1f)].indices;
    // Shape alone would allow side triangles as long as the cane, 8. Corners less than 1 apart in
    // height show that the stripes still divide it.
    for (std::size_t i = 0; i < indices.size(); ++i)
        ASSERT_LT(std::abs(cane->vertices[indices[i]].position.y - cane->vertices[indices[i / 3 * 3]].position.y), 1);
}

TEST_F(SceneryTest, MergingJoinsEqualMaterialsAndKeepsMirroredPartsRightSideOut) {
    const SharedMesh cube = RoundedBox({2, 2, 2}, Color::red, 0).ToMesh();
    std::vector<const MeshRenderer*> parts;
    for (const float side : {1, -1}) {
        SceneObject& part = SceneObject::Create("Cube", {10 + 3 * side, 0, 10});
        part.SetLocalScale({side, 1, 1});
        // Each part gets a material object of its own with equal values, so merging has to compare
        // the contents and not the pointers.
        parts.push_back(&part.Add<MeshRenderer>(cube, Share({.gloss = 1})));
    }
    const auto merged = MergeScenery(parts);

    ASSERT_EQ(merged.size(), 1u);
    // Two cubes of 8 make 16. Scaling by -1 turns the winding round, and a merge that left it so
    // would count the mirrored cube as -8 and end at 0.
    EXPECT_NEAR(VolumeOf(merged[0].vertices, merged[0].levels[0].indices), 16, 0.01f);
}

TEST_F(SceneryTest, TheLightVolumeMadeAFewLayersAtATimeIsTheWholeOne) {
    // A roof over part of the ground, and lamps that reach over many layers, one at the far edge.
    MergedMesh roof{.castsShadow = true, .levels = {{0, {0, 1, 2, 0, 2, 3}}}};
    for (const Vec3 corner : {Vec3{-20, 10, -20}, {-20, 10, 5}, {5, 10, 5}, {5, 10, -20}})
        roof.vertices.push_back({.position = corner});
    const Light& red = SceneObject::Create("Red", {-10, 2, -10}).Add<Light>(Color::red, 12);
    const Light& blue = SceneObject::Create("Blue", {18, 6, 19}).Add<Light>(Color::blue, 9, 2);
    const std::array<const Light*, 2> lamps{&red, &blue};
    const LightVolume volume = LightVolume::Bake({{-20, 0, -20}, {20, 12, 20}}, std::span(&roof, 1), lamps);
    const std::vector<LightVolume::Texel> whole = volume.Layers(0, volume.depth);
    // Layers follow one another along z, so the index of the first texel past the last layer is
    // the number of texels.
    ASSERT_EQ(whole.size(), volume.IndexOf(0, 0, volume.depth));

    const auto at = [&](Vec3 point) {
        const Vec3 cell = (point - volume.origin) / volume.cellSize;
        return whole[volume.IndexOf(static_cast<int>(cell.x), static_cast<int>(cell.y), static_cast<int>(cell.z))];
    };
    EXPECT_LT(at({-10, 1, -10})[3], at({15, 1, 15})[3]); // the roof shades
    EXPECT_GT(at({-10, 2, -10})[0], 100);
    EXPECT_EQ(at({-10, 2, -10})[2], 0);
    EXPECT_GT(at({18, 6, 19})[2], 100);

    for (const int layers : {1, 3, 8}) {
        std::vector<LightVolume::Texel> joined;
        for (int z = 0; z < volume.depth; z += layers) {
            // The last portion is cut short where the depth is no multiple of the portion, or it
            // would ask for layers past the end.
            const auto some = volume.Layers(z, std::min(layers, volume.depth - z));
            joined.insert(joined.end(), some.begin(), some.end());
        }
        EXPECT_EQ(joined, whole) << layers << " at a time";
    }
}

} // namespace
} // namespace tolvenar
