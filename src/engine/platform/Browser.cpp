/*
 * Hands a web address to the system through SDL, after two checks in turn: `IsWebAddress` must
 * accept the text, and a window must be open.
 */
#include "engine/platform/Browser.h"

#include "engine/core/Log.h"
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace tolvenar::Browser {

bool IsWebAddress(std::string_view address) {
    const auto hasScheme = [&](std::string_view scheme) { return address.starts_with(scheme) && address != scheme; };
    // Letters beyond ASCII fail too, so such an address has to come percent-encoded.
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::all_of(address, [](char c) { return c > ' ' && c <= '~'; });
}

bool Open(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Only http and https addresses can be opened.");
        return false;
    }
    if (!Window::IsOpen()) return false;
    const bool opened = SDL_OpenURL(std::string(address).c_str()) == 0;
    if (!opened) Log::Warning("No browser could be started for {}.", address);
    return opened;
}

} // namespace tolvenar::Browser
