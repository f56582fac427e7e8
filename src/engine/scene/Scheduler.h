#pragma once

#include "engine/scene/Routine.h"

#include <cstdint>

namespace tolvenar {

/// A started routine together with the chain of routines that it is awaiting.
struct Task {
    Routine outermost;
    Routine::Frame innermost;
    Ref<Component> host;
    int epoch; // the host's at the start; it moves on when the host's routines are stopped
    bool ended = false;

    bool asleep = false;
    Wait::Kind waitsFor = Wait::Kind::Seconds;
    double wakeTime = 0;
    std::int64_t sleptInFrame = 0;
};

/// Runs the timed routines. Gameplay code meets it through `Component::Start`.
class Scheduler {
public:
    static RoutineHandle Start(Component& host, Routine routine);
    static void Sleep(Task& task, Wait wait);
    static bool IsAlive(const Task& task);

    /// Wakes the routines whose time is up, in the order in which they were started.
    static void WakeTimed();
    static void WakeAll(Wait::Kind kind);
    static void Clear();

private:
    static void Run(Task& task);
};

} // namespace tolvenar
