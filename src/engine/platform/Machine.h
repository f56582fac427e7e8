#pragma once

#include "engine/platform/Window.h"

#include <optional>

namespace tolvenar {

/// The engine's lowest layer: the window, if any, and a screen, cursor and devices in their start-up state.
class Machine {
public:
    explicit Machine(const std::optional<WindowOptions>& windowOptions);

private:
    std::optional<Window> window;
};

} // namespace tolvenar
