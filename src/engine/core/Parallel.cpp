#include "engine/core/Parallel.h"

#include <sys/resource.h>
#include <unistd.h>

namespace tolvenar {

void YieldToFrames() {
    constexpr int steps = 10, lowest = 19; // of niceness, below the game's own
    const auto thread = static_cast<id_t>(gettid());
    setpriority(PRIO_PROCESS, thread, std::min(getpriority(PRIO_PROCESS, thread) + steps, lowest));
}

} // namespace tolvenar
