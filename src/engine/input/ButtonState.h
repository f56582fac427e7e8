#pragma once

namespace tolvenar {

/// What a key, button or action does in the current frame.
struct ButtonState {
    bool held = false;
    bool pressed = false;  ///< went down this frame
    bool released = false; ///< went up this frame

    /// Moves on to a frame in which the button is, or is not, down.
    void Advance(bool down) { *this = {.held = down, .pressed = down && !held, .released = held && !down}; }
};

} // namespace tolvenar
