/*
 * Walks UTF-8 one character at a time, copying the printable ones and dropping the rest;
 * `PrintableLength` decides for the bytes in front.
 */
#include "net/protocol/PlainText.h"

#include <bit>

namespace tolvenar {
namespace {

bool IsPrintable(char32_t code) {
    const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
    const bool lineOrDirection = code >= 0x2028 && code <= 0x202E;
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return !control && !lineOrDirection && !surrogate && code <= 0x10FFFF;
}

/// How many bytes the printable character at the start of the text takes, or 0 if none is there.
std::size_t PrintableLength(std::string_view text) {
    constexpr char32_t smallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto first = static_cast<unsigned char>(text[0]);
    const std::size_t length = std::countl_one(first);
    if (length == 0) return IsPrintable(first) ? 1 : 0;
    // One leading 1 bit marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4 || length > text.size()) return 0;

    char32_t code = first & (0x7F >> length);
    for (const unsigned char next : text.substr(1, length - 1)) {
        if (std::countl_one(next) != 1) return 0;
        code = code << 6 | (next & 0x3F);
    }
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    return code >= smallestOfLength[length] && IsPrintable(code) ? length : 0;
}

} // namespace

std::string PlainText(std::string_view text, std::size_t mostBytes) {
    std::string plain;
    while (!text.empty()) {
        const std::size_t length = PrintableLength(text);
        if (plain.size() + length > mostBytes) break;
        plain += text.substr(0, length);
        // A refused character goes byte by byte: of E2 80 A8, which is U+2028, the E2 is dropped
        // first, then both continuation bytes.
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return plain;
}

} // namespace tolvenar
