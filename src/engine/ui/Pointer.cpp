/*
 * Turns the position and presses of one pointer into handler events. MoveTo comes first, since
 * Press and Release act on the object it last found. A press on something that takes no drags can
 * pass to the scroll list around it once the pointer has moved far enough.
 */
#include "engine/ui/Pointer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollList.h"

#include <algorithm>

namespace tolvenar {
namespace {

constexpr float dragThreshold = 20; // UI units
constexpr float notchLength = 100;  // UI units

} // namespace

void SendToHandlers(const Ref<SceneObject>& object, const std::function<void(UiHandler&)>& event) {
    if (!object) return;
    for (const auto& handler : object->GetAll<UiHandler>())
        if (handler && handler->IsLive()) handler->Guarded("a UI event", [&] { event(*handler); });
}

void Pointer::MoveTo(Vec2 position, const Ref<SceneObject>& under) {
    // The braces are evaluated before the assignment, so the delta still uses the old position.
    now = {position, position - now.position};
    if (under != hovered) {
        SendToHandlers(std::exchange(hovered, under), &UiHandler::OnPointerExit);
        SendToHandlers(hovered, &UiHandler::OnPointerEnter);
    }
    if (pressed && now.delta != Vec2{}) Drag();
}

void Pointer::Drag() {
    if (!std::ranges::any_of(pressed->GetAll<UiHandler>(), [](const auto& handler) { return handler->TakesDrags(); })) {
        const auto list = pressed->GetInParents<ScrollList>();
        // The threshold is scaled to pixels: at 1.5 pixels per unit the pointer must travel 30.
        if (!list || (now.position - pressedAt).Length() < dragThreshold * Canvas::WindowFrame().axis.x) return;
        // The control gets its release here without a click. From now on the list is the pressed
        // object, so letting go over the control does not click it either.
        SendToHandlers(std::exchange(pressed, list->object), [this](UiHandler& handler) { handler.OnPointerUp(now); });
    }
    SendToHandlers(pressed, [this](UiHandler& handler) { handler.OnDrag(now); });
}

void Pointer::Press() {
    pressed = hovered;
    pressedAt = now.position;
    SendToHandlers(pressed, [this](UiHandler& handler) { handler.OnPointerDown(now); });
}

void Pointer::Release() {
    const Ref<SceneObject> released = std::exchange(pressed, nullptr);
    SendToHandlers(released, [this](UiHandler& handler) { handler.OnPointerUp(now); });
    if (released == hovered) SendToHandlers(released, &UiHandler::OnPointerClick);
}

void Pointer::Scroll(float notches) const {
    if (const auto list = hovered ? hovered->GetInParents<ScrollList>() : nullptr)
        list->ScrollTo(list->Offset() - notches * notchLength);
}

} // namespace tolvenar
