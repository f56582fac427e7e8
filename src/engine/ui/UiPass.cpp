/*
 * Turns canvases and floating texts into batches of triangles and draws them. The overlay and
 * world signals lead to DrawOverlay and DrawWorld, which set a painter's `plane`, the mapping from
 * interface pixels to clip or world space, fill the painter and hand it to Draw. Draw first brings
 * the glyph texture up to date with the atlas, then draws the batches in their stored order,
 * without sorting them.
 */
#include "engine/ui/UiPass.h"

#include "engine/render/Renderer.h"
#include "engine/render/SceneView.h"
#include "engine/render/gl/DrawState.h"
#include "engine/render/gl/Shader.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace tolvenar {
namespace {

// MakeAhead and Draw share these options, so a picture made ahead is made the way Draw asks for
// it.
constexpr Texture::Options pictureTexture{.mipmaps = true, .interface = true};

/// How many pixels one world unit covers at a point; 0 behind the camera.
float PixelsPerUnit(const SceneView& view, Vec3 point) {
    // Depth runs along the view direction, not straight to the point. With a height of 1080, a
    // spread of 0.5 and a depth of 10, one unit covers 1080 / (2 * 0.5 * 10) = 108 pixels.
    const float depth = Dot(point - view.position, view.Forward());
    return depth > view.nearClip ? static_cast<float>(view.height) / (2 * view.Spread().y * depth) : 0;
}

void PaintCanvas(Painter& painter, const SceneView& view, WorldCanvas& canvas) {
    const Pose& pose = canvas.object.WorldPose();
    const float pixels = PixelsPerUnit(view, pose.position);
    // Pixels per interface unit, capped so that the canvas' height takes up at most `mostOfView`
    // of the view, however near the camera comes.
    const float scale = std::min(canvas.unit * std::abs(pose.scale.y) * pixels,
                                 canvas.mostOfView * static_cast<float>(view.height) / canvas.size.y);
    // Must precede the divisions by `pixels` below, which is 0 for a canvas behind the camera.
    if (scale <= 0) return;
    const Quat facing = canvas.faceCamera ? view.rotation : pose.rotation;
    painter.plane = {pose.position, facing * Vec3::right / pixels, facing * Vec3::up / pixels};
    const UiFrame frame{.size = canvas.size, .origin = canvas.size * (-scale / 2), .axis = {scale, 0}};
    WalkUi(canvas.object, {.frame = frame},
           [&](SceneObject& object, const UiNode& node) { painter.Paint(object, node); });
}

void PaintCanvases(Painter& painter, const SceneView& view) {
    std::vector<std::pair<float, WorldCanvas*>> seen;
    for (const auto& canvas : WorldCanvas::All()) {
        const Pose& pose = canvas->object.WorldPose();
        const float away = Distance(pose.position, view.position);
        const float radius = 2 * canvas->size.Length() * canvas->unit * std::abs(pose.scale.y); // texts overhang
        if (away < canvas->range && view.layers.Has(canvas->object.GetLayer()) && view.Sees(pose.position, radius))
            seen.emplace_back(away, canvas.Get());
    }
    // Farthest first, since blending needs whatever lies behind to be drawn already.
    std::ranges::sort(seen, std::greater());
    for (const auto& [away, canvas] : seen) PaintCanvas(painter, view, *canvas);
}

/// It keeps its size on screen, so that a hit far away reads as well as one nearby.
void PaintFloating(Painter& painter, const SceneView& view, const FloatingText& floating) {
    constexpr float unitsPerSize = 11, risePerSpeed = 3, swayPerSpeed = 45, popTime = 0.15f, fadeFrom = 0.65f;
    const Vec3 start = floating.position + floating.direction * floating.verticalPositionOffset;
    const float pixels = PixelsPerUnit(view, start), t = (Time::Now() - floating.shownAt) / FloatingText::lifetime;
    if (pixels <= 0) return;
    const float scale = Canvas::FrameFor(view.width, view.height).axis.x;
    const float rise =
        floating.speed * risePerSpeed * floating.verticalFactorScale * t * (1 - floating.verticalAcceleration * t);
    const float sway = std::sin(floating.speed) * swayPerSpeed * (1 + t); // parts the numbers of a burst
    const float pop = Lerp(1.6f, 1, t / popTime);
    painter.plane = {start, view.Right() / pixels, view.Up() / pixels};
    // The pop shrinks from 1.6 to 1 over the first 15% of the lifetime. Alpha falls from 1 at t =
    // 0.65 to 0 at t = 1, so it is 0.5 at 0.825.
    painter.SetNode({.frame = {.origin = Vec2{sway, rise} * scale, .axis = {scale * pop, 0}},
                     .tint = Color::white.WithAlpha(InverseLerp(1, fadeFrom, t))});
    const float fontSize = floating.size * unitsPerSize;
    TextLayout layout;
    layout.Set(floating.text,
               {.font = Font::Title,
                .fontSize = fontSize,
                .shrinkToFit = false,
                .outline = fontSize / 9,
                .outlineColor = Lerp(floating.color, Color::black, 0.8f)},
               {});
    layout.Paint(painter, Lerp(floating.color, Color::white, 0.6f), floating.color);
}

} // namespace

