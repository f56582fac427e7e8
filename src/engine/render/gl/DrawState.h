#pragma once

#include "engine/render/Material.h"

namespace tolvenar {

/// How the next draws meet what is already there: `DrawState{.blend = Blend::Additive, .depthTest = true}.Apply()`.
struct DrawState {
    enum class Cull { None, Back, Front };

    /// Additive adds colour times alpha. Its alpha is also how much it blooms.
    Blend blend = Blend::Opaque;
    bool depthTest = false;
    bool depthWrite = false;
    Cull cull = Cull::None;

    /// Set by the renderer while a scene is drawn for bloom: the target's alpha then falls where things glow.
    static inline bool markingGlow = false;

    void Apply() const;

    /// Confines drawing to a rectangle, in pixels from the bottom left.
    static void Clip(int x, int y, int width, int height);
    static void Unclip();
};

} // namespace tolvenar
