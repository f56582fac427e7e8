/*
 * Runs routines as tasks that sleep until their wait is over. Start runs a new one at once up to
 * its first wait, and WakeTimed and WakeAll resume the sleepers later. Run resumes the innermost
 * frame of the awaited chain, climbs to the caller when that frame is done, and marks the task
 * ended once it can't go on; WakeTimed then sweeps it out.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Component.h"

#include <vector>

namespace tolvenar {
namespace {

std::vector<std::shared_ptr<Task>> tasks;

/// Frame times add up with rounding; without this slack, a wait of 1 s at 60 frames a second could take 61.
constexpr double wakeSlack = 1e-5;

} // namespace

RoutineHandle Scheduler::Start(Component& host, Routine routine) {
    if (!host.object.IsActiveInScene()) return {};
    const Routine::Frame frame = routine.frame;
    const auto task = std::make_shared<Task>(std::move(routine), frame, host, host.routineEpoch);
    frame.promise().task = task.get();
    tasks.push_back(task);
    Run(*task);
    return RoutineHandle(task);
}

void Scheduler::Sleep(Task& task, Wait wait) {
    task.asleep = true;
    task.waitsFor = wait.kind;
    task.wakeTime = (wait.kind == Wait::Kind::Seconds ? Time::now : Time::unscaledNow) + wait.seconds - wakeSlack;
    task.sleptInFrame = Time::frame;
}

bool Scheduler::IsAlive(const Task& task) {
    if (task.ended || !task.host || task.host->routineEpoch != task.epoch) return false;
    for (Routine::Frame frame = task.innermost; frame; frame = frame.promise().caller) {
        const auto& owner = frame.promise().owner;
        // An owner with serial 0 is passed over, but one that had an object and lost it stops the
        // whole chain.
        if (owner.Serial() != 0 && !owner) return false;
    }
    return true;
}

void Scheduler::Run(Task& task) {
    task.asleep = false;
    while (!task.asleep && IsAlive(task)) {
        const Routine::Frame frame = task.innermost;
        frame.resume();
        if (!frame.done()) continue;
        task.innermost = frame.promise().caller;
        if (task.innermost) continue;
        // Reached only when the outermost frame is done, as an inner one hands over to its caller
        // above.
        if (frame.promise().failure && task.host)
            task.host->Guarded("a routine", [&] { std::rethrow_exception(frame.promise().failure); });
        break;
    }
    if (!task.asleep) task.ended = true;
}

void Scheduler::WakeTimed() {
    for (std::size_t i = 0; i < tasks.size(); ++i) { // by index: routines start others meanwhile
        // This reference survives growth of the vector, since the tasks are held by pointer.
        Task& task = *tasks[i];
        const bool due = (task.waitsFor == Wait::Kind::Seconds && Time::now >= task.wakeTime) ||
                         (task.waitsFor == Wait::Kind::UnscaledSeconds && Time::unscaledNow >= task.wakeTime);
        // A task that fell asleep in this frame is left for a later one, so even a wait of 0 s
        // lasts into the next frame.
        if (due && task.sleptInFrame < Time::frame) Run(task);
    }
    std::erase_if(tasks, [](const auto& task) { return task->ended || !task->host; });
}

void Scheduler::WakeAll(Wait::Kind kind) {
    // The count is fixed beforehand, so routines started by a woken one are not woken in the same
    // call.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i)
        if (tasks[i]->waitsFor == kind) Run(*tasks[i]);
}

void Scheduler::Clear() { tasks.clear(); }

} // namespace tolvenar
