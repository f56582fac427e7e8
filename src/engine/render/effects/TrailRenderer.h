#pragma once

#include "engine/render/effects/Ribbon.h"

namespace tolvenar {

/// The path that its object took in the last `time` seconds. It starts afresh when enabled, and after a teleport.
class TrailRenderer : public Ribbon {
public:
    float time = 0.3f;
    /// While false, what is there fades and nothing is added.
    bool emitting = true;

    void Clear() { marks.clear(); }

    void OnDisable() override { Clear(); }

private:
    struct Mark {
        Vec3 position;
        float time;
    };

    bool Advance() override;
    void Draw(EffectBatch& batch) const override;

    std::vector<Mark> marks; // oldest first
};

} // namespace tolvenar
