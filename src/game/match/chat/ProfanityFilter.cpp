/*
 * Splits the text into runs of letters and overwrites every run found in the word list with as
 * many stars as it has bytes.
 */
#include "game/match/chat/ProfanityFilter.h"

#include "engine/core/Assets.h"

#include <algorithm>

namespace tolvenar {
namespace {

char Lowered(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte; }

/// The bytes of a character beyond ASCII count as letters.
bool IsLetter(char byte) { return (Lowered(byte) >= 'a' && Lowered(byte) <= 'z') || (byte & 0x80) != 0; }

bool IsListed(std::string word) {
    std::ranges::transform(word, word.begin(), Lowered);
    // The newlines on both sides let only a whole line match, so the list needs one before its
    // first word and after its last.
    return Assets::Read("words/profanity.txt").find('\n' + word + '\n') != std::string_view::npos;
}

} // namespace

std::string FilterProfanity(std::string_view text) {
    std::string filtered(text);
    for (auto start = filtered.begin(); start != filtered.end();) {
        const auto end = std::find_if_not(start, filtered.end(), IsLetter);
        // A text that opens with a non-letter gives an empty run first, which leaves nothing to
        // fill.
        if (IsListed({start, end})) std::fill(start, end, '*');
        start = std::find_if(end, filtered.end(), IsLetter);
    }
    return filtered;
}

} // namespace tolvenar
