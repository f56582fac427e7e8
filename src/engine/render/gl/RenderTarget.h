#pragma once

#include "engine/render/gl/Texture.h"

#include <array>
#include <optional>

namespace tolvenar {

/// Textures to draw into. Their first row is the bottom of what is drawn.
class RenderTarget {
public:
    enum class Holds { Color, ColorAndDepth, Shadow };

    RenderTarget(int width, int height, Holds holds);

    /// The target in `slot`, made afresh unless it already has this size.
    static RenderTarget& Sized(std::optional<RenderTarget>& slot, int width, int height, Holds holds = Holds::Color);
    /// Draws into a target from now on, or with none into the window.
    static void Select(const RenderTarget* target, int width, int height);
    void Select() const { Select(this, width, height); }

    const Texture& Colors() const { return *colors; }
    const Texture& Depths() const { return *depths; }
    /// Its colours as they are, top row first.
    Pixels Read() const;
    /// Scales its colours into a texture, top row first.
    void CopyTo(Texture& texture) const;

private:
    GpuObject framebuffer{GpuObject::Kind::Framebuffer};
    int width, height;
    std::optional<Texture> colors, depths;
};

/// Runs the current program, whose vertex stage is screen.vert, on every pixel.
void DrawScreenTriangle();

/// Puts the OpenGL state back when it goes, so that a photograph can be taken in the middle of any pass.
class SavedGpuState {
public:
    SavedGpuState();
    SavedGpuState(const SavedGpuState&) = delete;
    ~SavedGpuState();

private:
    std::vector<std::function<void()>> restorers;
};

} // namespace tolvenar
