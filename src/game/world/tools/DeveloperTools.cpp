#include "game/world/tools/DeveloperTools.h"

#include "engine/input/Input.h"
#include "engine/platform/Cursor.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/match/Singleton.h"

namespace tolvenar {
namespace {

constexpr float degreesPerPixel = 0.15f;

float Axis(Key positive, Key negative) {
    return (Input::Held(positive) ? 1.f : 0.f) - (Input::Held(negative) ? 1.f : 0.f);
}

} // namespace

void ScreenshotHelper::OnStart() {
    if (ClaimInstance(*this)) object.KeepAcrossScenes();
}

void ScreenshotHelper::OnFrame() {
    if (Input::Pressed(Key::O)) Time::scale = Time::scale != 0 ? 0 : 1;
    if (!Input::Pressed(Key::P)) return;
    useCam = !useCam;
    if (useCam) Start(FlyFreely());
}

Routine ScreenshotHelper::FlyFreely() {
    const Ref<GameManager> match = GameManager::instance;
    cam->object.Get<ScreenEffects>()->profile = match ? match->GetMapEffectsProfile() : profilw;
    const auto takeOver = [&](bool on) {
        cam->object.SetActive(on); // the camera that was enabled last fills the screen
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
    const Vec2 turn = Input::MouseDelta() * degreesPerPixel;
    pitch = Clamp(pitch - turn.y, -90, 90);
    object.Rotate({0, turn.x, 0});
    cam->object.SetLocalEuler({pitch, 0, 0});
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
