#pragma once

#include <string>
#include <string_view>

namespace tolvenar {

/// Skips bytes that are no valid UTF-8.
std::u32string DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(std::u32string_view characters);

} // namespace tolvenar
