/*
 * Reads keys and the mouse each frame to drive the tools, chiefly a free camera.
 * ScreenshotHelper's OnFrame flips a flag and starts FlyFreely, which switches the match off,
 * steers until the flag clears and then switches it back on. Steering turns the view through the
 * FirstPersonLook on the same object, if there is one.
 */
#include "game/world/tools/DeveloperTools.h"

#include "engine/input/Input.h"
#include "engine/platform/Cursor.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/match/Singleton.h"

namespace tolvenar {
namespace {

// Opposite keys held together cancel out: 1 - 1 = 0.
float Axis(Key positive, Key negative) {
    return (Input::Held(positive) ? 1.f : 0.f) - (Input::Held(negative) ? 1.f : 0.f);
}

} // namespace

void FirstPersonLook::LookRotation(SceneObject& body, SceneObject& camera) {
    const Vec2 turn = Input::MouseDelta() * sensitivity;
    // Kept as a running total so that it can stop at straight up and straight down; turning
    // sideways has no such limit.
    pitch = Clamp(pitch - turn.y, -90, 90);
    body.Rotate({0, turn.x, 0});
    camera.SetLocalEuler({pitch, 0, 0});
}

void ScreenshotHelper::OnCreate() { mLook = object.Get<FirstPersonLook>(); }

void ScreenshotHelper::OnStart() {
    if (ClaimInstance(*this)) object.KeepAcrossScenes();
}

void ScreenshotHelper::OnFrame() {
    // Restarting sets the scale to 1, whatever it was before: 0.5 becomes 0, then 1.
    if (Input::Pressed(Key::O)) Time::scale = Time::scale != 0 ? 0 : 1;
    if (!Input::Pressed(Key::P)) return;
    // A second press just clears the flag; the running FlyFreely sees it and gives the view back.
    useCam = !useCam;
    if (useCam) Start(FlyFreely());
}

Routine ScreenshotHelper::FlyFreely() {
    const Ref<GameManager> match = GameManager::instance;
    cam->object.Get<ScreenEffects>()->profile = match ? match->GetMapEffectsProfile() : profilw;
    // The game's cameras, HUD and managers go while it flies.
    List<Ref<Camera>> others;
    // Listed once, before the switch, so that a camera which was already disabled is not turned on
    // afterwards.
    for (const Ref<Camera>& other : World::FindAll<Camera>())
        if (other != cam && other->IsEnabled()) others.Add(other);
    const auto takeOver = [&](bool on) {
        for (const Ref<Camera>& other : others)
            if (other && other->IsEnabled()) other->object.SetActive(!on);
        cam->object.SetActive(on);
        if (match) match->object.SetActive(!on);
        on ? Cursor::Lock() : Cursor::Unlock();
    };
    takeOver(true);
    while (useCam) {
        Steer();
        co_await EndOfFrame();
    }
    takeOver(false);
}

void ScreenshotHelper::Steer() {
    if (mLook) mLook->LookRotation(object, cam->object);
    // Not scaled by Time::Delta, so the camera still flies while O has stopped time.
    object.Translate(Vec3{Axis(Key::D, Key::A), Axis(Key::Q, Key::E), Axis(Key::W, Key::S)} * speed);
}

void ScreenshotTool::OnFrame() {
    if (Input::Pressed(Key::P))
        Renderer::SaveScreenshot(fmt::format("Screenshot_{}.png", Time::Now()), resolutionMultiplier);
}

void LoadTimeDebugger::OnCreate() {
    sceneLoads = Scenes::loaded.Connect([this](const std::string&) { loadTime->text = fmt::format("{:.2f}", timer); });
}

void testtris::OnStart() { Log::Info("{}", object.Get<MeshRenderer>()->mesh->indices.size()); }

} // namespace tolvenar
