#pragma once

#include <string>
#include <string_view>

namespace tolvenar {

/// The text as one line of valid UTF-8 without control characters, cut to `mostBytes` between two characters.
std::string PlainText(std::string_view text, std::size_t mostBytes);

inline bool IsPlainText(std::string_view text, std::size_t mostBytes) { return PlainText(text, mostBytes) == text; }

} // namespace tolvenar
