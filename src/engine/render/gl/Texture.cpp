/*
 * Turns pictures and raw bytes into textures, with their smaller levels made on the processor
 * where it can. Pictures go through Of, which keeps one texture with each picture, multiplies
 * colour by alpha and takes levels that MakeAhead has finished, if there are any. Raw bytes go
 * straight to a constructor and are stored as given. Both ways end in the private constructor,
 * which reserves the storage and fills it. Of also stamps each texture with the frame count, by
 * which LetUnshownPicturesGo later judges it.
 */
#include "engine/render/gl/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace tolvenar {
namespace {

// Textures are made and changed on this unit, so the bindings on the units that shaders read stay
// as they are. It is left as the active unit, though, so code that binds a texture must select its
// own unit first, as Bind does.
constexpr int workbenchUnit = 7; // no shader reads it

struct Layout {
    GLint stored;
    GLenum channels, type;
};

// `stored` must be a sized format, as glTexStorage2D takes no other, while `channels` and `type`
// describe the bytes handed in. The two sides must be a pair that OpenGL accepts together.
Layout LayoutOf(Texture::Format format) {
    switch (format) {
    case Texture::Format::Red: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case Texture::Format::Depth: return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    case Texture::Format::Shadow: return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
    default: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

// This has to come before any averaging or filtering, or the colour hidden in transparent texels
// would bleed into visible edges. Adding 127 rounds to the nearest value: 200 at alpha 128 gives
// (25600 + 127) / 255 = 100, and at alpha 255 a colour stays exactly as it was.
Pixels Premultiplied(Pixels pixels) {
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4)
        for (std::size_t k = i; k < i + 3; ++k)
            pixels.rgba[k] = static_cast<std::uint8_t>((pixels.rgba[k] * pixels.rgba[i + 3] + 127) / 255);
    return pixels;
}

// The 0 marks formats whose texels HalfSize cannot average byte by byte; the constructor leaves
// their levels to OpenGL.
int BytesPerTexel(Texture::Format format) {
    switch (format) {
    case Texture::Format::Rgba: return 4;
    case Texture::Format::Red: return 1;
    default: return 0;
    }
}

/// The next smaller level of a mipmap chain, each texel the average of the two by two below it. An odd last row or
/// column counts twice in the texels along its edge.
std::vector<std::uint8_t> HalfSize(const std::uint8_t* texels, int width, int height, int bytes) {
    const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
    std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * halfHeight * bytes);
    // The clamp keeps reads inside the image when a side is 1: column 1 then reads column 0 again.
    const auto at = [&](int x, int y, int channel) {
        return texels[(static_cast<std::size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)) * bytes +
                      channel];
    };
    for (int y = 0; y < halfHeight; ++y)
        for (int x = 0; x < halfWidth; ++x)
            for (int channel = 0; channel < bytes; ++channel) {
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                // Adding 2 rounds to the nearest value: 10, 11, 11 and 11 sum to 43, and 45 / 4
                // gives 11.
                half[(static_cast<std::size_t>(y) * halfWidth + x) * bytes + channel] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
    return half;
}

/// Every level of a mipmap chain below the full size, down to one texel.
std::vector<std::vector<std::uint8_t>> SmallerLevels(const std::uint8_t* texels, int width, int height, int bytes) {
    std::vector<std::vector<std::uint8_t>> levels;
    // Each level is made from the one before it, until both sides are 1: 8 by 3 gives 4 by 1, 2 by
    // 1 and 1 by 1. An image of one texel gives no levels. UploadLevels halves its sizes by the
    // same rule, and the two must stay in step.
    for (; width > 1 || height > 1; width = std::max(width / 2, 1), height = std::max(height / 2, 1))
        levels.push_back(HalfSize(levels.empty() ? texels : levels.back().data(), width, height, bytes));
    return levels;
}

} // namespace

// No OpenGL is called here, which is what lets MakeAhead run it on another core. The smaller
// levels are complete before the first is appended, so `texels` may reallocate without disturbing
// their source.
Texture::Levels::Levels(const Pixels& pixels, bool mipmaps) : width(pixels.width), height(pixels.height) {
    texels.push_back(Premultiplied(pixels).rgba);
    if (mipmaps) std::ranges::move(SmallerLevels(texels.front().data(), width, height, 4), std::back_inserter(texels));
}

Texture::Texture(int width, int height, const void* bytes, Options options)
    : Texture(width, height, bytes, options, nullptr) {}

Texture::Texture(const Levels& levels, Options options)
    : Texture(levels.width, levels.height, levels.texels.front().data(), options, &levels) {}

