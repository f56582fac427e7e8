#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/GpuObject.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tolvenar {

/// An image that shaders can sample. The first row of its bytes is at v = 0, so a picture's top is.
class Texture {
public:
    enum class Format {
        Rgba,
        Red,    // one byte a pixel
        Depth,  // read as a number
        Shadow, // depth, read by comparison
    };
    struct Options {
        Format format = Format::Rgba;
        bool repeats = false;
        bool mipmaps = false;
        bool blendsLevels = true; // with mipmaps: mixes the two nearest sizes, at twice the reads of one
        bool interface = false;   // a picture of the menus or the HUD, which can be made again when wanted
    };

    /// A picture's texels as its texture holds them, its colour multiplied by its alpha: the full size first, and with
    /// mipmaps each smaller level after it.
    struct Levels {
        int width = 0, height = 0;
        std::vector<std::vector<std::uint8_t>> texels;

        Levels(const Pixels& pixels, bool mipmaps);
    };

    /// Making or changing a texture leaves what is bound alone. Null bytes leave its content undefined.
    Texture(int width, int height, const void* bytes, Options options);
    Texture(const Levels& levels, Options options);

    /// The picture's own texture, made on first use: clamped, with mipmaps, and with its colour multiplied by its
    /// alpha. Making a photograph draws, but restores the OpenGL state. An absent picture gives white.
    static Texture& Of(const Picture& picture) { return Of(picture, {.mipmaps = true}); }
    /// With other options, which count only on first use.
    static Texture& Of(const Picture& picture, Options options);
    /// Makes the picture's pixels on another core, and there too the texels that `Of` wants, for a frame soon to come.
    /// See Picture::MakeAhead.
    static void MakeAhead(const Picture& picture) { MakeAhead(picture, {.mipmaps = true}); }
    /// For `Of` with these options.
    static void MakeAhead(const Picture& picture, Options options);

    /// Ends a frame for the count of what it showed.
    static void FrameDrawn() { ++framesDrawn; }
    /// Lets go of the textures of interface pictures that the last frame did not show, such as the menus' once a match
    /// is under way. A picture shown again makes its texture anew.
    static void LetUnshownPicturesGo();

    /// Replaces a rectangle.
    void Update(int x, int y, int columns, int rows, const void* bytes);
    void RefreshMipmaps();
    void Bind(int unit = 0) const;

    int Width() const { return width; }
    int Height() const { return height; }
    unsigned Name() const { return texture.Name(); }
    bool IsStale() const { return texture.IsStale(); }

private:
    Texture(int width, int height, const void* bytes, Options options, const Levels* made);
    void UploadLevels(std::span<const std::vector<std::uint8_t>> smaller);

    static inline std::int64_t framesDrawn = 0;

    GpuObject texture{GpuObject::Kind::Texture};
    int width, height;
    Options options;
    std::int64_t shownIn = -1; // the frame that last asked for a picture's texture
};

} // namespace tolvenar
