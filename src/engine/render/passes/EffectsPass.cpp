/*
 * Turns the canvas into the final picture with triangles that cover the screen. `Canvas` has to be
 * called before `Apply`, which reads the colours and depths drawn there. Glow and occlusion are
 * optional: each is drawn small, blurred through its spare target and left on a texture unit of
 * its own for the composing shader. The scene unit is shared by the steps, so whoever draws binds
 * it anew.
 */
#include "engine/render/passes/EffectsPass.h"

#include "engine/render/gl/DrawState.h"
#include "engine/render/gl/Shader.h"

namespace tolvenar {
namespace {

enum Unit { SceneUnit, DepthUnit, GlowUnit, OcclusionUnit };

Vec2 TexelOf(const Texture& texture) { return {1.f / texture.Width(), 1.f / texture.Height()}; }

/// See distance.glsl.
void SetDepth(Shader& shader, const SceneView& view) {
    shader.Set("depth", DepthUnit);
    // Slope and offset of a line from depth to one over the distance: depth 0 gives 1 / nearClip
    // and depth 1 gives 1 / farClip. Planes at 0.5 and 100 give {-1.99, 2}.
    shader.Set("depthToNearness", Vec2{1 / view.farClip - 1 / view.nearClip, 1 / view.nearClip});
}

/// The inverse of the view's projection.
Mat4 ScreenToWorld(const SceneView& view) {
    const float near = 1 / view.nearClip, far = 1 / view.farClip;
    Mat4 unprojection = Mat4::FromAxes({view.Spread().x, 0, 0}, {0, view.Spread().y, 0}, {}, {0, 0, 1});
    // Makes w one over the distance, from 1 / nearClip at clip depth -1 to 1 / farClip at 1, so
    // that the divide by w stretches the ray to its true length.
    unprojection.cells[11] = (far - near) / 2;
    unprojection.cells[15] = (far + near) / 2;
    return Mat4::Of({view.position, view.rotation}) * unprojection;
}

} // namespace

const RenderTarget& EffectsPass::Canvas(const SceneView& view) {
    return RenderTarget::Sized(canvas, view.width, view.height, RenderTarget::Holds::ColorAndDepth);
}

void EffectsPass::Apply(const EffectsProfile& profile, const SceneView& view, const SceneView& before,
                        const RenderTarget* target) {
    DrawState{}.Apply();
    // Stays bound for both the occlusion and the composing shader.
    canvas->Depths().Bind(DepthUnit);
    std::string defines;
    if (profile.antiAliasing) defines += "ANTI_ALIASING ";
    if (profile.motionBlur) defines += "MOTION_BLUR ";
    if (profile.bloom) {
        defines += "BLOOM ";
        DrawGlow(view);
        glow.result->Colors().Bind(GlowUnit);
    }
    if (profile.ambientOcclusion) {
        defines += "OCCLUSION ";
        DrawOcclusion(view);
        occlusion.result->Colors().Bind(OcclusionUnit);
    }

    RenderTarget::Select(target, view.width, view.height);
    // Blurring leaves a spare picture on this unit, so the canvas is bound again after the glow
    // and occlusion are done.
    canvas->Colors().Bind(SceneUnit);
    Shader& shader = Shader::Use("screen", "compose", defines);
    SetDepth(shader, view);
    shader.Set("glow", GlowUnit);
    shader.Set("occlusion", OcclusionUnit);
    shader.Set("texel", TexelOf(canvas->Colors()));
    shader.Set("strength", Vec2{profile.bloomStrength * 3, profile.occlusionStrength});
    // Read from right to left: from this frame's clip space to the world, and from there to where
    // the last frame showed that point.
    shader.Set("toLastFrame", before.ViewProjection() * ScreenToWorld(view));
    DrawScreenTriangle();
}

void EffectsPass::DrawGlow(const SceneView& view) {
    constexpr int height = 180; // the same on every screen, so that the halo is too
    // A view of 1920 by 1080 gets a glow of 320 by 180.
    RenderTarget::Sized(glow.result, height * view.width / view.height, height).Select();
    canvas->Colors().Bind(SceneUnit);
    const Vec2 texel = TexelOf(glow.result->Colors());
    Shader::Use("screen", "glow", "").Set("texel", texel / 4);
    DrawScreenTriangle();
    glow.Blur(texel);
    glow.Blur(texel * 1.7f);
}

void EffectsPass::DrawOcclusion(const SceneView& view) {
    RenderTarget::Sized(occlusion.result, view.width / 2, view.height / 2).Select();
    Shader& shader = Shader::Use("screen", "occlusion", "");
    SetDepth(shader, view);
    // How many of the view's pixels a length of 1 covers at distance 1: a height of 1080 and a
    // spread of 0.5 give 1080.
    shader.Set("reach", static_cast<float>(view.height) / (2 * view.Spread().y));
    DrawScreenTriangle();
    occlusion.Blur(TexelOf(occlusion.result->Colors()) * 0.8f);
}

void EffectsPass::Soft::Blur(Vec2 stride) {
    // The spare follows the size of `result`, which must have been drawn by now.
    RenderTarget::Sized(spare, result->Colors().Width(), result->Colors().Height());
    Shader& shader = Shader::Use("screen", "blur", "");
    const auto pass = [&](const RenderTarget& from, const RenderTarget& to, Vec2 direction) {
        to.Select();
        from.Colors().Bind(SceneUnit);
        shader.Set("stride", stride * direction);
        DrawScreenTriangle();
    };
    // Across into the spare, then down and back, so the blurred picture ends up in `result` again.
    pass(*result, *spare, {1, 0});
    pass(*spare, *result, {0, 1});
}

} // namespace tolvenar
