/*
 * Draws small scenes in an offscreen window of 320 by 180 pixels and judges the renderer by the
 * pixels it gives back. The fixture owns the engine, a floor, a sun and a camera; a test adds
 * objects, captures a picture, and compares it with an earlier one or looks up the colour at a
 * projected point. Pictures are drawn on request, except while a scene loads as in the game, when
 * stepping the engine draws too. The switches for shadows and for drawing each frame outlive a
 * test, so the fixture puts them back.
 */
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Photograph.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/StaticScenery.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/shapes/Shapes.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldLabels.h"
#include "support/EngineTest.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace tolvenar {
namespace {

// There is no bounds check, so x and y must lie inside the picture. Row 0 is the top one.
Color PixelAt(const Pixels& pixels, int x, int y) {
    const std::uint8_t* bytes = &pixels.rgba[4 * (y * pixels.width + x)];
    return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
}

// Compares the red bytes alone and forgives a difference of 12: 100 against 112 counts as the
// same, 100 against 113 does not. Both pictures must have the same size, since only the first
// one's is used.
int PixelsThatDiffer(const Pixels& a, const Pixels& b) {
    int count = 0;
    for (int i = 0; i < a.width * a.height; ++i) count += std::abs(a.rgba[4 * i] - b.rgba[4 * i]) > 12;
    return count;
}

/// An image in the middle of the screen, as large as its rectangle.
std::pair<UiRect&, Image&> FramedImage() {
    SceneObject& frame = SceneObject::Create("Canvas").Add<Canvas>().object.AddChild("Frame");
    return {frame.Add<UiRect>(place::Sized({})), frame.Add<Image>()};
}

// The limit on green turns away white, grey and yellow. Blue is not looked at.
bool IsRed(Color color) { return color.r > 0.4f && color.g < 0.3f; }

MeshRenderer& Put(SceneObject& parent, const Shape& shape, Vec3 at) {
    return parent.AddChild("Part", at).Add<MeshRenderer>(shape.ToMesh());
}

/// Looks down at a grey floor, with the sun low on the left.
class DrawingTest : public testing::Test {
protected:
    static constexpr int width = 320, height = 180;

    DrawingTest() {
        // The members below are already built when this body runs, so the engine is there. From
        // here on a frame is drawn only when a test asks for it, which keeps draw counts and baked
        // scenery predictable.
        Engine::drawsEachFrame = false;
        // Two units high and centred at -1, so the floor's surface is at height 0.
        Put(scenery, RoundedBox({200, 2, 200}, Color::gray, 0), {0, -1, 0});
        scenery.Add<StaticScenery>();
        stage.Add<Atmosphere>(Climate{.toSun{-1, 1, 0}});
        camera.object.LookAt({});
    }
    ~DrawingTest() override { Engine::drawsEachFrame = Renderer::shadows = true; }
    // An error in the log fails a test even when its pixels are right.
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), errorsBefore); }

    static Pixels Capture() { return Renderer::Current()->Capture(width, height); }
    /// Builds a scene a step a frame while frames are drawn, so that the renderer looks ahead at what it will show.
    bool LoadsAsTheGameDoes(List<SceneStep> steps) {
        Scenes::Register("Foreseen", std::move(steps));
        Engine::drawsEachFrame = true;
        Scenes::Load("Foreseen");
        // The bound of four frames turns a load that never ends into a false result instead of a
        // hang.
        for (int frame = 0; frame < 4 && Scenes::IsLoading(); ++frame) engine.Step(0.01f);
        Engine::drawsEachFrame = false;
        return !Scenes::IsLoading();
    }
    // Draws a new frame at each call, so it shows changes made since the last one. Screen points
    // count y from the bottom and picture rows from the top: y 0 is row 179. The point must be in
    // view, as the pixel is read unchecked.
    Color SeenAt(Vec3 world) const {
        const Vec3 screen = camera.WorldToScreenPoint(world);
        return PixelAt(Capture(), static_cast<int>(screen.x), height - 1 - static_cast<int>(screen.y));
    }

    // The order of these members matters. The errors are counted before the engine starts, so
    // those of its start count against the test, and the engine must exist before objects are
    // created.
    int errorsBefore = Log::ErrorCount();
    Engine engine{{.window = WindowOptions{.width = width, .height = height, .offscreen = true}}};
    SceneObject& scenery = SceneObject::Create("Scenery");
    SceneObject& stage = SceneObject::Create("Stage");
    Camera& camera = SceneObject::Create("Camera", {0, 22, -22}).Add<Camera>();
};

