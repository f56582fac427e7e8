/*
 * Brings the engine's layers up in order of dependence and runs the game one frame at a time. A
 * step advances the clocks, takes in input and network data, pays off the physics debt in fixed
 * steps, then runs frame code, animation, sound and drawing. Clocks and signals are static, so the
 * code they serve needs no reference to the engine. Pictures run one step behind: a step presents
 * the frame that an earlier one drew.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavWorld.h"
#include "engine/physics/simulation/PhysicsWorld.h"
#include "engine/platform/Machine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/EffectPass.h"
#include "engine/render/shapes/ShapeMeshes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPass.h"

#include <algorithm>
#include <future>

namespace tolvenar {
namespace {

/// A longer frame slows the game down instead of burying it in physics steps.
constexpr float longestFrame = 0.25f; // seconds

} // namespace

/// Each layer may rely on those above it in this list.
struct Engine::Layers {
    explicit Layers(const EngineOptions& options) : options(options) {}

    // Comes first because initialisers further down read it; members are built in this order and
    // destroyed in reverse.
    EngineOptions options;

    DrawingHeap heap{options.window.has_value()};
    // The machine and its devices. The sound device opens on another core while the window opens, which takes longer.
    std::future<std::unique_ptr<Mixer>> openingMixer =
        std::async(std::launch::async, [sound = options.sound] { return std::make_unique<Mixer>(sound); });
    Machine machine{options.window};

    // Simulation
    physics::PhysicsWorld physics;

    // Picture and sound
    std::unique_ptr<Renderer> renderer = options.window ? std::make_unique<Renderer>() : nullptr;
    std::unique_ptr<EffectPass> effects = options.window ? std::make_unique<EffectPass>() : nullptr;
    // Reads the renderer through `this`, so it is declared after it and destroyed before it.
    Subscription baking = Scenes::built.Connect([this](Scene& scene) {
        if (renderer && drawsEachFrame) renderer->Prepare(scene);
    });
    Subscription foreseeing = Scenes::stepped.Connect([this](Scene& scene) {
        if (renderer && drawsEachFrame) renderer->Foresee(scene);
    });
    Subscription tidying = Scenes::loaded.Connect([](const std::string&) { ReleaseUnusedShapeMeshes(); });
    // Waits here until the sound device is open; an exception thrown while opening it comes out at
    // this point.
    std::unique_ptr<Mixer> mixer = openingMixer.get();

    // Interface
    EventSystem events;
    std::unique_ptr<UiPass> uiPass = options.window ? std::make_unique<UiPass>() : nullptr;
};

// The clocks and the random stream are static and outlive an engine, so a new one resets them. The
// layers are built before that and must not read them while being constructed.
Engine::Engine(const EngineOptions& options) : layers(std::make_unique<Layers>(options)) {
    Random::stream = Rng(options.seed);
    Time::scale = 1;
    Time::physicsStep = 0.02f;
    Time::now = Time::unscaledNow = Time::physicsDebt = 0;
    Time::delta = Time::unscaledDelta = 0;
}

// Scene objects go first, while the layers they may use still stand: `layers` is only destroyed
// after this body.
Engine::~Engine() {
    Scenes::Clear();
    World::Clear();
    stopped.Emit();
}

void Engine::Step(float seconds) {
    AdvanceTime(seconds);
    Window::PumpEvents();
    Input::BeginFrame();
    layers->events.Step();

    // Network data comes in before starts, physics and frame code, which can then act on it in
    // this same frame; `sending` waits until `OnAfterFrame` has run.
    receiving.Emit();
    World::RunStarts();
    RunPhysics();
    NavWorld::Step(Time::delta);

    World::Run(Step::EarlyFrame, &Component::OnFrame, "OnFrame");
    World::Run(Step::Frame, &Component::OnFrame, "OnFrame");
    Scheduler::WakeTimed();
    // Asks whether a renderer exists, not whether each frame is drawn, so decorations also move on
    // in runs that only capture.
    Animator::StepAll(layers->renderer != nullptr);

    World::Run(Step::AfterFrame, &Component::OnAfterFrame, "OnAfterFrame");
    sending.Emit();
    layers->mixer->Update();
    if (layers->effects) layers->effects->Advance();
    // A step of a scene being built goes before the frame, while the rasteriser still finishes the one before.
    const bool built = Scenes::BuildNext();
    if (layers->renderer && drawsEachFrame) {
        layers->renderer->DrawAhead(Screen::Width(), Screen::Height());
        // The finished frame must reach the screen before `DrawFrame` begins the next one.
        ShowDrawnFrame();
        layers->renderer->DrawFrame(Screen::Width(), Screen::Height());
        frameToShow = true;
    }

    Scheduler::WakeAll(Wait::Kind::EndOfFrame);
    // A frame that built a piece of a scene does not advance the scenes as well.
    if (!built) Scenes::Advance();
    World::RunDestruction();
}

void Engine::ShowDrawnFrame() {
    // The flag is cleared as it is read, so a second call before the next drawing presents
    // nothing.
    if (!std::exchange(frameToShow, false) || !layers->renderer) return;
    layers->renderer->Finish(); // a window that is off the screen would not wait for it
    Window::Present();
}

void Engine::AdvanceTime(float seconds) {
    ++Time::frame;
    // Only the deltas are capped. A frame of 1 second at scale 1 adds 0.25 to `now` and to the
    // physics debt, but the full 1 to `unscaledNow`.
    Time::unscaledDelta = std::min(seconds, longestFrame);
    Time::delta = Time::unscaledDelta * Time::scale;
    Time::unscaledNow += seconds;
    Time::now += Time::delta;
    Time::physicsDebt += Time::delta;
}

// Runs as many fixed steps as the debt covers and leaves the rest for later frames: with steps of
// 0.02, a debt of 0.05 gives two steps and keeps 0.01. A short frame may run none.
void Engine::RunPhysics() {
    const float frameDelta = Time::delta;
    while (Time::physicsDebt >= Time::physicsStep) {
        Time::physicsDebt -= Time::physicsStep;
        // Physics code and the waits woken in this loop read the fixed step as their delta; the
        // frame's own delta is put back after the loop.
        Time::delta = Time::physicsStep;
        layers->physics.BeginStep();
        World::Run(Step::Physics, &Component::OnPhysicsStep, "OnPhysicsStep");
        layers->physics.Step(Time::physicsStep);
        Scheduler::WakeAll(Wait::Kind::PhysicsStep);
    }
    Time::delta = frameDelta;
    layers->physics.Interpolate(Time::PhysicsBlend());
}

} // namespace tolvenar
