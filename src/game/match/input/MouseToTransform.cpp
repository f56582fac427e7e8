/*
 * Moves the object under the pointer through the camera each frame, then overrides its local
 * depth.
 */
#include "game/match/input/MouseToTransform.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace tolvenar {

void MouseToTransform::OnFrame() {
    constexpr float viewDepth = 0.6f, localDepth = -500;
    if (!cam) return;
    const Vec2 pointer = Input::MousePosition();
    object.SetPosition(cam->ScreenToWorldPoint({pointer.x, pointer.y, viewDepth}));
    object.SetLocalPosition(object.LocalPosition().WithZ(localDepth));
    // Tested after the move, so the main camera takes over from the next frame.
    if (!cam->object.IsActiveInScene()) cam = Camera::Main();
}

} // namespace tolvenar
