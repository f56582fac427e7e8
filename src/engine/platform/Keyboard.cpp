/*
 * Names keys, switches text entry and reads the clipboard through SDL. Without a window, key names
 * come from the scancode alone, and the clipboard reads as empty.
 */
#include "engine/platform/Keyboard.h"

#include "engine/platform/Window.h"

#include <SDL.h>

namespace tolvenar::Keyboard {

std::string KeyName(Key key) {
    // SDL's own name for this key is "Return".
    if (key == Key::Enter) return "Enter";
    const auto place = static_cast<SDL_Scancode>(key);
    std::string name = Window::IsOpen() ? SDL_GetKeyName(SDL_GetKeyFromScancode(place)) : "";
    // A key that the layout leaves unnamed is called after its place on the keyboard, or failing
    // that by its number.
    if (name.empty()) name = SDL_GetScancodeName(place);
    return name.empty() ? "Key " + std::to_string(place) : name;
}

void SetTextEntry(bool active) {
    if (!Window::IsOpen()) return;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::string ClipboardText() {
    if (!Window::IsOpen()) return {};
    char* borrowed = SDL_GetClipboardText();
    std::string text = borrowed;
    SDL_free(borrowed);
    return text;
}

} // namespace tolvenar::Keyboard
