/*
 * Keeps the wanted lock and visibility in two flags, and calls SDL only when one of them changes
 * while a window is open. Locking and unlocking also set the visibility, so the last call decides
 * whether the pointer shows.
 */
#include "engine/platform/Cursor.h"

#include "engine/platform/NativeWindow.h"
#include "engine/platform/Window.h"
#include "engine/render/Picture.h"

#include <SDL.h>

#include <utility>

namespace tolvenar::Cursor {
namespace {

bool locked = false;
bool shown = true;

void SetLocked(bool lock) {
    if (std::exchange(locked, lock) != lock && Window::IsOpen()) SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE);
    SetVisible(!lock);
}

// Takes over the cursor. Null, which SDL returns when it could not make one, leaves the present
// cursor in place.
void Use(SDL_Cursor* cursor) {
    SDL_Cursor* previous = SDL_GetCursor();
    if (cursor == nullptr || cursor == previous) return;
    // Comes before the freeing, as SDL falls back to its default when the cursor in use is freed.
    SDL_SetCursor(cursor);
    SDL_FreeCursor(previous); // leaves the default one alone
}

} // namespace

bool Locked() { return locked; }
bool Visible() { return shown; }

void SetVisible(bool visible) {
    if (std::exchange(shown, visible) != visible && Window::IsOpen())
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Lock() { SetLocked(true); }
void Unlock() { SetLocked(false); }

void SetPicture(const Picture& picture, int hotX, int hotY) {
    if (!Window::IsOpen()) return;
    if (!picture) return Use(SDL_GetDefaultCursor());
    SDL_Surface* surface = NativeWindow::MakeSurface(picture);
    Use(SDL_CreateColorCursor(surface, hotX, hotY));
    SDL_FreeSurface(surface);
}

} // namespace tolvenar::Cursor
