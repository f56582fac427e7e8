#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tolvenar {

class Component;
struct Task;

/// What a routine awaits; made by the functions below.
struct Wait {
    enum class Kind { Seconds, UnscaledSeconds, EndOfFrame, PhysicsStep };
    Kind kind;
    float seconds = 0;
};

/// Scaled time, and at least until the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {Wait::Kind::UnscaledSeconds, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
/// After this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }

/// A timed routine: a coroutine that does nothing until `Component::Start` runs it or another routine awaits it.
/// Take parameters by value, and never make a capturing lambda a routine: its captures die at the first wait.
/// A member routine ends with its component, even when another component hosts it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task* task = nullptr;
        Frame caller; // the routine that awaits this one
        Ref<const Referent> owner;
        std::exception_ptr failure;

        promise_type() = default;
        promise_type(const std::derived_from<Referent> auto& self, const auto&...) : owner(self) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        struct Nested {
            Frame callee;
            bool await_ready() const { return false; }
            void await_suspend(Frame) const {}
            void await_resume() const;
        };
        std::suspend_always await_transform(Wait wait) const;
        Nested await_transform(Routine&& callee);
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Names a started routine. It tests as absent once the routine has finished or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    explicit operator bool() const;
    /// Harmless when absent. From inside the routine itself, it ends at its next wait.
    void Stop() const;

private:
    std::weak_ptr<Task> task;
};

/// Waits frame by frame until `condition` holds, which may be at once.
Routine Until(std::function<bool()> condition);
/// Calls `step` once a frame, starting now, with a fraction that rises over `seconds`; the last call gets exactly 1.
Routine Over(float seconds, std::function<void(float)> step);

} // namespace tolvenar
