#include "game/screens/hud/FPSCounter.h"

#include "engine/ui/Text.h"

namespace tolvenar {

Routine FPSCounter::Refresh() {
    // The first figure comes with the next frame, or the label would stand alone for a while.
    for (co_await NextFrame();; co_await UnscaledSeconds(1 / static_cast<float>(updatePerSec)))
        if (Time::UnscaledDelta() > 0)
            object.Get<Text>()->SetNumber(static_cast<int>(std::lround(1 / Time::UnscaledDelta())));
}

} // namespace tolvenar
