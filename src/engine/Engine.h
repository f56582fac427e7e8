#pragma once

#include "engine/audio/SoundOutput.h"
#include "engine/core/Signal.h"
#include "engine/platform/Window.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tolvenar {

struct EngineOptions {
    /// Without a window nothing is drawn, and input comes only from `Input::Post`.
    std::optional<WindowOptions> window;
    std::uint64_t seed = 1;
    SoundOutput sound = SoundOutput::None;
};

/// Owns the engine's layers and runs them, one frame at a time. Only one exists at once; destroying it destroys
/// every scene object.
class Engine {
public:
    /// Where the network client hands over what has arrived, and sends what the frame produced.
    static inline Signal<> receiving, sending;
    /// The engine is being destroyed, and every scene object is gone.
    static inline Signal<> stopped;

    /// Off, a run with a window draws only for `Renderer::Capture`, and gets to the moment of its picture quickly.
    static inline bool drawsEachFrame = true;

    explicit Engine(const EngineOptions& options = {});
    ~Engine();

    /// Runs one frame, `seconds` after the last. It shows the frame drawn by the step before, just before drawing its
    /// own: the rasteriser's threads finish a frame while the game's thread goes on to simulate the next.
    void Step(float seconds);
    /// Puts the last frame drawn on the screen now, once it is finished, if no step has shown it yet.
    void ShowDrawnFrame();

private:
    struct Layers;

    void AdvanceTime(float seconds);
    void RunPhysics();

    std::unique_ptr<Layers> layers;
    bool frameToShow = false;
};

} // namespace tolvenar
