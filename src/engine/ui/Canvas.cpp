/*
 * Keeps lists of the enabled canvases and works out the frame that fits the reference size into a
 * given number of pixels.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"

#include <algorithm>

namespace tolvenar {
namespace {

List<Ref<Canvas>> canvases;
List<Ref<WorldCanvas>> worldCanvases;

} // namespace

UiFrame Canvas::WindowFrame() { return FrameFor(Screen::Width(), Screen::Height()); }

UiFrame Canvas::FrameFor(int width, int height) {
    // At least one pixel, as a size of 0 would make the scale 0, and it is divided by below.
    const Vec2 pixels{std::max(width, 1), std::max(height, 1)};
    // The smaller ratio lets both axes fit: 1920 by 1200 gives min(1, 1.11) = 1 and a frame of
    // 1920 by 1200.
    const float scale = std::min(pixels.x / referenceSize.x, pixels.y / referenceSize.y);
    return {.size = pixels / scale, .axis = {scale, 0}};
}

List<Ref<Canvas>> Canvas::All() {
    auto sorted = canvases;
    // The serial settles ties between canvases of equal order.
    std::ranges::sort(sorted, {}, [](const Ref<Canvas>& canvas) { return std::pair(canvas->order, canvas.Serial()); });
    return sorted;
}

void Canvas::OnEnable() { canvases.Add(this); }

void Canvas::OnDisable() { canvases.Remove(this); }

const List<Ref<WorldCanvas>>& WorldCanvas::All() { return worldCanvases; }

void WorldCanvas::OnEnable() { worldCanvases.Add(this); }

void WorldCanvas::OnDisable() { worldCanvases.Remove(this); }

} // namespace tolvenar
