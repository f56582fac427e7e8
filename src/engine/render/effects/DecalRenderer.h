#pragma once

#include "engine/math/Color.h"
#include "engine/render/effects/EffectAtlas.h"
#include "engine/render/effects/EffectRenderer.h"

namespace tolvenar {

/// A mark on the fixed scenery that its object points at. Its width is `size` times the object's x scale.
class DecalRenderer : public EffectRenderer {
public:
    Speck speck = Speck::Splat;
    Color color;
    float size = 3;
    float reach = 8; // how far ahead the scenery may be

    void OnEnable() override { Wake(); }

private:
    bool Advance() override;
    void Draw(EffectBatch& batch) const override;

    Ray projected; // from where the surface was last looked for
    Ray surface;   // its point and normal; no normal when there is none
};

} // namespace tolvenar