void UiPass::MakeAhead(const Picture& picture) { Texture::MakeAhead(picture, pictureTexture); }

// Both callbacks hold `this`, so the pass must stay at one address while subscribed. The
// subscriptions are declared last and so destroyed first, before the stream and glyphs that the
// callbacks use.
UiPass::UiPass()
    : overlayPass(Renderer::overlayPass.Connect([this](int width, int height) { DrawOverlay(width, height); })),
      worldPass(Renderer::worldPass.Connect([this](const SceneView& view) { DrawWorld(view); })) {}

void UiPass::DrawOverlay(int width, int height) {
    overlay.Clear();
    // Maps pixels straight to clip space: at a width of 1920, pixel 960 lands at -1 + 960 * 2 /
    // 1920 = 0, the middle.
    overlay.plane = {{-1, -1, 0}, {2.f / static_cast<float>(width), 0, 0}, {0, 2.f / static_cast<float>(height), 0}};
    overlay.PaintCanvases(width, height);
    Draw(overlay, {}, false);
}

void UiPass::DrawWorld(const SceneView& view) {
    Painter painter;
    PaintCanvases(painter, view);
    Draw(painter, view.ViewProjection(), true);
    // Floating texts need a draw of their own, without the depth test, so that the scene cannot
    // hide them.
    painter.Clear();
    for (const FloatingText& floating : FloatingText::Showing()) PaintFloating(painter, view, floating);
    Draw(painter, view.ViewProjection(), false);
}

void UiPass::Draw(const Painter& painter, const Mat4& projection, bool depthTest) {
    if (painter.batches.empty()) return;
    if (const int version = GlyphAtlas::Get().Version(); !glyphs || std::exchange(glyphVersion, version) != version)
        UploadGlyphs();

    for (const Painter::Batch& batch : painter.batches) {
        (batch.picture ? Texture::Of(batch.picture, pictureTexture) : *glyphs).Bind();
        DrawState{.blend = Blend::Premultiplied, .depthTest = depthTest}.Apply();
        Shader& shader = Shader::Use("ui", batch.picture ? "PICTURE" : "");
        shader.Set("projection", projection);
        // Makes up for a texture shorter than the full sheet: a side of 2048 and a height of 256
        // give 8.
        if (!batch.picture) shader.Set("sheetStretch", static_cast<float>(GlyphAtlas::side) / glyphs->Height());
        stream.DrawTriangles(std::span(painter.vertices).subspan(batch.first, batch.count));
    }
}

// A sheet seldom fills more than a few hundred rows, so the texture holds those in use and doubles when they outgrow
// it, where the whole sheet would take 4 MiB.
void UiPass::UploadGlyphs() {
    constexpr int fewestRows = 256;
    const GlyphAtlas& atlas = GlyphAtlas::Get();
    const int rows = atlas.RowsInUse();
    // Needing 300 rows turns 256 into 512. A new texture starts without content, so the update
    // below sends all rows in use, not just fresh ones.
    if (!glyphs || glyphs->Height() < rows) {
        int height = glyphs ? glyphs->Height() : fewestRows;
        while (height < rows) height *= 2;
        glyphs.emplace(GlyphAtlas::side, std::min(height, GlyphAtlas::side), nullptr,
                       Texture::Options{.format = Texture::Format::Red});
    }
    glyphs->Update(0, 0, GlyphAtlas::side, rows, atlas.Texels().data());
}

} // namespace tolvenar