TEST_F(DrawingTest, ShowsAMeshWhereTheCameraSaysUnlessItIsHidden) {
    constexpr Vec3 place{12, 4, 5};
    MeshRenderer& ball = Put(stage, Ball(2, Color::red), place);
    EXPECT_TRUE(IsRed(SeenAt(place)));

    ball.object.SetLayer(Layer{3});
    camera.cullingMask = ~LayerMask(Layer{3});
    EXPECT_FALSE(IsRed(SeenAt(place)));
}

TEST_F(DrawingTest, CopiesShareACallAndWhatIsBehindCostsNone) {
    // Shadows are off so that drawing them adds no calls to the count.
    Renderer::shadows = false;
    Capture();
    Capture(); // the first also baked the scenery
    const int callsBefore = Renderer::statistics.drawCalls;
    for (int i = 0; i < 20; ++i) {
        // The twenty boxes share shape and colour and so fit in one call. The balls all differ in
        // size and would need calls of their own, but they are behind the camera, which leaves one
        // call more than before.
        Put(stage, RoundedBox(Vec3::one, Color::red, 0), {i * 0.1f, 1, 0});
        Put(stage, Ball(1 + i, Color::red), {0, 60, -90});
    }
    Capture();
    EXPECT_EQ(Renderer::statistics.drawCalls, callsBefore + 1);
}

TEST_F(DrawingTest, MergedSceneryCastsShadowsAndStillFollowsChanges) {
    // The sun shines from (-1, 1, 0), so a ball 10 up and 10 to the left drops its shadow on the
    // origin. The floor at x = 15 stays lit and serves as the measure.
    constexpr Vec3 place{-10, 10, 0};
    MeshRenderer& ball = Put(scenery, Ball(3, Color::red), place);
    Renderer::shadows = false;
    EXPECT_TRUE(IsRed(SeenAt(place)));
    EXPECT_TRUE(ball.IsMerged());
    // Live shadows are off, so this one can only come from the baked scenery.
    EXPECT_LT(SeenAt({}).r, SeenAt({15, 0, 0}).r - 0.1f);

    ball.SetEnabled(false);
    EXPECT_FALSE(IsRed(SeenAt(place)));
    // Hiding a merged ball must take its shadow away as well as its own pixels.
    EXPECT_NEAR(SeenAt({}).r, SeenAt({15, 0, 0}).r, 0.03f);
    ball.SetEnabled(true);
    EXPECT_TRUE(IsRed(SeenAt(place)));
}

TEST_F(DrawingTest, EveryFeatureChangesThePicture) {
    SceneObject& ball = Put(stage, Ball(4, Color::red), {0, 3, 0}).object;
    Put(stage, Ball(2, Color::yellow).Glowing(), {-12, 6, 0});
    // The component and the test share this profile, so a switch set here takes effect at the next
    // capture.
    EffectsProfile& effects = *camera.object.Add<ScreenEffects>(std::make_shared<EffectsProfile>()).profile;
    Renderer::shadows = false;
    const std::pair<const char*, std::function<void()>> features[] = {
        {"blob", [&] { ball.Add<BlobShadow>(6); }},
        {"shadows", [] { Renderer::shadows = true; }},
        {"lamp", [&] { stage.AddChild("Lamp", {15, 3, 0}).Add<Light>(Color::red, 9); }},
        {"outline", [&] { ball.Add<Outline>().width = 8; }},
        {"anti-aliasing", [&] { effects.antiAliasing = true; }},
        {"bloom", [&] { effects.bloom = true; }},
        {"occlusion", [&] { effects.ambientOcclusion = true; }},
    };
    // The features add up: each is compared with a picture that already has those before it, so
    // their order is part of the test.
    for (const auto& [name, switchOn] : features) {
        const Pixels before = Capture();
        switchOn();
        EXPECT_GT(PixelsThatDiffer(before, Capture()), 25) << name;
    }

    // Blur needs movement from one frame to the next, so a new frame begins and the camera turns.
    // Both pictures are taken from the turned view, which leaves the blur as their only
    // difference.
    engine.Step(0.01f);
    camera.object.Rotate({0, 5, 0});
    const Pixels sharp = Capture();
    effects.motionBlur = true;
    EXPECT_GT(PixelsThatDiffer(sharp, Capture()), 25);
}

