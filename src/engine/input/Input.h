#pragma once

#include "engine/input/InputEvent.h"

#include <span>
#include <string>

namespace tolvenar {

/// A finger on the screen. It is listed from the frame in which it lands to the frame in which it lifts.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began; ///< `Moved` also while it rests
    Vec2 position;
    Vec2 delta;
};

/// The raw devices in the current frame. Gameplay reads named actions instead (`InputActions`).
/// Positions are pixels from the bottom left corner of the screen, y up.
namespace Input {

/// One step of typing: a key going down (or repeating), or text.
struct Typed {
    Key key = Key::Count; ///< `Count` for text
    std::string text;     ///< UTF-8
};

/// Queues an event for the next frame. A tap shorter than a frame is still held for one whole frame; the events of
/// other keys and devices go on meanwhile, and text and editing keys all arrive in the frame after they were posted.
void Post(InputEvent event);

/// Applies the queued events, then updates the virtual inputs, a running capture and the actions.
void BeginFrame();

/// Back to no device at all, as at start-up.
void Reset();

bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);
/// Pressed this frame, or auto-repeated while held: for editing text.
bool Repeated(Key key);
/// The UTF-8 text typed this frame.
const std::string& TypedText();
/// Everything typed this frame, keys and text in the order they came, however many.
std::span<const Typed> Typing();

bool Held(MouseButton button);
bool Pressed(MouseButton button);
bool Released(MouseButton button);
Vec2 MousePosition();
Vec2 MouseDelta();
float ScrollNotches();

std::span<const Touch> Touches();
/// Whether the screen has been touched since start-up.
bool TouchSeen();

/// All gamepads act as one: the one used last.
bool GamepadConnected();
bool Held(GamepadButton button);
bool Pressed(GamepadButton button);
bool Released(GamepadButton button);
float Axis(GamepadAxis axis);

/// Where the latest input came from.
Device LastActiveDevice();

/// Forgets what is down, so that neither its press nor its release reaches anything else.
void SwallowButtons();

} // namespace Input

} // namespace tolvenar
