/*
 * Draws glyphs with FreeType at three times the sheet's resolution, turns each into a distance
 * field and packs the fields into shelves on one sheet. A character passes through `SourceOf`,
 * which picks the face, `Render`, which copies the bitmap, `Field`, which measures the distances,
 * and `Place`, which writes the texels and returns the boxes for the caller to cache. `Find` does
 * so for one character on demand, `Prepare` for many. The faces, the caches and the pen are shared
 * state without locks, so only the making of fields is spread over the cores.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/core/Assets.h"
#include "engine/core/Parallel.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <future>
#include <optional>
#include <span>
#include <unordered_map>

namespace tolvenar {
namespace {

constexpr int texelsPerEm = 64;
constexpr int oversampling = 3;
constexpr int pixelsPerEm = texelsPerEm * oversampling;
// 0.1875 ems of 64 texels are 12 texels, or 36 pixels at the drawn size, on each side of a glyph.
constexpr int margin = static_cast<int>(GlyphAtlas::reach * texelsPerEm); // texels
constexpr float far = 1e9f;

/// Replaces each value by the least of every value plus its squared distance: the lower envelope of parabolas.
void SpreadLine(float* values, std::ptrdiff_t stride, int count) {
    // Scratch space for each thread, since several fields are made at once; it keeps its capacity
    // from line to line.
    thread_local std::vector<float> heights, starts;
    thread_local std::vector<int> apexes;
    heights.resize(count), starts.resize(count), apexes.resize(count);
    for (int i = 0; i < count; ++i) heights[i] = values[i * stride];
    // The position from which the parabola at `b` runs below the one at `a`, for `a` < `b`. Equal
    // heights at 2 and 6 give (36 - 4) / 8 = 4, halfway between them.
    const auto crossing = [](int a, int b) {
        return (heights[b] - heights[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    };
    // What lies `far` is never the least once anything nearer is in the line, so only the nearer values are parabolas.
    int last = -1;
    for (int i = 0; i < count; ++i) {
        if (heights[i] >= far) continue;
        if (last < 0) {
            // The first parabola starts further left than a crossing can lie, so the search below
            // stops before `last` turns negative.
            apexes[last = 0] = i, starts[0] = -far * far;
            continue;
        }
        // If the new parabola overtakes the last one before that one's own start, the last is
        // nowhere the lowest. It is dropped and the crossing taken with its predecessor.
        float start = crossing(apexes[last], i);
        while (start <= starts[last]) start = crossing(apexes[--last], i);
        starts[last + 1] = start;
        apexes[++last] = i;
    }
    if (last < 0) return;
    // The starts rise with the index, so going from right to left only ever steps `last` back. The
    // sums read the copy in `heights`, because `values` is being overwritten.
    for (int i = count - 1; i >= 0; --i) {
        while (starts[last] > static_cast<float>(i)) --last;
        values[i * stride] = heights[apexes[last]] + static_cast<float>((i - apexes[last]) * (i - apexes[last]));
    }
}

// The font takes the lowest bit: 'A' (65) in the font of value 1 becomes 131. A font value above 1
// would run into the keys of other characters.
std::uint32_t KeyOf(Font font, char32_t character) { return character << 1 | static_cast<std::uint32_t>(font); }

} // namespace

/// A glyph as the font draws it, at `pixelsPerEm`.
struct GlyphAtlas::Bitmap {
    int width = 0, rows = 0;
    int left = 0, top = 0; // pixels from the pen
    std::vector<std::uint8_t> cover;

    // Copies the pixels, because FreeType reuses a face's slot for the next glyph it loads. The
    // source rows lie `pitch` bytes apart, the copied ones `width`. `cover` is sized from `width`
    // and `rows`, so it has to be declared after them.
    explicit Bitmap(const FT_GlyphSlotRec& slot)
        : width(static_cast<int>(slot.bitmap.width)),
          rows(static_cast<int>(slot.bitmap.rows)),
          left(slot.bitmap_left),
          top(slot.bitmap_top),
          cover(static_cast<std::size_t>(width) * rows) {
        for (int y = 0; y < rows; ++y)
            std::copy_n(slot.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot.bitmap.pitch, width,
                        cover.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
};

/// The glyph's texels: 128 on its edge, more inside.
struct GlyphAtlas::Field {
    int width = 0, height = 0;
    std::vector<std::uint8_t> texels;

    /// Squared pixel distances to the nearest inked pixel, or to the nearest blank one.
    static std::vector<float> DistancesTo(bool ink, const Bitmap& bitmap, int width, int height) {
        // Around the bitmap all is blank, so the margin starts `far` from ink, but at no distance
        // from a blank.
        std::vector<float> field(static_cast<std::size_t>(width) * height, ink ? far : 0);
        constexpr int border = margin * oversampling;
        for (int y = 0; y < bitmap.rows; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const float cover =
                    static_cast<float>(bitmap.cover[static_cast<std::size_t>(y) * bitmap.width + x]) / 255;
                // A partly covered pixel is taken to lie as far from the edge as its share falls
                // short of half. A cover of 51 gives a share of 0.2, a distance of 0.3 and 0.09 in
                // the field. One without any share must get its distance from its neighbours.
                const float share = ink ? cover : 1 - cover;
                const float toEdge = std::max(0.5f - share, 0.f);
                field[static_cast<std::size_t>(y + border) * width + x + border] = share == 0 ? far : toEdge * toEdge;
            }
        }
        // The columns of the margin hold one value from top to bottom, which spreading leaves as it is.
        for (int x = border; x < border + bitmap.width; ++x) SpreadLine(&field[x], width, height);
        // Squared distances add up by axis, so columns followed by rows give the distance in the
        // plane. This pass needs the columns finished.
        for (int y = oversampling / 2; y < height; y += oversampling) // only these rows are sampled
            SpreadLine(&field[static_cast<std::size_t>(y) * width], 1, width);
        return field;
    }

    explicit Field(const Bitmap& bitmap) {
        // The division rounds down, so one more texel covers the remainder. A bitmap 100 pixels
        // wide gets 33 + 1 + 24 = 58 texels.
        const auto texelsFor = [](int pixels) { return pixels / oversampling + 1 + 2 * margin; };
        width = texelsFor(bitmap.width), height = texelsFor(bitmap.rows);
        const auto outside = DistancesTo(true, bitmap, width * oversampling, height * oversampling);
        const auto inside = DistancesTo(false, bitmap, width * oversampling, height * oversampling);
        texels.resize(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The middle pixel of the texel's 3 by 3 block, the only rows that `DistancesTo`
                // finishes. In a field 58 wide, texel (2, 0) reads pixel (1 * 58 + 2) * 3 + 1 =
                // 181: row 1, column 7 of rows 174 long.
                const int pixel = ((y * oversampling + oversampling / 2) * width + x) * oversampling + oversampling / 2;
                // Positive outside the glyph and negative inside. 18 pixels outside are 0.09375
                // ems, half the reach, which gives 0.25 and the texel 64; from 36 pixels on it is
                // 0.
                const float ems = (std::sqrt(outside[pixel]) - std::sqrt(inside[pixel])) / pixelsPerEm;
                texels[static_cast<std::size_t>(y) * width + x] =
                    static_cast<std::uint8_t>(std::lround(255 * Clamp01(0.5f - ems / (2 * GlyphAtlas::reach))));
            }
        }
    }
};

// FreeType's state and two caches that share their keys. `drawn` is emptied when the sheet starts
// afresh, while `sources` holds nothing of the sheet and stays.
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
        // FreeType reads from these bytes without copying them, so they must stay in place as long
        // as the face is open.
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                               static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
            throw std::runtime_error("a built-in font is damaged");
        FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
        return face;
    }

    // Tries the font's own face, then the fallback, and remembers the outcome. An index of 0 marks
    // a character that neither has.
    const Source& SourceOf(Font font, char32_t character) {
        const auto [at, added] = sources.try_emplace(KeyOf(font, character));
        if (added) {
            FT_Face face = faces[static_cast<std::size_t>(font)];
            if (FT_Get_Char_Index(face, character) == 0) face = faces.back();
            const FT_UInt index = FT_Get_Char_Index(face, character);
            // Unscaled, the advance comes in font units: 600 in a font of 1000 units per em is 0.6
            // ems.
            FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
            // No font has it: rather nothing at all than the empty box that stands in for it.
            const float advance = index == 0 ? 0 : static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
            at->second = {face, index, advance};
        }
        return at->second;
    }
};

namespace {

// The task in `PrepareAhead` uses this instead of `Get`, which would wait for that very task.
GlyphAtlas& Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

std::future<void>& Ahead() {
    static std::future<void> ahead;
    return ahead;
}

} // namespace

GlyphAtlas& GlyphAtlas::Get() {
    // `get` leaves the future invalid, so later calls don't wait. It also rethrows here what the
    // task threw.
    if (Ahead().valid()) Ahead().get();
    return Shared();
}

void GlyphAtlas::PrepareAhead(std::u32string characters) {
    if (Ahead().valid()) return;
    Ahead() = std::async(std::launch::async, [characters = std::move(characters)] {
        YieldToFrames();
        for (const Font font : {Font::Body, Font::Title}) Shared().Prepare(font, characters);
    });
}

GlyphAtlas::GlyphAtlas() : faces(std::make_unique<Faces>()) {
    FT_Init_FreeType(&faces->library);
    faces->faces = {faces->Open("fonts/Quicksand-Bold.ttf"), faces->Open("fonts/Dosis-ExtraBold.otf"),
                    faces->Open("fonts/DejaVuSans-Bold.ttf")};
}

// Closes the faces opened from the library as well.
GlyphAtlas::~GlyphAtlas() { FT_Done_FreeType(faces->library); }

float GlyphAtlas::Advance(Font font, char32_t character, char32_t next) {
    const auto& source = faces->SourceOf(font, character);
    FT_Vector kerning{};
    // Glyph indices mean something only within their own face, so there is no kerning between a
    // font and the fallback. `source` stays valid through this second lookup, as an unordered map
    // doesn't move its elements.
    if (const auto& after = faces->SourceOf(font, next); after.face == source.face)
        FT_Get_Kerning(source.face, source.index, after.index, FT_KERNING_UNSCALED, &kerning);
    return source.advance + static_cast<float>(kerning.x) / source.face->units_per_EM;
}

GlyphAtlas::Glyph GlyphAtlas::Find(Font font, char32_t character) {
    if (const auto at = faces->drawn.find(KeyOf(font, character)); at != faces->drawn.end()) return at->second;
    // Drawn before its entry is made, since `Draw` may clear `drawn` to make room.
    const Glyph glyph = Draw(font, character);
    return faces->drawn[KeyOf(font, character)] = glyph;
}

/// A full sheet starts afresh, which at worst garbles the texts already painted in this one frame.
void GlyphAtlas::MakeRoom(int width, int height) {
    // A glyph too wide for the rest of the shelf opens a new one below the tallest glyph of this
    // one.
    if (penX + width > side) penY += std::exchange(shelfHeight, 0), penX = 0;
    if (penY + height > side) {
        penX = penY = shelfHeight = 0;
        faces->drawn.clear();
        // `resize` zeroes only the rows it adds, so old glyphs in the rows that remain are wiped
        // here.
        std::ranges::fill(texels, 0);
    }
    shelfHeight = std::max(shelfHeight, height);
    texels.resize(static_cast<std::size_t>(side) * RowsInUse());
}

bool GlyphAtlas::CanDraw(char32_t character) { return faces->SourceOf(Font::Body, character).index != 0; }

// Gives nothing for a character without a font, a failed load or a glyph without pixels, such as a
// space. Callers cache these as an empty `Glyph`, so they are not tried again.
std::optional<GlyphAtlas::Bitmap> GlyphAtlas::Render(Font font, char32_t character) {
    const auto& source = faces->SourceOf(font, character);
    if (source.index == 0) return {};
    if (FT_Load_Glyph(source.face, source.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
    if (source.face->glyph->bitmap.width == 0) return {};
    return Bitmap(*source.face->glyph);
}

GlyphAtlas::Glyph GlyphAtlas::Place(const Bitmap& bitmap, const Field& field) {
    MakeRoom(field.width, field.height);
    for (int y = 0; y < field.height; ++y)
        std::ranges::copy(std::span(field.texels).subspan(static_cast<std::size_t>(y) * field.width, field.width),
                          texels.begin() + static_cast<std::ptrdiff_t>(penY + y) * side + penX);
    // The margin moves the corner out by `reach`. A bitmap at left 12, top 144 has its corner at
    // (0.0625, 0.75) ems, and its field at (-0.125, 0.9375).
    const Vec2 topLeft = Vec2{bitmap.left, bitmap.top} / pixelsPerEm + Vec2{-reach, reach};
    const Glyph glyph{{topLeft - Vec2{0, field.height} / texelsPerEm, topLeft + Vec2{field.width, 0} / texelsPerEm},
                      {Vec2{penX, penY + field.height} / side, Vec2{penX + field.width, penY} / side}};
    penX += field.width;
    ++version;
    return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Draw(Font font, char32_t character) {
    const std::optional<Bitmap> bitmap = Render(font, character);
    return bitmap ? Place(*bitmap, Field(*bitmap)) : Glyph{};
}

void GlyphAtlas::Prepare(Font font, std::span<const char32_t> characters) {
    std::vector<char32_t> missing;
    for (const char32_t character : characters)
        if (!faces->drawn.contains(KeyOf(font, character)) && std::ranges::find(missing, character) == missing.end())
            missing.push_back(character);
    // A single glyph gains nothing from more cores and is left to `Find`.
    if (missing.size() < 2) return;
    // The font draws one glyph at a time; their fields, which take most of the time, are made side by side.
    std::vector<std::optional<Bitmap>> bitmaps;
    for (const char32_t character : missing) bitmaps.push_back(Render(font, character));
    std::vector<std::optional<Field>> fields(missing.size());
    InParallel(missing.size(), [&](std::size_t i) {
        if (bitmaps[i]) fields[i].emplace(*bitmaps[i]);
    });
    // One after another again, because `Place` moves the pen and may resize the texels.
    for (std::size_t i = 0; i < missing.size(); ++i)
        faces->drawn[KeyOf(font, missing[i])] = bitmaps[i] ? Place(*bitmaps[i], *fields[i]) : Glyph{};
}

} // namespace tolvenar
