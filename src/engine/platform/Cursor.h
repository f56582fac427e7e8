#pragma once

namespace tolvenar {
class Picture;
}

/// The desktop's mouse pointer. Setting what is already set costs nothing, so this may be called every frame.
namespace tolvenar::Cursor {

/// A locked pointer stays in the window and only reports its movement.
bool Locked();
bool Visible();
void SetVisible(bool visible);

/// Locks and hides the pointer, for looking around.
void Lock();
/// Frees and shows the pointer.
void Unlock();

/// An absent picture restores the system's own. The hot spot counts from the top left.
void SetPicture(const Picture& picture, int hotX = 0, int hotY = 0);

} // namespace tolvenar::Cursor
