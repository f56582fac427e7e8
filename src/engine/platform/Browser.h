#pragma once

#include <string_view>

namespace tolvenar::Browser {

/// Whether the text is an http or https address without spaces or control characters.
bool IsWebAddress(std::string_view address);

/// Shows the page in the player's browser. Anything but a web address is refused, and no shell is involved.
/// A run without a window opens nothing.
bool Open(std::string_view address);

} // namespace tolvenar::Browser
