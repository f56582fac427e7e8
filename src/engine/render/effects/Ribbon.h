#pragma once

#include "engine/math/Ramp.h"
#include "engine/render/effects/EffectAtlas.h"
#include "engine/render/effects/EffectRenderer.h"

namespace tolvenar {

/// How a line or a trail looks. Width and colour run from its first point (a trail's head), at 0, to its last, at 1.
struct RibbonStyle {
    Stripe stripe = Stripe::Soft;
    Curve width = 1.f; // world units
    Gradient color;
    float glow = 0; // as an emitter's
};

/// A strip that always faces the camera. It shows while it is enabled.
class Ribbon : public EffectRenderer {
public:
    RibbonStyle style;
    /// Slides the pattern along; it repeats at 1.
    float textureOffset = 0;

    void OnEnable() override { Wake(); }

protected:
    void DrawThrough(EffectBatch& batch, const std::vector<Vec3>& path) const;
};

} // namespace tolvenar
