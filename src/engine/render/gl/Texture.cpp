#include "engine/render/gl/Texture.h"

#include <epoxy/gl.h>

namespace tolvenar {
namespace {

constexpr int workbenchUnit = 7; // no shader reads it

struct Layout {
    GLint stored;
    GLenum channels, type;
};

Layout LayoutOf(Texture::Format format) {
    switch (format) {
    case Texture::Format::Red: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case Texture::Format::Depth: return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    case Texture::Format::Shadow: return {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT};
    default: return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    }
}

Pixels Premultiplied(Pixels pixels) {
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4)
        for (std::size_t k = i; k < i + 3; ++k)
            pixels.rgba[k] = static_cast<std::uint8_t>((pixels.rgba[k] * pixels.rgba[i + 3] + 127) / 255);
    return pixels;
}

} // namespace

Texture::Texture(int width, int height, const void* bytes, Options options)
    : width(width), height(height), options(options) {
    Bind(workbenchUnit);
    const Layout layout = LayoutOf(options.format);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.stored, width, height, 0, layout.channels, layout.type, bytes);
    const GLint filter = options.format == Format::Depth ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    !options.mipmaps       ? filter
                    : options.blendsLevels ? GL_LINEAR_MIPMAP_LINEAR
                                           : GL_LINEAR_MIPMAP_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (options.format == Format::Shadow)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    RefreshMipmaps();
}

Texture& Texture::Of(const Picture& picture, Options options) {
    static const Picture white([] { return Pixels{1, 1, {255, 255, 255, 255}}; });
    if (!picture) return Of(white);
    std::shared_ptr<void>& uploaded = picture.Uploaded();
    if (!uploaded || static_cast<Texture*>(uploaded.get())->IsStale()) {
        const Pixels pixels = Premultiplied(picture.GetPixels());
        uploaded = std::make_shared<Texture>(pixels.width, pixels.height, pixels.rgba.data(), options);
        picture.LetPixelsGo();
    }
    return *static_cast<Texture*>(uploaded.get());
}

void Texture::Update(int x, int y, int columns, int rows, const void* bytes) {
    Bind(workbenchUnit);
    const Layout layout = LayoutOf(options.format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, columns, rows, layout.channels, layout.type, bytes);
    RefreshMipmaps();
}

void Texture::RefreshMipmaps() {
    if (!options.mipmaps) return;
    Bind(workbenchUnit);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture.Name());
}

} // namespace tolvenar