Texture::Texture(int width, int height, const void* bytes, Options options, const Levels* made)
    : width(width), height(height), options(options) {
    Bind(workbenchUnit);
    const Layout layout = LayoutOf(options.format);
    // Rows come without padding. With the default alignment of 4, a one-byte texture 5 texels wide
    // would be read as if each row took 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Room for every level at once: given one by one, each level past the first had the rasteriser move the
    // texture into a new allocation, as long as the first level took to upload.
    int levelCount = 1;
    // Counts the halvings of the longer side: 300 passes through 150, 75, 37, 18, 9, 4 and 2 to 1,
    // which makes nine levels with the full size. The storage cannot change its size or format
    // afterwards, only its content.
    if (options.mipmaps)
        for (int side = std::max(width, height); side > 1; side /= 2) ++levelCount;
    glTexStorage2D(GL_TEXTURE_2D, levelCount, static_cast<GLenum>(layout.stored), width, height);
    if (bytes) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, layout.channels, layout.type, bytes);
    // Depth read as a number cannot be filtered linearly in OpenGL ES 3.0; the texture would count
    // as incomplete. Shadow can, because there it is the results of the comparison that are
    // blended.
    const GLint filter = options.format == Format::Depth ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    !options.mipmaps       ? filter
                    : options.blendsLevels ? GL_LINEAR_MIPMAP_LINEAR
                                           : GL_LINEAR_MIPMAP_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs this mode. The comparison itself stays at its default, which passes
    // where the reference is less than or equal to the stored depth.
    if (options.format == Format::Shadow)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // The rasteriser would compile a program of its own to make the levels, which costs more than making them here.
    const int bytesPerTexel = BytesPerTexel(options.format);
    // Finished levels are used if there are any. Levels made without mipmaps hold only the full
    // size, so the rest is then worked out from `bytes`. Depth formats and textures without bytes
    // fall through to OpenGL, which does nothing unless mipmaps are wanted.
    if (made && made->texels.size() > 1 && options.mipmaps)
        UploadLevels(std::span(made->texels).subspan(1));
    else if (bytes && options.mipmaps && bytesPerTexel > 0)
        UploadLevels(SmallerLevels(static_cast<const std::uint8_t*>(bytes), width, height, bytesPerTexel));
    else
        RefreshMipmaps();
}

// The texture must be bound on the active unit, and its storage must have room for as many levels
// as `smaller` holds.
void Texture::UploadLevels(std::span<const std::vector<std::uint8_t>> smaller) {
    const Layout layout = LayoutOf(options.format);
    int levelWidth = width, levelHeight = height, depth = 0;
    for (const std::vector<std::uint8_t>& level : smaller) {
        levelWidth = std::max(levelWidth / 2, 1);
        levelHeight = std::max(levelHeight / 2, 1);
        glTexSubImage2D(GL_TEXTURE_2D, ++depth, 0, 0, levelWidth, levelHeight, layout.channels, layout.type,
                        level.data());
    }
}

Texture& Texture::Of(const Picture& picture, Options options) {
    static const Picture white([] { return Pixels{1, 1, {255, 255, 255, 255}}; });
    // The white texel is a picture like any other, so its texture too is remade when stale. The
    // caller's options do not apply to it.
    if (!picture) return Of(white);
    std::shared_ptr<void>& uploaded = picture.Uploaded();
    if (!uploaded || static_cast<Texture*>(uploaded.get())->IsStale()) {
        // Only MakeAhead below finishes pictures ahead, and always into levels.
        if (const auto levels = std::static_pointer_cast<const Levels>(picture.TakeFinished()))
            uploaded = std::make_shared<Texture>(*levels, options);
        else
            uploaded = std::make_shared<Texture>(Levels(picture.GetPixels(), options.mipmaps), options);
        picture.LetPixelsGo();
    }
    Texture& texture = *static_cast<Texture*>(uploaded.get());
    // Each request counts as showing the picture in the current frame.
    texture.shownIn = framesDrawn;
    return texture;
}

void Texture::MakeAhead(const Picture& picture, Options options) {
    // Only the mipmap choice is captured, as Levels depends on no other option.
    picture.MakeAhead([mipmaps = options.mipmaps](const Pixels& pixels) -> std::shared_ptr<const void> {
        return std::make_shared<const Levels>(pixels, mipmaps);
    });
}

void Texture::LetUnshownPicturesGo() {
    Picture::LetUploadsGo([](const void* uploaded) {
        const auto& texture = *static_cast<const Texture*>(uploaded);
        // True keeps the texture. FrameDrawn must have run just before: a picture asked for in
        // frame 41 is stamped 41, and the count is then 42, so 42 - 1 matches. References that Of
        // returned for the textures let go are no longer valid.
        return !texture.options.interface || texture.shownIn == framesDrawn - 1;
    });
}

void Texture::Update(int x, int y, int columns, int rows, const void* bytes) {
    Bind(workbenchUnit);
    const Layout layout = LayoutOf(options.format);
    // The rectangle must lie within the texture and its rows be tightly packed. Colours are stored
    // as they come, not multiplied by alpha.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, columns, rows, layout.channels, layout.type, bytes);
    RefreshMipmaps();
}

void Texture::RefreshMipmaps() {
    if (!options.mipmaps) return;
    // Callers such as RenderTarget::CopyTo have not bound this texture, so it is bound here.
    Bind(workbenchUnit);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture.Name());
}

} // namespace tolvenar
