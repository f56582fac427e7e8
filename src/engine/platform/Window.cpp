#include "engine/platform/Window.h"

#include "engine/platform/NativeWindow.h"
#include "engine/platform/Screen.h"
#include "engine/render/Picture.h"

#include <SDL.h>

#include <cstring>

namespace tolvenar {
namespace {

constexpr int minimumWidth = 800;
constexpr int minimumHeight = 480;

SDL_Window* handle = nullptr;
SDL_GLContext context = nullptr;

void Close() {
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (handle != nullptr) SDL_DestroyWindow(handle);
    context = nullptr;
    handle = nullptr;
    SDL_Quit();
}

[[noreturn]] void Fail(const char* sentence) {
    Close();
    throw WindowError(sentence);
}

void StartVideo(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would quietly fall back to a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_APP_NAME, "Tolvenar");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("Tolvenar needs a graphical display, and none could be opened.");
    if (!offscreen) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // the game is playable without
}

/// libepoxy looks for a GLX context before each GL function that it looks up. A window that draws through EGL, off
/// the screen or on Wayland, leaves the GLX library unloaded, and each of those looks is then a failed search for it
/// on disk, 40 ms of them before the title. With the library loaded, they are calls that find no context.
void LoadGlxLibrary() {
    static void* const library = SDL_LoadObject("libGL.so.1");
    (void)library;
}

void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

void ReportSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handle, &width, &height);
    Screen::SetSize(width, height);
}

} // namespace

SDL_Window* NativeWindow::Handle() { return handle; }

SDL_Surface* NativeWindow::MakeSurface(const Picture& picture) {
    const Pixels& pixels = picture.GetPixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) std::memcpy(surface->pixels, pixels.rgba.data(), pixels.rgba.size());
    return surface;
}

Window::Window(const WindowOptions& options) {
    if (IsOpen()) throw std::logic_error("the window is already open");
    StartVideo(options.offscreen);
    LoadGlxLibrary();
    RequestContext();

    const int display = options.display >= 0 && options.display < SDL_GetNumVideoDisplays() ? options.display : 0;
    const int centre = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    handle = SDL_CreateWindow("Tolvenar", centre, centre, options.width, options.height, SDL_WINDOW_OPENGL | flags);
    if (handle != nullptr) context = SDL_GL_CreateContext(handle);
    if (context == nullptr) Fail("Tolvenar needs OpenGL ES 3, which this machine's graphics driver does not offer.");

    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(handle, minimumWidth, minimumHeight);
        SDL_Surface* icon = NativeWindow::MakeSurface(Picture::Icon("tolvenar"));
        SDL_SetWindowIcon(handle, icon);
        SDL_FreeSurface(icon);
    }
    if (options.fullScreen) Screen::SetResolution(options.width, options.height, true);
    Screen::SetVSync(Screen::VSync());
    SDL_StopTextInput();
    ReportSize();
}

Window::~Window() { Close(); }

bool Window::IsOpen() { return handle != nullptr; }

void Window::PumpEvents() {
    if (!IsOpen()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT)
            Screen::Quit();
        else if (event.type == SDL_WINDOWEVENT)
            ReportSize();
        else
            NativeWindow::TranslateDeviceEvent(event);
    }
}

void Window::Present() {
    if (IsOpen()) SDL_GL_SwapWindow(handle);
}

} // namespace tolvenar
