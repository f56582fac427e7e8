/*
 * Converts between UTF-8 and single code points, using `lowest` both to reject overlong forms and
 * to choose the shortest encoding. Decoding drops what is malformed; encoding does not check its
 * input.
 */
#include "engine/ui/Utf8.h"

#include <array>
#include <bit>

namespace tolvenar {
namespace {

/// The lowest character that needs this many continuation bytes.
constexpr std::array<char32_t, 4> lowest{0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) { return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff); }

} // namespace

std::u32string DecodeUtf8(std::string_view bytes) {
    std::u32string characters;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at++]);
        const int ones = std::countl_one(lead);
        if (ones == 1 || ones > 4) continue;
        const int following = ones == 0 ? 0 : ones - 1;
        // For 0xC3 0xA9, two leading ones leave 3 from the lead byte, and 3 << 6 | 0x29 gives
        // 0xE9.
        char32_t code = lead & (0x7fu >> ones);
        int taken = 0;
        for (; taken < following && at < bytes.size() && (bytes[at] & 0xc0) == 0x80; ++taken)
            code = code << 6 | (bytes[at++] & 0x3f);
        // A sequence cut short is dropped, but the byte that broke it is still unread and becomes
        // the next lead.
        if (taken == following && code >= lowest[following] && IsCharacter(code)) characters += code;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string bytes;
    for (const char32_t code : characters) {
        int following = 3;
        while (code < lowest[following]) --following;
        // The cast keeps the low byte: 0xff80 >> 1 is 0x7fc0, giving 0xC0.
        const unsigned marker = following == 0 ? 0 : 0xff80u >> following;
        bytes += static_cast<char>(marker | code >> (6 * following));
        while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> (6 * following) & 0x3f));
    }
    return bytes;
}

} // namespace tolvenar
