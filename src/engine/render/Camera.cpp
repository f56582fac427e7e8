/*
 * Chooses the camera that shows, and converts between world and screen points. The conversions
 * share `FocalLength` and the screen's centre, so they must change together; a ray is the line
 * from the camera through a screen point at depth 1.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"

namespace tolvenar {
namespace {

Vec2 ScreenCenter() { return Screen::Size() / 2; }

} // namespace

Ref<Camera> Camera::Main() { return Topmost(true); }

Ref<Camera> Camera::Showing() { return Topmost(false); }

Ref<Camera> Camera::Topmost(bool onlyMain) {
    Camera* top = nullptr;
    for (Camera* camera : Live()) {
        if (camera->footage || (onlyMain && !camera->isMain)) continue;
        // Pairs compare `depth` first and `turn` only on a tie: (1, 2) beats (0, 9), and (0, 9)
        // beats (0, 2).
        if (!top || std::pair(camera->depth, camera->turn) > std::pair(top->depth, top->turn)) top = camera;
    }
    return top;
}

void Camera::OnEnable() {
    Enlisted::OnEnable();
    turn = ++lastTurn;
}

// On a screen 720 high, 60 degrees give 360 / tan(30°), about 624 pixels.
float Camera::FocalLength() const { return ScreenCenter().y / std::tan(Radians(fieldOfView) / 2); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    constexpr float leastDepth = 1e-4f;
    const Vec3 local = object.Rotation().Inverse() * (world - object.Position());
    // Depths nearer to zero than 1e-4 are widened to it with their sign kept, which bounds the
    // zoom close to the camera's plane.
    const float zoom = FocalLength() / (Sign(local.z) * std::max(std::abs(local.z), leastDepth));
    const Vec2 screen = ScreenCenter() + Vec2{local.x, local.y} * zoom;
    return {screen.x, screen.y, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 across = (Vec2{screen.x, screen.y} - ScreenCenter()) * (screen.z / FocalLength());
    return object.Position() + object.Rotation() * Vec3{across.x, across.y, screen.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return {object.Position(), Direction(object.Position(), ScreenToWorldPoint({screen.x, screen.y, 1}))};
}

Picture Camera::Film(int width, int height) {
    // Holding footage is what makes `Topmost` pass this camera over.
    footage = Picture([=] { return Pixels::Blank(width, height); });
    return footage;
}

Quat CameraNoise::Shake() const {
    // Two waves of unrelated speeds on each axis never seem to repeat.
    const auto sway = [this](float slow, float fast) {
        return 0.7f * std::sin(phase * slow) + 0.4f * std::sin(phase * fast);
    };
    return Quat::Euler(Vec3{sway(23.1f, 51.7f), sway(19.3f, 43.9f), 0.5f * sway(14.9f, 37.1f)} * amplitudeGain);
}

} // namespace tolvenar
