#pragma once

#include "engine/input/InputEvent.h"

#include <string>

/// The system's side of typing.
namespace tolvenar::Keyboard {

/// What is printed on the key in the player's own layout.
std::string KeyName(Key key);

/// A text field calls this when it gains and loses the focus. Typed text arrives only in between, and the
/// system may show its on-screen keyboard.
void SetTextEntry(bool active);

std::string ClipboardText();

} // namespace tolvenar::Keyboard
