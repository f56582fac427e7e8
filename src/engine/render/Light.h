#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Enlisted.h"

namespace tolvenar {

/// A lamp that shines all round and casts no shadow; the sun is the `Atmosphere`'s. Under `StaticScenery` a lamp is
/// baked: free, and fixed. Of the others, the nearest four light each mesh.
class Light : public Enlisted<Light> {
public:
    Color color;
    float range;
    float intensity;

    explicit Light(Color color = {}, float range = 20, float intensity = 1)
        : color(color), range(range), intensity(intensity) {}

    bool IsBaked() const { return baked; }

private:
    friend class StaticScenery;
    bool baked = false;
};

/// A soft round shadow on whatever lies below the object, which grounds it even with shadows switched off.
/// It belongs at the object's feet.
class BlobShadow : public Enlisted<BlobShadow> {
public:
    float radius; // world units, whatever the object's scale
    float darkness = 0.85f;
    float reach = 30; // the height at which it has faded away

    explicit BlobShadow(float radius = 2) : radius(radius) {}
};

} // namespace tolvenar
