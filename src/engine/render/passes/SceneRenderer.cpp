/*
 * Gathers the components of a stage and draws them through the mesh cache, the shadow map, the
 * surface pass and the outline hulls. `Draw` bakes static scenery first, leaves out what is merged
 * or baked into it, and draws moving shadows before it selects the view's target, since they have
 * a target of their own. `DrawShadowsAhead` may do that last part earlier; a note of frame, camera
 * and layers tells `Draw` whether the result fits. The view's matrices, time and fog reach the
 * shaders through one uniform buffer.
 */
#include "engine/render/passes/SceneRenderer.h"

#include "engine/render/gl/DrawState.h"
#include "engine/render/passes/Patterns.h"

#include <epoxy/gl.h>

namespace tolvenar {
namespace {

/// Mirrors view.glsl.
struct ViewBlock {
    // Uploaded as raw bytes, so the order and size of the members must match the shader's block.
    Mat4 viewProjection;
    Color eye, fogColor, fogRange;
};

template <class T>
std::vector<const T*> LiveOn(LayerMask layers) {
    std::vector<const T*> found;
    for (const T* component : T::Live())
        if (layers == LayerMask::All() || layers.Has(component->object.GetLayer())) found.push_back(component);
    return found;
}

template <class T>
std::vector<T*> ShownIn(SceneObject& model) {
    std::vector<T*> found;
    WalkShown(model, [&](SceneObject& part) {
        for (const auto& component : part.GetAll<T>())
            if (component->IsEnabled()) found.push_back(component.Get());
    });
    return found;
}

// `DrawSky` and `SceneRenderer::Foresee` must ask with the same options for the one to profit from
// the other.
constexpr Texture::Options cloudTexture{.repeats = true};

/// Whether the sky reads the cloud tile, for its clouds or its aurora.
bool HasClouds(const Climate& climate) { return climate.clouds > 0 || climate.aurora.a > 0; }

void DrawSky(const SceneView& view) {
    const Climate& climate = view.climate;
    const std::string defines = fmt::format("{} {} {}", climate.stars > 0 ? "STARS" : "",
                                            climate.clouds > 0 ? "CLOUDS" : "", climate.aurora.a > 0 ? "AURORA" : "");
    if (HasClouds(climate)) Texture::Of(CloudTile(), cloudTexture).Bind();
    Shader& shader = Shader::Use("sky", defines);
    shader.Set("rays", view.Rays());
    shader.Set("settings", std::array{climate.zenith, climate.horizon, climate.cloudColor.WithAlpha(climate.clouds),
                                      climate.aurora, climate.sunColor.WithAlpha(climate.sunDisc),
                                      Packed(climate.toSun.Normalized(), climate.stars)});
    // The depth test keeps the sky off the pixels that opaque things have covered.
    DrawState{.depthTest = true}.Apply();
    DrawScreenTriangle();
}

} // namespace

// Moving shadows stay off here and in `OfModel`, so a caller that wants them sets the flag itself.
Stage Stage::OfScene(LayerMask layers) {
    return {StaticScenery::Live(), LiveOn<MeshRenderer>(layers), LiveOn<Light>(layers), LiveOn<BlobShadow>(layers),
            LiveOn<Outline>(layers)};
}

Stage Stage::OfModel(SceneObject& model) {
    return {ShownIn<StaticScenery>(model), ShownIn<const MeshRenderer>(model), ShownIn<const Light>(model)};
}

void SceneRenderer::Bake(std::span<StaticScenery* const> roots) {
    // Even with no roots the first call makes a `BakedScenery`, which `Draw` relies on when it
    // uses `scenery` unchecked.
    if (!scenery || !scenery->Shows(roots)) scenery.emplace(roots);
}

void SceneRenderer::Prepare(SceneObject& model) {
    std::vector<const MeshRenderer*> renderers;
    for (const auto& renderer : model.GetAllInChildren<MeshRenderer>(Search::All)) renderers.push_back(renderer.Get());
    meshes.UploadNew(renderers);
}

void SceneRenderer::Foresee(std::span<const MeshRenderer* const> renderers, const Climate& climate) {
    for (const MeshRenderer* renderer : renderers) SurfacePass::Foresee(*renderer->GetMaterial());
    meshes.Foresee(renderers);
    if (HasClouds(climate)) Texture::MakeAhead(CloudTile(), cloudTexture);
}

void SceneRenderer::Draw(const SceneView& view, Stage stage, const RenderTarget* target) {
    // Comes before the filters below, which ask what has been merged and baked.
    Bake(stage.scenery);
    scenery->FollowSun(view.climate.toSun);
    std::erase_if(stage.meshes, std::mem_fn(&MeshRenderer::IsMerged));
    std::erase_if(stage.lamps, std::mem_fn(&Light::IsBaked));
    std::vector<DrawItem> items = meshes.ItemsOf(stage.meshes);
    // The note is cleared whether it fits or not, so that shadows drawn ahead serve one `Draw` at
    // most. The initial frame of -1 stands for none.
    const bool drawnAhead = std::exchange(shadowsAhead, {}) == ShadowSight::Of(view);
    if (stage.movingShadows && !drawnAhead) DrawMovingShadows(view, items);
    // Added after the moving shadows are drawn, which keeps static scenery out of their map.
    scenery->AddItems(items, view.layers);

    RenderTarget::Select(target, view.width, view.height);
    // Clearing obeys the depth mask, so without depth writes the old depths would stay.
    DrawState{.depthWrite = true}.Apply();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    BindView(view);
    // The shadow map exists whenever the stage asks for it: it was made either just above or when
    // the shadows were drawn ahead.
    surfaces.Begin(
        view, items,
        {*scenery, stage.movingShadows ? &*movingShadows : nullptr, std::move(stage.lamps), std::move(stage.blobs)});
    surfaces.DrawOpaque();
    for (const Outline* outline : stage.outlines) DrawOutline(view, *outline);
    if (view.hasSky) DrawSky(view);
    surfaces.DrawTransparent();
}

void SceneRenderer::DrawShadowsAhead(const SceneView& view, Stage stage) {
    std::erase_if(stage.meshes, std::mem_fn(&MeshRenderer::IsMerged));
    // The items are a temporary that lives until the call returns, by which time the shadow map's
    // draw list is empty again.
    DrawMovingShadows(view, meshes.ItemsOf(stage.meshes));
    shadowsAhead = ShadowSight::Of(view);
}

SceneRenderer::ShadowSight SceneRenderer::ShadowSight::Of(const SceneView& view) {
    return {Time::Frame(), {view.position, view.rotation}, view.layers};
}

void SceneRenderer::BindView(const SceneView& view) {
    constexpr float thickestFog = 0.96f;
    const Climate& climate = view.climate;
    // The spare alpha of the eye carries the time. Fog range is the start and one over the length:
    // from 40 to 140 gives {40, 0.01}, and the minimum length of 1 prevents a division by zero.
    const ViewBlock block{view.ViewProjection(), Packed(view.position, Time::Now()),
                          climate.fogColor.WithAlpha(view.hasSky ? thickestFog : 0),
                          Color{climate.fogStart, 1 / std::max(climate.fogEnd - climate.fogStart, 1.f)}};
    // Also binds the buffer to the general uniform target, which is what the upload below writes
    // to.
    glBindBufferBase(GL_UNIFORM_BUFFER, Shader::View, viewBuffer.Name());
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void SceneRenderer::DrawMovingShadows(const SceneView& view, std::span<const DrawItem> items) {
    constexpr int resolution = 1024;
    constexpr Vec3 reach{55, 35, 55};
    // Every frame draws them again, and their softened edges hide a figure coarsened by a texel.
    constexpr float texelsAstray = 1;
    if (!movingShadows) movingShadows.emplace(resolution);
    // Puts the box's centre 44 units ahead, so more of it lies before the camera than behind:
    // looking along x, it reaches from 11 behind to 99 ahead.
    const Vec3 center = view.position + view.Forward() * (reach.x * 0.8f);
    movingShadows->Draw(items, {center - reach, center + reach}, view.climate.toSun, texelsAstray);
}

void SceneRenderer::DrawOutline(const SceneView& view, const Outline& outline) {
    constexpr float referenceHeight = 720;
    const std::vector<DrawItem> items = meshes.ItemsOf(ShownIn<const MeshRenderer>(outline.object));
    // The hulls keep pointers into `items`, so they are drawn before this function returns.
    for (const DrawItem& item : items)
        if (item.material->blend == Blend::Opaque) hulls.Add(item, view.PixelSize(item.DistanceFrom(view.position)));
    Shader& shader = Shader::Use("outline");
    // The width counts pixels of a picture 720 high, so lines keep their share of the picture at
    // any resolution. A width of 2 with a spread of 0.36 gives 0.002 per unit of distance.
    shader.Set("width", outline.width * 2 * view.Spread().y / referenceHeight);
    shader.Set("ink", outline.color.WithAlpha(DrawState::markingGlow ? 0.5f : 1));
    // With front faces culled the hull doesn't hide the model and shows only as a rim round it.
    DrawState{.depthTest = true, .depthWrite = true, .cull = DrawState::Cull::Front}.Apply();
    hulls.Draw();
}

} // namespace tolvenar
