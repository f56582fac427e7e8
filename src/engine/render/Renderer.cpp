/*
 * Turns scenes into frames, captures and screenshots. Renderer's own methods mostly check their
 * input and hand over to Passes, which owns the drawing passes and what must last from one frame
 * to the next. DrawAll draws footage cameras into their textures first, then the shown camera,
 * then the overlay. Every camera goes through DrawWorld, which emits worldPass only after the
 * meshes are drawn. An optional DrawAhead comes before DrawAll, and the two share one set of
 * statistics.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/DrawState.h"
#include "engine/render/passes/EffectsPass.h"
#include "engine/render/passes/SceneRenderer.h"
#include "engine/scene/Scenes.h"

#include <epoxy/gl.h>
#include <malloc.h>

namespace tolvenar {
namespace {

/// Null when none is on.
const EffectsProfile* EffectsOf(const Camera& camera) {
    const auto effects = camera.object.Get<ScreenEffects>();
    if (!effects || !effects->IsEnabled() || !effects->profile) return nullptr;
    const EffectsProfile& on = *effects->profile;
    // A profile that only has strengths set counts as none, so DrawCamera can then draw straight
    // into its target without a canvas.
    return on.antiAliasing || on.bloom || on.motionBlur || on.ambientOcclusion ? &on : nullptr;
}

// A failure ends only the drawing at hand: it is logged and the game goes on. Capture does without
// this, so its exceptions reach the caller.
void Guarded(const std::function<void()>& draw) {
    try {
        draw();
    } catch (const std::exception& failure) {
        Log::Error("Drawing failed: {}", failure.what());
    }
}

} // namespace

struct Renderer::Passes {
    /// A camera's view in some frame.
    struct Sighting {
        Ref<const Camera> camera;
        std::int64_t frame = 0;
        SceneView view;
    };

    SceneRenderer scene;
    EffectsPass effects;
    std::optional<RenderTarget> film;
    // `previous` is from an earlier frame than `latest`, however often one frame is drawn.
    Sighting latest, previous;
    static constexpr int menusFadedAfter = 10; // frames
    bool wasLoading = false;
    bool countsAhead = false; // the frame's statistics began with what was drawn ahead
    // Starts at the limit, so nothing is counted until loading first begins or ends.
    int framesSinceChange = menusFadedAfter;

    void DrawAll(const RenderTarget* target, int width, int height) {
        // Keeps the counts that DrawAhead began for this frame; without a DrawAhead they start
        // from zero here.
        if (!std::exchange(countsAhead, false)) statistics = {};
        for (const Camera* camera : Camera::Live())
            if (camera->Footage()) DrawFootage(*camera);
        // The loading screen hides the old scene, and drawing that would only prolong the wait.
        if (const auto camera = Camera::Showing(); camera && !Scenes::IsLoading()) {
            DrawCamera(*camera, target, width, height);
        } else {
            RenderTarget::Select(target, width, height);
            glClearColor(0.07f, 0.09f, 0.2f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        overlayPass.Emit(width, height);
        // The loading screen shows few pictures, and once it has faded the menus' wait unseen until the match is over.
        if (const bool loading = Scenes::IsLoading(); std::exchange(wasLoading, loading) != loading)
            framesSinceChange = 0;
        Texture::FrameDrawn();
        // The frame that sees the change already counts as the first. Pictures are thus let go in
        // the second frame of loading, or in the tenth after it has ended; past ten the counter
        // rests.
        if (framesSinceChange < menusFadedAfter && ++framesSinceChange == (wasLoading ? 2 : menusFadedAfter))
            Texture::LetUnshownPicturesGo();
    }

    void DrawAhead(int width, int height) {
        const auto camera = Camera::Showing();
        if (!shadows || !camera || Scenes::IsLoading()) return;
        const SceneView view = SceneView::Of(*camera, width, height);
        statistics = {};
        // Tells the next DrawAll not to wipe the counts that the shadows are about to add.
        countsAhead = true;
        scene.DrawShadowsAhead(view, Stage::OfScene(view.layers));
    }

    void DrawWorld(const SceneView& view, const RenderTarget* target) {
        Stage stage = Stage::OfScene(view.layers);
        stage.movingShadows = shadows;
        scene.Draw(view, std::move(stage), target);
        worldPass.Emit(view);
    }

    void DrawCamera(const Camera& camera, const RenderTarget* target, int width, int height) {
        const SceneView view = SceneView::Of(camera, width, height);
        // A second drawing in the same frame, such as a capture, must not push out the older view.
        // If frame 7 is drawn and then captured, `previous` still holds frame 6.
        if (latest.frame != Time::Frame()) previous = latest;
        latest = {camera, Time::Frame(), view};

        const EffectsProfile* profile = EffectsOf(camera);
        if (!profile) return DrawWorld(view, target);
        DrawState::markingGlow = profile->bloom;
        DrawWorld(view, &effects.Canvas(view));
        DrawState::markingGlow = false;
        // After a change of camera or a skipped frame the old view says nothing about movement, so
        // the current view stands in as its own predecessor.
        const bool continues = previous.camera == latest.camera && previous.frame + 1 == latest.frame;
        effects.Apply(*profile, view, continues ? previous.view : view, target);
    }

    /// Drawn at twice its size, which smooths its edges.
    void DrawFootage(const Camera& camera) {
        Texture& texture = Texture::Of(camera.Footage());
        const SceneView view = SceneView::Of(camera, texture.Width() * 2, texture.Height() * 2);
        // All footage cameras share `film`, so each must copy its result out before the next one
        // draws.
        DrawWorld(view, &RenderTarget::Sized(film, view.width, view.height, RenderTarget::Holds::ColorAndDepth));
        film->CopyTo(texture);
    }
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) { current = this; }

Renderer::~Renderer() {
    // Released by hand, because members are otherwise destroyed only after this body, and so after
    // MakeAllStale.
    passes.reset();
    GpuObject::MakeAllStale();
    current = nullptr;
}

void Renderer::Prepare(const Scene& scene) {
    std::vector<StaticScenery*> scenery;
    for (const auto& root : scene.Roots())
        if (root->IsActive()) std::ranges::copy(Stage::OfModel(*root).scenery, std::back_inserter(scenery));
    // The scenery of all active roots goes into a single bake.
    passes->scene.Bake(scenery);
    malloc_trim(0); // what the old scene and the bake have left
}

void Renderer::Prepare(SceneObject& model) { passes->scene.Prepare(model); }

void Renderer::Foresee(const Scene& scene) {
    std::vector<const MeshRenderer*> renderers;
    for (const auto& root : scene.Roots())
        if (root->IsActive()) std::ranges::copy(Stage::OfModel(*root).meshes, std::back_inserter(renderers));
    passes->scene.Foresee(renderers, Atmosphere::Current());
}

void Renderer::DrawAhead(int width, int height) {
    if (width > 0 && height > 0) Guarded([&] { passes->DrawAhead(width, height); });
}

void Renderer::DrawFrame(int width, int height) {
    // An empty size must go no further, since SceneView::Spread divides by the height.
    if (width <= 0 || height <= 0) return;
    Guarded([&] { passes->DrawAll(nullptr, width, height); });
    glFlush(); // the rasteriser's threads finish the frame while the next is simulated, before it is shown
}

Pixels Renderer::Capture(int width, int height) {
    const RenderTarget target(width, height, RenderTarget::Holds::ColorAndDepth);
    // Runs a whole frame, so it also replaces the statistics and emits overlayPass with the
    // capture's size.
    passes->DrawAll(&target, width, height);
    Pixels pixels = target.Read();
    // Blending leaves all sorts of alpha behind; the picture has to be opaque.
    for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 255;
    return pixels;
}

void Renderer::Finish() { glFinish(); }

bool Renderer::IsAccelerated() {
    if (!current) return false;
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Goes by parts of the driver's name, with case; a name that matches none of these counts as a
    // graphics card.
    for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
        if (name.find(software) != name.npos) return false;
    return true;
}

bool Renderer::SaveScreenshot(const std::string& path, int multiplier) {
    if (current) {
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        // Keeps the longer side within the largest texture. With a limit of 4096 and a screen of
        // 1920 by 1080, a multiplier of 4 becomes 4096 / 1920 = 2. It never falls below 1.
        multiplier = std::max(std::min(multiplier, largest / std::max(Screen::Width(), Screen::Height())), 1);
        if (current->Capture(Screen::Width() * multiplier, Screen::Height() * multiplier).SavePng(path)) return true;
    }
    Log::Warning("Could not save the screenshot {}", path);
    return false;
}

} // namespace tolvenar