TEST_F(DrawingTest, MovingShadowsDrawnAheadOfAFrameAreThoseOfItsViewAndTime) {
    MeshRenderer& ball = Put(stage, Ball(3, Color::red), {-6, 6, 0});
    // The camera looks straight ahead of where it stands, so moving it sideways does not change
    // its tilt.
    const auto place = [&](float x, Vec3 eye) {
        ball.object.SetPosition({x, 6, 0});
        camera.object.SetPosition(eye);
        camera.object.LookAt({eye.x, 0, 0});
    };
    const auto frame = [&](float x, Vec3 eye) {
        engine.Step(0.01f);
        place(x, eye);
        return Capture();
    };
    // Far enough aside that the shadows for the first view do not reach what the second sees.
    constexpr Vec3 eye{0, 22, -22}, aside{-89, 22, -22};
    // The pictures to compare with, drawn without any work ahead.
    const Pixels left = frame(-6, eye), right = frame(6, eye), farLeft = frame(-95, aside);
    // The ball's place must change far more than the 5 pixels forgiven below, or an outdated
    // shadow could pass unnoticed.
    ASSERT_GT(PixelsThatDiffer(left, right), 100);

    engine.Step(0.01f);
    place(-6, eye);
    // Nothing moves between this and the capture, so the shadows drawn ahead fit the frame.
    Renderer::Current()->DrawAhead(width, height);
    EXPECT_LT(PixelsThatDiffer(left, Capture()), 5);
    // Drawn ahead for the ball on the left, which has moved on by the next frame.
    engine.Step(0.01f);
    place(-6, eye);
    Renderer::Current()->DrawAhead(width, height);
    EXPECT_LT(PixelsThatDiffer(right, frame(6, eye)), 5);
    // Drawn ahead for the camera where it was before it moved in the same frame.
    engine.Step(0.01f);
    place(-95, eye);
    Renderer::Current()->DrawAhead(width, height);
    place(-95, aside);
    EXPECT_LT(PixelsThatDiffer(farLeft, Capture()), 5);
}

TEST_F(DrawingTest, ABlobDarkensTheFloorOutToItsSpreadAndALampLightsItOutToItsRange) {
    // The spread is 4 * 1.3 = 5.2, so the blob is measured at 2.6 inside and 5.98 outside. The
    // lamp reaches 9 and is measured at 4.5 and 9.9.
    constexpr float radius = 4, spread = radius * 1.3f, range = 9;
    Renderer::shadows = false;
    const auto along = [](float x) { return Vec3{x, 0, 0}; };
    // The bare floor is measured before the blob is added. Light varies across the floor, so each
    // point is compared with itself.
    const Color near = SeenAt(along(-spread / 2)), beyond = SeenAt(along(-spread * 1.15f));
    SceneObject& spots = stage.AddChild("Spots", {0, 0.5f, 0});
    spots.Add<BlobShadow>(radius);
    EXPECT_LT(SeenAt(along(-spread / 2)).g, near.g - 0.15f);
    EXPECT_NEAR(SeenAt(along(-spread * 1.15f)).g, beyond.g, 0.01f);

    // The blob goes before the lamp's bare measurements are taken, or its shade would count in
    // them.
    spots.Get<BlobShadow>()->SetEnabled(false);
    const Color lampNear = SeenAt(along(range / 2)), lampBeyond = SeenAt(along(range * 1.1f));
    spots.Add<Light>(Color::red, range);
    EXPECT_GT(SeenAt(along(range / 2)).r, lampNear.r + 0.05f);
    EXPECT_NEAR(SeenAt(along(range * 1.1f)).r, lampBeyond.r, 0.01f);
}

