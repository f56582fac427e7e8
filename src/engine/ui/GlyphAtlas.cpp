#include "engine/ui/GlyphAtlas.h"

#include "engine/core/Assets.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <unordered_map>

namespace tolvenar {
namespace {

constexpr int texelsPerEm = 64;
constexpr int oversampling = 3;
constexpr int pixelsPerEm = texelsPerEm * oversampling;
constexpr int margin = static_cast<int>(GlyphAtlas::reach * texelsPerEm); // texels
constexpr float far = 1e9f;

/// Replaces each value by the least of every value plus its squared distance: the lower envelope of parabolas.
void SpreadLine(float* values, std::ptrdiff_t stride, int count) {
    static std::vector<float> heights, starts;
    static std::vector<int> apexes;
    heights.resize(count), starts.resize(count), apexes.resize(count);
    for (int i = 0; i < count; ++i) heights[i] = values[i * stride];
    const auto crossing = [](int a, int b) {
        return (heights[b] - heights[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    };
    int last = 0;
    apexes[0] = 0, starts[0] = -far * far;
    for (int i = 1; i < count; ++i) {
        while (crossing(apexes[last], i) <= starts[last]) --last;
        starts[last + 1] = crossing(apexes[last], i);
        apexes[++last] = i;
    }
    for (int i = count - 1; i >= 0; --i) {
        while (starts[last] > static_cast<float>(i)) --last;
        values[i * stride] = heights[apexes[last]] + static_cast<float>((i - apexes[last]) * (i - apexes[last]));
    }
}

/// Squared pixel distances to the nearest inked pixel, or to the nearest blank one.
std::vector<float> DistancesTo(bool ink, const FT_Bitmap& bitmap, int width, int height) {
    std::vector<float> field(static_cast<std::size_t>(width) * height, ink ? far : 0);
    constexpr std::size_t border = std::size_t{margin} * oversampling;
    for (std::size_t y = 0; y < bitmap.rows; ++y) {
        for (std::size_t x = 0; x < bitmap.width; ++x) {
            const float cover = static_cast<float>(bitmap.buffer[y * bitmap.pitch + x]) / 255;
            const float share = ink ? cover : 1 - cover;
            const float toEdge = std::max(0.5f - share, 0.f);
            field[(y + border) * width + x + border] = share == 0 ? far : toEdge * toEdge;
        }
    }
    for (int x = 0; x < width; ++x) SpreadLine(&field[x], width, height);
    for (int y = oversampling / 2; y < height; y += oversampling) // only these rows are sampled
        SpreadLine(&field[static_cast<std::size_t>(y) * width], 1, width);
    return field;
}

std::uint32_t KeyOf(Font font, char32_t character) { return character << 1 | static_cast<std::uint32_t>(font); }

} // namespace

struct GlyphAtlas::Faces {
    struct Source {
        FT_Face face;
        FT_UInt index;
        float advance; // ems
    };

    FT_Library library = nullptr;
    std::array<FT_Face, 3> faces{}; // by `Font`, then the fallback
    std::unordered_map<std::uint32_t, Source> sources;
    std::unordered_map<std::uint32_t, Glyph> drawn;

    FT_Face Open(std::string_view name) const {
        const std::string_view bytes = Assets::Read(name);
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                               static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
            throw std::runtime_error("a built-in font is damaged");
        FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
        return face;
    }

    const Source& SourceOf(Font font, char32_t character) {
        const auto [at, added] = sources.try_emplace(KeyOf(font, character));
        if (added) {
            FT_Face face = faces[static_cast<std::size_t>(font)];
            if (FT_Get_Char_Index(face, character) == 0) face = faces.back();
            const FT_UInt index = FT_Get_Char_Index(face, character);
            FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
            // No font has it: rather nothing at all than the empty box that stands in for it.
            const float advance = index == 0 ? 0 : static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
            at->second = {face, index, advance};
        }
        return at->second;
    }
};

GlyphAtlas& GlyphAtlas::Get() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : faces(std::make_unique<Faces>()) {
    FT_Init_FreeType(&faces->library);
    faces->faces = {faces->Open("fonts/Quicksand-Bold.ttf"), faces->Open("fonts/Dosis-ExtraBold.otf"),
                    faces->Open("fonts/DejaVuSans-Bold.ttf")};
}

GlyphAtlas::~GlyphAtlas() { FT_Done_FreeType(faces->library); }

float GlyphAtlas::Advance(Font font, char32_t character, char32_t next) {
    const auto& source = faces->SourceOf(font, character);
    FT_Vector kerning{};
    if (const auto& after = faces->SourceOf(font, next); after.face == source.face)
        FT_Get_Kerning(source.face, source.index, after.index, FT_KERNING_UNSCALED, &kerning);
    return source.advance + static_cast<float>(kerning.x) / source.face->units_per_EM;
}

GlyphAtlas::Glyph GlyphAtlas::Find(Font font, char32_t character) {
    if (const auto at = faces->drawn.find(KeyOf(font, character)); at != faces->drawn.end()) return at->second;
    const Glyph glyph = Draw(font, character);
    return faces->drawn[KeyOf(font, character)] = glyph;
}

/// A full sheet starts afresh, which at worst garbles the texts already painted in this one frame.
void GlyphAtlas::MakeRoom(int width, int height) {
    if (penX + width > side) penY += std::exchange(shelfHeight, 0), penX = 0;
    if (penY + height > side) {
        penX = penY = shelfHeight = 0;
        faces->drawn.clear();
        std::ranges::fill(texels, 0);
    }
    shelfHeight = std::max(shelfHeight, height);
    texels.resize(static_cast<std::size_t>(side) * RowsInUse());
}

bool GlyphAtlas::CanDraw(char32_t character) { return faces->SourceOf(Font::Body, character).index != 0; }

GlyphAtlas::Glyph GlyphAtlas::Draw(Font font, char32_t character) {
    const auto& source = faces->SourceOf(font, character);
    if (source.index == 0) return {};
    if (FT_Load_Glyph(source.face, source.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
    const FT_GlyphSlotRec& slot = *source.face->glyph;
    if (slot.bitmap.width == 0) return {};

    const auto texelsFor = [](unsigned pixels) { return static_cast<int>(pixels) / oversampling + 1 + 2 * margin; };
    const int width = texelsFor(slot.bitmap.width), height = texelsFor(slot.bitmap.rows);
    const auto outside = DistancesTo(true, slot.bitmap, width * oversampling, height * oversampling);
    const auto inside = DistancesTo(false, slot.bitmap, width * oversampling, height * oversampling);

    MakeRoom(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int pixel = ((y * oversampling + oversampling / 2) * width + x) * oversampling + oversampling / 2;
            const float ems = (std::sqrt(outside[pixel]) - std::sqrt(inside[pixel])) / pixelsPerEm;
            texels[(penY + y) * side + penX + x] =
                static_cast<std::uint8_t>(std::lround(255 * Clamp01(0.5f - ems / (2 * reach))));
        }
    }
    const Vec2 topLeft = Vec2{slot.bitmap_left, slot.bitmap_top} / pixelsPerEm + Vec2{-reach, reach};
    const Glyph glyph{{topLeft - Vec2{0, height} / texelsPerEm, topLeft + Vec2{width, 0} / texelsPerEm},
                      {Vec2{penX, penY + height} / side, Vec2{penX + width, penY} / side}};
    penX += width;
    ++version;
    return glyph;
}

} // namespace tolvenar
