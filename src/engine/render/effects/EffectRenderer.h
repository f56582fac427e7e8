#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class EffectBatch;

/// The base of particles, lines, trails and decals. All their work is done for the renderer, and only while they are
/// awake: without a renderer, or with nothing to show, they cost nothing.
class EffectRenderer : public Component {
protected:
    /// Asks for `Advance` and `Draw` from this frame on.
    void Wake();

private:
    friend class EffectPass;

    /// Once a frame; false goes back to sleep.
    virtual bool Advance() { return IsLive(); }
    /// Once for each camera.
    virtual void Draw(EffectBatch& batch) const = 0;

    static inline List<Ref<EffectRenderer>>* awakeEffects = nullptr; // null without a renderer
    bool awake = false;
};

inline void EffectRenderer::Wake() {
    if (awakeEffects && !std::exchange(awake, true)) awakeEffects->Add(this);
}

} // namespace tolvenar
