#pragma once

#include "engine/render/effects/Ribbon.h"

namespace tolvenar {

/// A beam, rope or band through `points`.
class LineRenderer : public Ribbon {
public:
    List<Vec3> points{Vec3{}, Vec3{}};
    /// Otherwise the points are in the object's space.
    bool worldSpace = true;

    void SetEnds(Vec3 from, Vec3 to) { points = {from, to}; }

private:
    void Draw(EffectBatch& batch) const override;
};

} // namespace tolvenar
