#pragma once

#include "engine/core/Signal.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexStream.h"
#include "engine/ui/Painter.h"

namespace tolvenar {

struct Mat4;
struct SceneView;

/// Draws the window's canvases over each frame, and world canvases and floating texts into each camera's view.
class UiPass {
public:
    UiPass();

    /// Has a picture of the interface made on another core, for a frame soon to come that shows it.
    static void MakeAhead(const Picture& picture);

private:
    void DrawOverlay(int width, int height);
    void DrawWorld(const SceneView& view);
    void Draw(const Painter& painter, const Mat4& projection, bool depthTest);
    void UploadGlyphs();

    Painter overlay;
    VertexStream stream{3, 2, 4, 4, 4, 4};
    std::optional<Texture> glyphs; // the rows of the sheet in use, or more
    int glyphVersion = 0;
    Subscription overlayPass, worldPass;
};

} // namespace tolvenar