TEST_F(DrawingTest, EffectsThatAddNothingPutThePictureOnScreenAsDrawn) {
    Put(stage, Ball(4, Color::red), {0, 3, 0});
    Put(stage, RoundedBox({1, 6, 9}, Color::yellow, 0).Glowing(), {-12, 3, 0});
    const Pixels plain = Capture();
    // With bloom on at strength 0 the picture still takes the way through the effects, and the
    // glowing box gives the bloom something to work on. Any difference would come from that way
    // itself.
    auto profile = std::make_shared<EffectsProfile>(EffectsProfile{.bloom = true, .bloomStrength = 0});
    camera.object.Add<ScreenEffects>(profile);
    EXPECT_EQ(PixelsThatDiffer(plain, Capture()), 0);
}

TEST_F(DrawingTest, TextsShowTheSameOnceTheGlyphSheetHasOutgrownItsTexture) {
    SceneObject& canvas = SceneObject::Create("Canvas").Add<Canvas>().object;
    AddText(canvas, "Tolvenar", place::Fill());
    const Pixels before = Capture();
    GlyphAtlas& atlas = GlyphAtlas::Get();
    // These are 400 characters, from U+00C0 to U+024F, enough to push the sheet past the 512 rows
    // asserted below. Without that growth the comparison would prove nothing.
    for (char32_t character = U'\u00c0'; character < U'\u0250'; ++character) atlas.Find(Font::Body, character);
    ASSERT_GT(atlas.RowsInUse(), 512);
    EXPECT_EQ(PixelsThatDiffer(before, Capture()), 0);
}

TEST_F(DrawingTest, APhotographOrFootageShowsUprightInTheInterface) {
    // Red above the middle and blue below it, so a picture turned upside down swaps the colours.
    const Template pin("Pin",
                       [](SceneObject& object) { Put(object, Ball(2, Color::blue).Banded(Color::red, 0, 2), {}); });
    const Pixels portrait = PhotographNow(pin.Prototype(), {.width = 32, .height = 32});
    // The corner misses the ball and must be transparent, while the middle of the fourth row hits
    // it and must be opaque.
    EXPECT_EQ(PixelAt(portrait, 0, 0).a, 0);
    EXPECT_EQ(PixelAt(portrait, 16, 3).a, 1);

    // High above the floor, so that the filming camera has the ball in front of it without the
    // scenery.
    pin.Create({0, 100, 0});
    Camera& filming = SceneObject::Create("Filming", {0, 100, -5}).Add<Camera>();
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    SceneObject& frame = canvas.AddChild("Frame");
    frame.Add<UiRect>().size = {600, 600};
    Image& image = frame.Add<Image>();
    for (const Picture& picture : {Photograph(pin, {.pitch = 0}), filming.Film(64, 64)}) {
        image.picture = picture;
        const Pixels screen = Capture();
        EXPECT_TRUE(IsRed(PixelAt(screen, width / 2, height / 2 - 25)));
        EXPECT_GT(PixelAt(screen, width / 2, height / 2 + 25).b, PixelAt(screen, width / 2, height / 2 + 25).g + 0.2f);
    }
}

TEST_F(DrawingTest, APictureOnScreenMakesItsPixelsOnceAndAgainWhenTheyAreWanted) {
    int made = 0;
    const Picture picture([&made] {
        ++made;
        return Pixels{2, 1, {255, 0, 0, 255, 255, 0, 0, 255}};
    });
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    SceneObject& frame = canvas.AddChild("Frame");
    frame.Add<UiRect>().size = {600, 600};
    Image& image = frame.Add<Image>();
    // Fitting inside needs the picture's proportions as well as its texels, so both are asked for.
    image.fit = Image::Fit::Inside;
    image.picture = picture;

    for (int frames = 0; frames < 3; ++frames) EXPECT_TRUE(IsRed(PixelAt(Capture(), width / 2, height / 2)));
    EXPECT_EQ(made, 1); // its size and its texture came from one making
    // The image was given a copy, yet this one knows the size without a new making, so copies
    // share what was made.
    EXPECT_EQ(picture.Size(), std::pair(2, 1));
    EXPECT_EQ(made, 1);
    // The renderer holds the texture, so the picture kept no pixels of its own.
    EXPECT_EQ(picture.GetPixels().rgba[0], 255);
    EXPECT_EQ(made, 2);
}

