#pragma once

#include <string_view>

namespace tolvenar::Assets {

/// The bytes of a file built into the program, such as "shaders/lit.frag", "fonts/Quicksand-Bold.ttf" or
/// "icons/heart.png" (made from assets/icons/heart.svg). Throws when there is none.
std::string_view Read(std::string_view name);
bool Exists(std::string_view name);

} // namespace tolvenar::Assets
