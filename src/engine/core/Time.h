#pragma once

#include <cstdint>

namespace tolvenar {

/// The game's clocks, in seconds. They move only when the engine steps, so a test can run them at any pace.
class Time {
public:
    /// 0 stops waits, physics and frame time, but not frames, input or UI.
    static inline float scale = 1;
    static inline float physicsStep = 0.02f;

    static float Now() { return static_cast<float>(now); }
    /// This frame's scaled length; inside a physics step, the step's.
    static float Delta() { return delta; }
    static float UnscaledNow() { return static_cast<float>(unscaledNow); }
    static float UnscaledDelta() { return unscaledDelta; }
    static std::int64_t Frame() { return frame; }
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    static float PhysicsBlend() { return static_cast<float>(physicsDebt) / physicsStep; }

private:
    friend class Engine;
    friend class Scheduler;

    static inline double now = 0, unscaledNow = 0, physicsDebt = 0;
    static inline float delta = 0, unscaledDelta = 0;
    static inline std::int64_t frame = 0;
};

} // namespace tolvenar