TEST_F(DrawingTest, OnlyTheInterfacePicturesThatTheLastFrameShowedKeepTheirTextures) {
    std::array<int, 2> made{};
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    std::array<SceneObject*, 2> frames{};
    for (int i = 0; i < 2; ++i) {
        frames[i] = &canvas.AddChild("Frame");
        frames[i]->Add<UiRect>().size = {600, 600};
        frames[i]->Add<Image>().picture = Picture([&made, i] {
            ++made[i];
            return Pixels{1, 1, {255, 0, 0, 255}};
        });
    }
    Capture();
    frames[1]->SetActive(false);
    // What counts as shown is decided by the last frame drawn, so the second picture must be
    // missing from a capture before the textures are let go.
    Capture();
    Texture::LetUnshownPicturesGo();
    frames[0]->SetActive(false);
    frames[1]->SetActive(true);
    EXPECT_TRUE(IsRed(PixelAt(Capture(), width / 2, height / 2)));
    frames[0]->SetActive(true);
    Capture();
    // The first capture made both once. The second picture lost its texture while hidden and was
    // made again; the first was hidden only after the letting go, so its texture was still there.
    EXPECT_EQ(made, (std::array{1, 2}));
}

TEST_F(DrawingTest, AScenesPicturesAreMadeOnAnotherCoreWhileItIsBuiltAndShowAsMade) {
    const std::thread::id game = std::this_thread::get_id();
    std::atomic<int> made = 0;
    std::atomic<bool> elsewhere = false, behind = false;
    // On Linux each thread has a niceness of its own, which is read by the thread's id. A higher
    // number means a lower priority.
    const auto niceness = [] { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); };
    constexpr int lowest = 19;
    // If the game already runs at 19, no thread could be above it. Capped at 18, the check still
    // passes for a worker at 19.
    const int gameNiceness = std::min(niceness(), lowest - 1);
    const Picture picture([&] {
        ++made;
        elsewhere = std::this_thread::get_id() != game;
        behind = niceness() > gameNiceness;
        return Pixels{1, 1, {255, 0, 0, 255}};
    });
    constexpr Vec3 pictured{-8, 3, 0}, plain{8, 3, 0};
    // Filled while the scene is built; the points below are projected with this camera, not the
    // fixture's.
    Ref<Camera> eye;
    const SceneStep build = [&](Scene& scene) {
        eye = scene.Add("Eye", {0, 22, -22}).Add<Camera>();
        eye->object.LookAt({});
        scene.Add("Sky").Add<Atmosphere>(Climate{.toSun{-1, 1, 0}});
        scene.Add("Pictured", pictured).Add<MeshRenderer>(Ball(3, Color::white).ToMesh(), Share({.picture = picture}));
        scene.Add("Plain", plain).Add<MeshRenderer>(Ball(5, Color::blue).Detail(2).ToMesh());
    };
    // The empty second step keeps the scene loading for a step after its objects are in place.
    ASSERT_TRUE(LoadsAsTheGameDoes({build, [](Scene&) {}}));

    const Pixels seen = Capture();
    const auto at = [&](Vec3 world) {
        const Vec3 screen = eye->WorldToScreenPoint(world);
        return PixelAt(seen, static_cast<int>(screen.x), height - 1 - static_cast<int>(screen.y));
    };
    EXPECT_TRUE(IsRed(at(pictured)));
    EXPECT_GT(at(plain).b, at(plain).r + 0.2f);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(elsewhere);
    EXPECT_TRUE(behind) << "behind the frames in the queue for a core";
}

