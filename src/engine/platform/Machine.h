#pragma once

#include "engine/platform/Window.h"

#include <optional>

namespace tolvenar {

/// Sets the allocator up for drawing. It comes before any other thread starts, as one that allocated first would take a
/// heap of its own, and so would every drawing thread after it.
struct DrawingHeap {
    explicit DrawingHeap(bool drawing);
};

/// The engine's lowest layer: the window, if any, and a screen, cursor and devices in their start-up state.
class Machine {
public:
    explicit Machine(const std::optional<WindowOptions>& windowOptions);

private:
    std::optional<Window> window;
};

} // namespace tolvenar
