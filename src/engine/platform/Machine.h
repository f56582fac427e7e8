#pragma once

#include "engine/platform/Window.h"

#include <optional>

namespace tolvenar {

/// The engine's lowest layer: the window, if any, and a screen, cursor and devices in their start-up state.
class Machine {
public:
    explicit Machine(const std::optional<WindowOptions>& windowOptions);

    /// Unmaps the pages of libraries and of the game itself that were read from their files and never changed, such as
    /// the code that ran once while they started up. They stay in the system's file cache, and whatever runs again
    /// maps them back in. Returns the bytes of the address ranges let go.
    static std::size_t ReleaseUnchangedFilePages();

private:
    std::optional<Window> window;
};

} // namespace tolvenar
