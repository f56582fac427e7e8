#pragma once

#include <string>
#include <string_view>

namespace tolvenar {

/// The text with stars in place of every word that assets/words/profanity.txt lists, whatever its case. A longer word
/// that merely contains one stays as it is.
std::string FilterProfanity(std::string_view text);

} // namespace tolvenar
