#pragma once

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/passes/DrawList.h"

#include <span>

namespace tolvenar {

/// How far sunlight gets within a box. Until something is drawn into it, it gets everywhere.
class ShadowMap {
public:
    explicit ShadowMap(int resolution);

    /// Covers `area`. While its size stays the same the map moves in whole texels, so that edges do not crawl. Casters
    /// may stray from their true outline by `texelsAstray`.
    void Draw(std::span<const DrawItem> items, const Bounds& area, Vec3 toSun, float texelsAstray = 1 / 3.f);

    const Texture& Depths() const { return target.Depths(); }
    /// From the world to the texture and its depths.
    Mat4 Lookup() const;
    /// In world units.
    float TexelSize() const { return texelSize; }

private:
    void Clear() const;

    int resolution;
    RenderTarget target;
    DrawList casters;
    Mat4 toLight;
    float texelSize = 0;
};

} // namespace tolvenar