TEST_F(DrawingTest, MeshesMadeWhileTheirSceneIsBuiltShowAsThoseMadeWhenFirstShown) {
    // Each step's meshes are made together, so a mix-up among them would put one's triangles in another's place. Shapes
    // share their meshes, so each build takes copies, which the renderer has not seen.
    const auto put = [](Scene& scene, const char* name, Vec3 at, const Shape& shape) {
        scene.Add(name, at).Add<MeshRenderer>(std::make_shared<const Mesh>(*shape.ToMesh()));
    };
    Ref<Camera> eye;
    const List<SceneStep> steps = {[&](Scene& scene) {
                                       eye = scene.Add("Eye", {0, 22, -22}).Add<Camera>();
                                       eye->object.LookAt({});
                                       scene.Add("Sky").Add<Atmosphere>(Climate{.toSun{-1, 1, 0}});
                                       put(scene, "Ball", {-8, 3, 0}, Ball(3, Color::red));
                                       put(scene, "Box", {0, 2, 4}, RoundedBox({4, 4, 2}, Color::blue));
                                   },
                                   [&](Scene& scene) {
                                       put(scene, "Cone", {8, 0, 0}, Cone(3, 7, Color::green));
                                       put(scene, "Far", {30, 5, 160}, Ball(6, Color::yellow).Detail(3));
                                       put(scene, "Floor", {0, -1, 0}, RoundedBox({60, 2, 60}, Color::gray, 0));
                                   }};
    ASSERT_TRUE(LoadsAsTheGameDoes(steps));
    const Pixels foreseen = Capture();

    // The same steps run again with fresh mesh copies. No frames are drawn during this load, so
    // the meshes are made when the capture first shows them.
    Scenes::Register("Unforeseen", steps);
    Scenes::LoadNow("Unforeseen");
    const Pixels unforeseen = Capture();
    EXPECT_EQ(PixelsThatDiffer(foreseen, unforeseen), 0);
    // Two empty pictures would also be equal, so the cone must be seen in one of them.
    const Vec3 cone = eye->WorldToScreenPoint({8, 3, 0});
    EXPECT_GT(PixelAt(unforeseen, static_cast<int>(cone.x), height - 1 - static_cast<int>(cone.y)).g, 0.3f);
}

TEST_F(DrawingTest, APictureShownFarSmallerThanItselfShowsTheAverageOfItsPixels) {
    auto [rect, image] = FramedImage();
    // 256 halves evenly down to 1, while 255 and 97 leave a column or row over that the smaller
    // levels must not drop or count twice.
    for (const auto [columns, rows] : {std::pair(256, 256), {255, 97}}) {
        // Red and blue columns by turns, which every level of its mipmaps must blend into purple.
        image.picture = Picture([columns, rows] {
            Pixels pixels = Pixels::Blank(columns, rows);
            // The column decides the colour, not the running index. With 255 columns index 255
            // starts the second row as column 0 and is red; by its own parity it would be blue and
            // the stripes would become a checkerboard.
            for (int i = 0; i < columns * rows; ++i)
                std::ranges::copy(i % columns % 2 ? std::array<std::uint8_t, 4>{0, 0, 255, 255}
                                                  : std::array<std::uint8_t, 4>{255, 0, 0, 255},
                                  &pixels.rgba[4 * i]);
            return pixels;
        });
        for (const float side : {300.f, 60.f, 12.f}) {
            rect.size = {side, side};
            const Color seen = PixelAt(Capture(), width / 2, height / 2);
            // Half red and half blue average to 0.5 each. A level that picked single columns would
            // show 1 or 0 instead.
            EXPECT_NEAR(seen.r, 0.5f, 0.1f) << columns << " x " << rows << " at " << side;
            EXPECT_NEAR(seen.b, 0.5f, 0.1f) << columns << " x " << rows << " at " << side;
        }
    }
}

