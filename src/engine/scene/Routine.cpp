/*
 * Links coroutines to the scheduler: a wait puts the whole task to sleep, while awaiting another
 * routine makes that one the task's innermost frame, with a link back to its caller.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Time.h"
#include "engine/scene/Scheduler.h"

namespace tolvenar {

std::suspend_always Routine::promise_type::await_transform(Wait wait) const {
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the analyzer misses that a routine's task is set as it starts
    Scheduler::Sleep(*task, wait);
    return {};
}

Routine::promise_type::Nested Routine::promise_type::await_transform(Routine&& callee) {
    callee.frame.promise().task = task;
    callee.frame.promise().caller = Frame::from_promise(*this);
    task->innermost = callee.frame;
    return {callee.frame};
}

// Rethrows inside the awaiting routine, which can so catch what its callee threw.
void Routine::promise_type::Nested::await_resume() const {
    if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

RoutineHandle::operator bool() const {
    const auto running = task.lock();
    return running && Scheduler::IsAlive(*running);
}

void RoutineHandle::Stop() const {
    if (const auto running = task.lock()) running->ended = true;
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

Routine Over(float seconds, std::function<void(float)> step) {
    // Counts the current frame: over 1 second in frames of 0.25, `step` gets 0.25, 0.5, 0.75, 1.
    // With 0 seconds the loop is skipped, so nothing divides by zero.
    float elapsed = Time::Delta();
    while (elapsed < seconds) {
        step(elapsed / seconds);
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    step(1);
}

} // namespace tolvenar
