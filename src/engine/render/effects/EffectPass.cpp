/*
 * Runs the awake effects: Advance steps them and drops those that are done, and Draw, called
 * through the renderer's world pass, batches those on the camera's layers and draws them. The
 * constructor publishes the list that EffectRenderer::Wake adds to, and the destructor withdraws
 * it.
 */
#include "engine/render/effects/EffectPass.h"

#include "engine/render/Renderer.h"
#include "engine/render/SceneView.h"
#include "engine/render/gl/DrawState.h"
#include "engine/render/gl/Shader.h"

namespace tolvenar {
namespace {

// Repeating is needed because a ribbon's u can run past 1.
Texture UploadAtlas() {
    const Pixels pixels = EffectAtlas::Paint();
    return {pixels.width, pixels.height, pixels.rgba.data(), {.repeats = true, .mipmaps = true}};
}

} // namespace

EffectPass::Resources::Resources() : atlas(UploadAtlas()) {}

EffectPass::EffectPass() : drawing(Renderer::worldPass.Connect([this](const SceneView& view) { Draw(view); })) {
    EffectRenderer::awakeEffects = &effects;
}

EffectPass::~EffectPass() { EffectRenderer::awakeEffects = nullptr; }

void EffectPass::Advance() {
    for (const auto& effect : effects)
        if (effect) effect->awake = effect->Advance();
    // The awake flag is already false for an effect dropped here, so its next Wake adds it again.
    effects.RemoveIf([](const auto& effect) { return !effect || !effect->awake; });
}

void EffectPass::Draw(const SceneView& view) {
    batch.Begin(view);
    for (const auto& effect : effects)
        if (effect && view.layers.Has(effect->object.GetLayer())) effect->Draw(batch);
    const auto& vertices = batch.Sorted();
    if (vertices.empty()) return;

    if (!resources) resources.emplace();
    Shader::Use("effect");
    resources->atlas.Bind();
    // Depth is tested but not written, so the scene hides effects while overlapping quads still
    // blend.
    DrawState{.blend = Blend::Premultiplied, .depthTest = true}.Apply();
    resources->stream.DrawQuads(vertices);
}

} // namespace tolvenar
