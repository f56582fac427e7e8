#pragma once

#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tolvenar {

/// The built-in fonts. Each glyph is drawn once, when first needed, as a field of distances to its edge, so that
/// one sheet serves every size and outline.
class GlyphAtlas {
public:
    static constexpr int side = 2048;       // texels
    static constexpr float reach = 0.1875f; // ems from the edge at which the field ends

    struct Glyph {
        Area box; // ems from the pen
        Area uv;  // `min` belongs to the box's bottom left
    };

    /// The one that every text draws from.
    static GlyphAtlas& Get();
    /// Starts drawing the characters in every font on other cores, while the window opens; the first use of the
    /// sheet waits for them.
    static void PrepareAhead(std::u32string characters);
    GlyphAtlas();
    ~GlyphAtlas();

    /// In ems, with the kerning towards `next`.
    float Advance(Font font, char32_t character, char32_t next);
    /// The height of the capitals, in ems.
    static constexpr float CapHeight(Font font) { return font == Font::Title ? 0.73f : 0.7f; }
    Glyph Find(Font font, char32_t character);
    /// Draws those of the characters that are not on the sheet yet side by side on all cores, where a new text would
    /// otherwise wait for each glyph in turn.
    void Prepare(Font font, std::span<const char32_t> characters);
    /// Whether some font has the character. Those that none has take no room and show nothing.
    bool CanDraw(char32_t character);

    /// One byte a texel: 128 on the edge, more inside.
    const std::vector<std::uint8_t>& Texels() const { return texels; }
    int RowsInUse() const { return penY + shelfHeight; }
    /// Rises whenever the texels change.
    int Version() const { return version; }

private:
    struct Faces;

    Glyph Draw(Font font, char32_t character);
    struct Bitmap;
    struct Field;
    std::optional<Bitmap> Render(Font font, char32_t character);
    Glyph Place(const Bitmap& bitmap, const Field& field);
    void MakeRoom(int width, int height);

    std::unique_ptr<Faces> faces;
    std::vector<std::uint8_t> texels;
    int penX = 0, penY = 0, shelfHeight = 0, version = 0;
};

} // namespace tolvenar
