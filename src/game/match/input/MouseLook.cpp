#include "game/match/input/MouseLook.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Cursor.h"
#include "engine/render/Camera.h"
#include "game/Layers.h"
#include "game/characters/BendChest.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/MenuManager.h"
#include "game/match/input/InputManager.h"

namespace tolvenar {
namespace {

// Shares of the remaining way, per second.
constexpr float turnRate = 20, pullInRate = 12, returnRate = 14;

constexpr float wallRayLength = 9;
constexpr float wallClearance = 0.5f;
constexpr float sideClearance = 1.5f;   // for a Bixel's camera, from walls on every side
constexpr float crawlPitch = -20;       // degrees
constexpr float crawlBlendTime = 0.25f; // seconds

} // namespace

Vec3 AwayFromWalls(Vec3 spot, float clearance, LayerMask layers) {
    Vec3 kept = spot;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z) {
                const Vec3 way(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
                if (way == Vec3{}) continue;
                // Each wall met is a plane to keep clear of, so that a wall that many rays meet pushes once.
                if (const auto wall = Physics::Raycast(spot, way, clearance, layers, Triggers::Ignore))
                    kept += wall.normal * std::max(0.f, clearance - Dot(kept - wall.point, wall.normal));
            }
    return kept;
}

void MouseLook::OnStart() {
    m_CharacterTargetRot = character->Rotation();
    m_CameraPointTargetRot = cameraPoint->LocalRotation();
    if (!cam) cam = cameraPoint->Child(0).Get<Camera>();
    if (!isSanta) camStartPosition = object.Get<Bixel>()->thirdCamSpot;
}

void MouseLook::OnFrame() {
    if (!stopCharacterRot) LookRotation();
}

void MouseLook::LookRotation() {
    const Controls& input = *InputManager::instance->myInput;
    m_CharacterTargetRot = (m_CharacterTargetRot * Quat::Yaw(input.yRot)).Normalized();
    m_CameraPointTargetRot = Pitched(m_CameraPointTargetRot, -input.xRot);

    const float share = Time::Delta() * turnRate;
    character->SetRotation(Lerp(character->Rotation(), m_CharacterTargetRot, share));
    cameraPoint->SetLocalRotation(Lerp(cameraPoint->LocalRotation(), m_CameraPointTargetRot, share));

    if (!isSanta && !stopCamMove) KeepCameraOutOfWalls();
    UpdateCursorLock();
}

void MouseLook::Face(Quat heading) {
    m_CharacterTargetRot = heading;
    m_CameraPointTargetRot = {};
    character->SetRotation(heading);
    cameraPoint->SetLocalRotation({});
}

// The turn is limited before it is applied, so that even a wild flick cannot wrap round to the other limit.
Quat MouseLook::Pitched(Quat rotation, float degrees) const {
    if (clampVerticalRotation) {
        const float pitch = DeltaAngle(0, 2 * Degrees(std::atan2(rotation.x, rotation.w)));
        degrees = Clamp(pitch + degrees, MinimumX, MaximumX) - pitch;
    }
    return (rotation * Quat::AngleAxis(degrees, Vec3::right)).Normalized();
}

void MouseLook::KeepCameraOutOfWalls() {
    SceneObject& view = cam->object;
    const Vec3 origin = cameraPoint->Position() + Vec3::down;
    const float reach = std::max(wallRayLength, -camStartPosition.z); // a rider's camera is further back
    if (const auto wall = Physics::Raycast(origin, -view.Forward(), reach, layers::cameraWalls)) {
        const Vec3 clear = wall.point + Vec3::up + cameraPoint->Forward() * wallClearance;
        view.SetPosition(Lerp(view.Position(), clear, Time::Delta() * pullInRate));
    } else {
        view.SetLocalPosition(Lerp(view.LocalPosition(), camStartPosition, Time::Delta() * returnRate));
    }
    // Never behind or inside what stands between it and the character, such as a roof or branches over him. The line
    // starts at his middle, as under the lowest firs his head, where the camera turns, is among the branches already.
    const float clearance = sideClearance * reach / wallRayLength;
    Vec3 spot = view.Position();
    if (const auto wall = Physics::Linecast(character->Position(), spot, layers::cameraWalls, Triggers::Ignore))
        spot = wall.point + wall.normal * clearance;
    view.SetPosition(AwayFromWalls(spot, clearance, layers::cameraWalls));
}

void MouseLook::OnAfterFrame() {
    if (chestBone) BendChest(*chestBone, *cameraPoint, isRudolph);
    if (isRudolph) cam->object.SetRotation(cameraPoint->Rotation());
}

void MouseLook::SetCursorLock(bool value) {
    lockCursor = value;
    if (!lockCursor) Cursor::Unlock();
}

void MouseLook::UpdateCursorLock() {
    if (!lockCursor) return;
    if (Input::Released(Key::Escape))
        m_cursorIsLocked = false;
    else if (Input::Released(MouseButton::Left))
        m_cursorIsLocked = true;

    if (!m_cursorIsLocked)
        Cursor::Unlock();
    else if (!MenuManager::instance->paused)
        Cursor::Lock();
}

Routine MouseLook::SetCrawling() {
    if (prevXMax != 0) {
        MinimumX = prevXMin;
        MaximumX = prevXMax;
    }
    prevXMin = MinimumX;
    prevXMax = MaximumX;
    co_await BlendLimits(crawlPitch, crawlPitch);
}

Routine MouseLook::StopCrawling() {
    if (prevXMax == 0) co_return; // never crawled: there are no limits to go back to
    MinimumX = MaximumX = crawlPitch;
    co_await BlendLimits(prevXMin, prevXMax);
}

Routine MouseLook::BlendLimits(float minimum, float maximum) {
    co_await Over(crawlBlendTime, [=, this](float share) {
        MinimumX = Lerp(MinimumX, minimum, share);
        MaximumX = Lerp(MaximumX, maximum, share);
    });
}

} // namespace tolvenar
