#pragma once

#include "engine/core/Signal.h"
#include "engine/render/effects/EffectBatch.h"
#include "engine/render/effects/EffectRenderer.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/gl/VertexStream.h"

#include <optional>

namespace tolvenar {

/// Keeps the effects that are awake, and draws them in one call for each camera. It exists only beside a renderer.
class EffectPass {
public:
    EffectPass();
    ~EffectPass();

    /// Once a frame, after everything has moved.
    void Advance();

private:
    struct Resources {
        Resources();

        Texture atlas;
        VertexStream stream{3, 2, 4};
    };

    void Draw(const SceneView& view);

    List<Ref<EffectRenderer>> effects;
    EffectBatch batch;
    std::optional<Resources> resources; // made for the first effect that shows
    Subscription drawing;
};

} // namespace tolvenar
