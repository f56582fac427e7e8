/*
 * Draws a ribbon through its points, first converting them to world space if they are local.
 */
#include "engine/render/effects/LineRenderer.h"

namespace tolvenar {

void LineRenderer::Draw(EffectBatch& batch) const {
    if (worldSpace) return DrawThrough(batch, points);
    std::vector<Vec3> path;
    for (const Vec3 point : points) path.push_back(object.ToWorld(point));
    DrawThrough(batch, path);
}

} // namespace tolvenar
