/*
 * Holds the picture's size and the display settings in one `state`, and passes changes on to SDL
 * when a window is open. `Width`, `Height` and `Size` read that state, whereas `CurrentResolution`
 * asks the window itself. `SetResolution` also stores its choice in the preferences, whether or
 * not there is a window.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/NativeWindow.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

namespace tolvenar::Screen {
namespace {

/// Offered for a window whenever they fit, as many displays list only their own size.
constexpr std::array<std::pair<int, int>, 6> commonSizes{
    {{800, 480}, {1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}}};

// The size starts from the defaults of `WindowOptions`, so a run without a window and a newly
// described window agree.
struct State {
    int width = WindowOptions().width;
    int height = WindowOptions().height;
    bool fullScreen = false;
    bool vSync = false;
    int targetFrameRate = 0;
    bool quitRequested = false;
};

State state;

// SDL answers with a negative number on failure, which becomes the first display.
int DisplayIndex() { return std::max(0, SDL_GetWindowDisplayIndex(NativeWindow::Handle())); }

Resolution Desktop() {
    SDL_DisplayMode mode{};
    if (!Window::IsOpen() || SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) != 0) return {1920, 1080, 60};
    return {mode.w, mode.h, mode.refresh_rate};
}

/// The kind of full screen that comes closest to the size; the desktop's own needs no mode switch.
Uint32 PrepareFullScreen(int width, int height) {
    // Zero for the format and the refresh rate lets SDL prefer those of the desktop.
    const SDL_DisplayMode wanted{.format = 0, .w = width, .h = height, .refresh_rate = 0, .driverdata = nullptr};
    SDL_DisplayMode closest{};
    const Resolution desktop = Desktop();
    // SDL finds nothing when the size is larger than every mode of the display. That case takes
    // the desktop's size too.
    if (SDL_GetClosestDisplayMode(DisplayIndex(), &wanted, &closest) == nullptr ||
        (closest.w == desktop.width && closest.h == desktop.height))
        return SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The mode has to be set before the caller turns full screen on, as that is when SDL applies
    // it.
    SDL_SetWindowDisplayMode(NativeWindow::Handle(), &closest);
    return SDL_WINDOW_FULLSCREEN;
}

} // namespace

int Width() { return state.width; }
int Height() { return state.height; }
Vec2 Size() { return {static_cast<float>(state.width), static_cast<float>(state.height)}; }

void SetSize(int width, int height) {
    // At least one pixel each way, so that a ratio of the sides never divides by zero.
    state.width = std::max(width, 1);
    state.height = std::max(height, 1);
}

Resolution CurrentResolution() {
    Resolution current{state.width, state.height, Desktop().refreshRate};
    if (Window::IsOpen()) SDL_GetWindowSize(NativeWindow::Handle(), &current.width, &current.height);
    return current;
}

std::vector<Resolution> Resolutions() {
    const Resolution desktop = Desktop();
    // These two skip the limits of `offer`, so the list is never empty and holds the present size
    // even if that is an unusual one.
    std::vector<Resolution> list{desktop, CurrentResolution()};
    const auto offer = [&](int width, int height) {
        const auto [smallestWidth, smallestHeight] = commonSizes.front();
        if (width >= smallestWidth && height >= smallestHeight && width <= desktop.width && height <= desktop.height)
            list.push_back({width, height, desktop.refreshRate});
    };
    for (const auto& [width, height] : commonSizes) offer(width, height);
    // A failed count is negative, so the loop then does not run.
    for (int i = 0; Window::IsOpen() && i < SDL_GetNumDisplayModes(DisplayIndex()); ++i)
        if (SDL_DisplayMode mode{}; SDL_GetDisplayMode(DisplayIndex(), i, &mode) == 0) offer(mode.w, mode.h);

    std::ranges::sort(list, {}, [](const Resolution& size) { return std::pair(size.width, size.height); });
    // Every entry carries the desktop's refresh rate, so equal sizes are equal entries, and
    // sorting has put them side by side. A 1920 x 1080 desktop that is also a common size and a
    // listed mode appears once.
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

bool FullScreen() { return state.fullScreen; }

void SetResolution(int width, int height, bool fullScreen) {
    Preferences::SetInt(widthKey, width);
    Preferences::SetInt(heightKey, height);
    Preferences::SetInt(fullScreenKey, fullScreen ? 1 : 0);
    state.fullScreen = fullScreen;
    SDL_Window* window = NativeWindow::Handle();
    // No window will report a size later, so it is set here. With a window, `state` keeps its old
    // size at this point.
    if (window == nullptr) return SetSize(width, height);

    // Full screen is left first, because SDL lets a full-screen window follow its display mode and
    // not the size set below.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, width, height);
    if (fullScreen) {
        // If the switch fails, the game stays in a window of the wanted size and `FullScreen` says
        // so, though the stored preference keeps the wish.
        state.fullScreen = SDL_SetWindowFullscreen(window, PrepareFullScreen(width, height)) == 0;
    } else {
        // The value encodes the display as well, so the window is centred on the one it is on and
        // not on the first.
        const int centre = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(DisplayIndex()));
        SDL_SetWindowPosition(window, centre, centre);
    }
}

int DisplayCount() { return Window::IsOpen() ? std::max(1, SDL_GetNumVideoDisplays()) : 1; }

bool VSync() { return state.vSync; }

void SetVSync(bool on) {
    state.vSync = on;
    if (Window::IsOpen()) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

int TargetFrameRate() { return state.targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { state.targetFrameRate = std::max(framesPerSecond, 0); }

// Only raises a flag, which stays up until `Reset`.
void Quit() { state.quitRequested = true; }
bool QuitRequested() { return state.quitRequested; }

void Reset() { state = {}; }

} // namespace tolvenar::Screen
