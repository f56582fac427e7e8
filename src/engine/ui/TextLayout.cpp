#include "engine/ui/TextLayout.h"

#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace tolvenar {
namespace {

constexpr float lineHeight = 1.2f; // ems
constexpr float shrinkStep = 0.92f;
constexpr float smallestShare = 0.2f;                      // of the font size
constexpr float widestOutline = GlyphAtlas::reach * 0.85f; // ems; the rest of the field smooths the edge

bool IsLetterOrDigit(char32_t character) {
    return character > 0x7f || (character >= '0' && character <= '9') ||
           ((character | 0x20) >= 'a' && (character | 0x20) <= 'z');
}

/// Whether the word after the space at `space` is only marks, such as ":(" or "!", which belong with the word before.
bool StartsAMarkWord(const std::u32string& characters, std::size_t space) {
    std::size_t end = space + 1;
    while (end < characters.size() && characters[end] != ' ' && characters[end] != '\n') ++end;
    return end > space + 1 && std::none_of(characters.begin() + space + 1, characters.begin() + end, IsLetterOrDigit);
}

} // namespace

/// Leaves each letter's pen as its x in ems and the number of its line.
void TextLayout::Break(const std::u32string& characters) {
    const float limit = setIn.wrap ? setWithin.x / fontSize : 1e9f;
    letters.clear();
    lineWidths.assign(1, 0);
    std::size_t wordStart = 0;
    float x = 0, beforeWord = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        if (character == '\n') {
            lineWidths.push_back(x = beforeWord = 0);
            continue;
        }
        if (character < ' ') continue;
        const float advance = GlyphAtlas::Get().Advance(setIn.font, character, characters[i + 1]);
        if (character == ' ') {
            if (!StartsAMarkWord(characters, i)) {
                beforeWord = x;
                wordStart = letters.size();
            }
        } else {
            if (x + advance > limit && x > 0) {
                if (beforeWord == 0)
                    wordStart = letters.size(); // a word wider than the line breaks anywhere
                else
                    lineWidths.back() = std::exchange(beforeWord, 0);
                const float shift = wordStart < letters.size() ? letters[wordStart].pen.x : x;
                for (std::size_t k = wordStart; k < letters.size(); ++k) letters[k].pen += Vec2{-shift, 1};
                x -= shift;
                lineWidths.push_back(0);
            }
            letters.push_back({character, {x, lineWidths.size() - 1}});
        }
        lineWidths.back() = x += advance;
    }
    extent = Vec2{std::ranges::max(lineWidths), lineHeight * static_cast<float>(lineWidths.size() - 1) + 1} * fontSize;
}

void TextLayout::Set(const std::string& text, const TextStyle& style, Vec2 room) {
    if (text == source && style == setIn && room == setWithin && fontSize > 0) return;
    source = text, setIn = style, setWithin = room;
    const std::u32string characters = DecodeUtf8(text);
    fontSize = style.fontSize;
    GlyphAtlas::Get().Prepare(style.font, characters);
    Break(characters);
    while (style.shrinkToFit && (extent.x > room.x || extent.y > room.y) && fontSize > style.fontSize * smallestShare) {
        fontSize *= shrinkStep;
        Break(characters);
    }
    // The capitals lie in the middle of their em, which is what looks centred on a button.
    const float top = extent.y + (room.y - extent.y) * style.align.y;
    const float firstBaseline = top - fontSize * (1 + GlyphAtlas::CapHeight(style.font)) / 2;
    for (Letter& letter : letters) {
        const float slack = room.x - lineWidths[static_cast<std::size_t>(letter.pen.y)] * fontSize;
        letter.pen = {letter.pen.x * fontSize + slack * style.align.x,
                      firstBaseline - letter.pen.y * lineHeight * fontSize};
    }
}

void TextLayout::Paint(Painter& painter, Color top, Color bottom) const {
    const auto pass = [&](Color upper, Color lower, float thickening, float drop) {
        for (const Letter& letter : letters) {
            const GlyphAtlas::Glyph glyph = GlyphAtlas::Get().Find(setIn.font, letter.character);
            const Vec2 pen = letter.pen - Vec2{0, drop};
            painter.Add({.area = {pen + glyph.box.min * fontSize, pen + glyph.box.max * fontSize},
                         .uv = glyph.uv,
                         .top = upper,
                         .bottom = lower,
                         .radius = thickening,
                         .glyphRange = 2 * GlyphAtlas::reach * fontSize});
        }
    };
    // All outlines go first, or each would cut into the letter before it.
    const float shrunk = fontSize / setIn.fontSize;
    const float outline = std::min(setIn.outline * shrunk, widestOutline * fontSize);
    const Color dark = setIn.outlineColor.WithAlpha(setIn.outlineColor.a * top.a * top.a);
    if (setIn.shadow > 0) pass(dark, dark, outline, setIn.shadow * shrunk);
    if (outline > 0) pass(dark, dark, outline, 0);
    pass(top, bottom, 0, 0);
}

} // namespace tolvenar