TEST_F(DrawingTest, APictureMadeAheadShowsAsOneMadeWhenFirstShown) {
    auto [rect, image] = FramedImage();
    const std::thread::id game = std::this_thread::get_id();
    std::atomic<bool> elsewhere = false;
    // Odd sides, and colours and alpha that run across and down it, show any slip in the levels or the alpha.
    const auto recipe = [&] {
        elsewhere = std::this_thread::get_id() != game;
        constexpr int columns = 255, rows = 97;
        Pixels pixels = Pixels::Blank(columns, rows);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) {
                const auto across = static_cast<std::uint8_t>(x * 255 / columns);
                const auto down = static_cast<std::uint8_t>(y * 255 / rows);
                // Alpha starts at 64 in the top row. In the last row down is 96 * 255 / 97 = 252,
                // which gives 64 + 189 = 253, so it stays within a byte.
                const std::array<std::uint8_t, 4> texel{across, down, static_cast<std::uint8_t>(255 - across),
                                                        static_cast<std::uint8_t>(64 + down * 3 / 4)};
                std::ranges::copy(texel, &pixels.rgba[4 * (y * columns + x)]);
            }
        return pixels;
    };
    constexpr std::array sides{300.f, 60.f, 12.f};
    std::array<std::vector<Pixels>, 2> seen;
    for (const bool ahead : {false, true}) {
        // A new picture each round, since the first round's would already have its texture and the
        // recipe would not run again.
        image.picture = Picture(recipe);
        if (ahead) UiPass::MakeAhead(image.picture);
        for (const float side : sides) {
            rect.size = {side, side};
            seen[ahead].push_back(Capture());
        }
        // The first round must run the recipe on this thread and the second on another, or both
        // rounds would test the same path.
        EXPECT_EQ(elsewhere, ahead);
        // Shown a fifth of its width, it is drawn from its smaller levels, which must still run green downwards.
        const float upper = PixelAt(seen[ahead][0], width / 2, height / 2 - 5).g;
        const float lower = PixelAt(seen[ahead][0], width / 2, height / 2 + 5).g;
        EXPECT_GT(lower - upper, 0.15f) << (ahead ? "made ahead" : "made when shown");
    }
    // Compared byte for byte and with no tolerance, unlike the other picture comparisons here.
    for (std::size_t i = 0; i < sides.size(); ++i) EXPECT_TRUE(seen[0][i].rgba == seen[1][i].rgba) << "at " << sides[i];
}

/// The heaps that the allocator keeps, as it reports them.
int HeapCount() {
    char* report = nullptr;
    std::size_t length = 0;
    // The stream sets report and length when it is closed, so they are read only after that. The
    // buffer is then the caller's to free.
    FILE* stream = open_memstream(&report, &length);
    malloc_info(0, stream);
    std::fclose(stream);
    const std::string text(report, length);
    std::free(report);
    int count = 0;
    for (std::size_t at = text.find("<heap nr="); at != std::string::npos; at = text.find("<heap nr=", at + 1)) ++count;
    return count;
}

TEST_F(DrawingTest, TheRasteriserAndOtherThreadsShareOneHeap) {
    // In a process of its own, as the game is: tests run before it in this one may have made heaps on other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto drawAndCount = [] {
        Capture();
        std::thread([] {
            // Volatile keeps the compiler from dropping an allocation that nothing uses. The
            // allocation matters because the allocator may give a new thread a heap of its own.
            void* volatile block = std::malloc(1 << 20);
            std::free(block);
        }).join();
        const int heaps = HeapCount();
        std::fprintf(stderr, "%d heaps\n", heaps);
        // Ends the child at once, without destructors or exit handlers, so the exit code tells
        // only the number of heaps.
        std::_Exit(heaps == 1 ? 0 : 1);
    };
    EXPECT_EXIT(drawAndCount(), testing::ExitedWithCode(0), "");
}

TEST_F(DrawingTest, ALabelGrowsAsItComesNearButNeverFillsTheView) {
    Renderer::shadows = false;
    camera.object.LookAt(camera.object.Position() + Vec3::forward); // over the floor
    const auto rowsOfRed = [this](float away) {
        SceneObject& holder = SceneObject::Create("Holder", camera.object.Position() + camera.object.Forward() * away);
        AddWorldBar(holder, {}, 11, Color::red);
        const Pixels pixels = Capture();
        // Removed at once, so the next measurement does not count this bar as well.
        holder.DestroyNow();
        int rows = 0;
        for (int y = 0; y < height; ++y) {
            bool red = false;
            for (int x = 0; x < width && !red; ++x) red = IsRed(PixelAt(pixels, x, y));
            rows += red;
        }
        return rows;
    };
    const int far = rowsOfRed(120), middle = rowsOfRed(40), near = rowsOfRed(2);
    EXPECT_GT(far, 0);
    EXPECT_GT(middle, far);
    // The bar may have reached its largest size at 40 already, so equal is allowed here.
    EXPECT_GE(near, middle);
    // 0.06 * 180 is 10.8, cut to 10, and one more row is allowed for rounding: 11 at most.
    EXPECT_LE(near, static_cast<int>(0.06f * height) + 1);
}

} // namespace
} // namespace tolvenar
