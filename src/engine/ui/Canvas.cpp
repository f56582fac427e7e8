#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"

#include <algorithm>

namespace tolvenar {
namespace {

List<Ref<Canvas>> canvases;
List<Ref<WorldCanvas>> worldCanvases;

} // namespace

UiFrame Canvas::WindowFrame() {
    const Vec2 pixels{std::max(Screen::Width(), 1), std::max(Screen::Height(), 1)};
    const float scale = std::min(pixels.x / referenceSize.x, pixels.y / referenceSize.y);
    return {.size = pixels / scale, .axis = {scale, 0}};
}

List<Ref<Canvas>> Canvas::All() {
    auto sorted = canvases;
    std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    return sorted;
}

void Canvas::OnEnable() { canvases.Add(this); }

void Canvas::OnDisable() { canvases.Remove(this); }

const List<Ref<WorldCanvas>>& WorldCanvas::All() { return worldCanvases; }

void WorldCanvas::OnEnable() { worldCanvases.Add(this); }

void WorldCanvas::OnDisable() { worldCanvases.Remove(this); }

} // namespace tolvenar
