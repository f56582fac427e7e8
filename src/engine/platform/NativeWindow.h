#pragma once

struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace tolvenar {
class Picture;
}

/// What the files of this folder share about the open window. Nothing outside it needs this.
namespace tolvenar::NativeWindow {

/// Null while no window is open.
SDL_Window* Handle();

/// A copy of the pixels, which the caller frees.
SDL_Surface* MakeSurface(const Picture& picture);

/// Posts the event to `Input`, if it comes from a device.
void TranslateDeviceEvent(const SDL_Event& event);

} // namespace tolvenar::NativeWindow
