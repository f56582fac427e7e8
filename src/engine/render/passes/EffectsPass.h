#pragma once

#include "engine/render/SceneView.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/gl/RenderTarget.h"

namespace tolvenar {

/// Applies a profile's screen effects on the way from a drawn scene to the screen.
class EffectsPass {
public:
    /// Where the scene is to be drawn.
    const RenderTarget& Canvas(const SceneView& view);
    /// `before` is the same camera's view a frame ago. With no target it draws into the window.
    void Apply(const EffectsProfile& profile, const SceneView& view, const SceneView& before,
               const RenderTarget* target);

private:
    /// A small picture and a twin to blur it through.
    struct Soft {
        std::optional<RenderTarget> result, spare;

        void Blur(Vec2 stride);
    };

    void DrawGlow(const SceneView& view);
    void DrawOcclusion(const SceneView& view);

    std::optional<RenderTarget> canvas;
    Soft glow, occlusion;
};

} // namespace tolvenar
