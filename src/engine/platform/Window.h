#pragma once

#include <stdexcept>

namespace tolvenar {

/// There is no display, or no OpenGL ES 3. The text is one plain sentence for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    int display = 0;
    /// Draws without any display and listens to no device: for benchmarks and tests.
    bool offscreen = false;
};

/// The game's one window with its OpenGL ES 3 context (24-bit depth, 8-bit stencil), current for as long as this
/// object lives. Its size and mode are read and changed through `Screen`.
class Window {
public:
    /// Throws `WindowError`.
    explicit Window(const WindowOptions& options = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    static bool IsOpen();
    /// Passes what the devices did to `Input`, and resizing and closing to `Screen`.
    static void PumpEvents();
    /// Shows the finished frame.
    static void Present();
};

} // namespace tolvenar
