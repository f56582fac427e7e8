#pragma once

#include "engine/ui/UiHandler.h"

namespace tolvenar {

/// Runs `event` on each live handler of the object, if that still exists.
void SendToHandlers(const Ref<SceneObject>& object, const std::function<void(UiHandler&)>& event);

/// The mouse or one finger on its way over the UI.
class Pointer {
public:
    /// `under` is the topmost handler's object at the position.
    void MoveTo(Vec2 position, const Ref<SceneObject>& under);
    void Press();
    void Release();
    void Scroll(float notches) const;

private:
    void Drag();

    PointerEvent now;
    Vec2 pressedAt;
    Ref<SceneObject> hovered, pressed;
};

} // namespace tolvenar
