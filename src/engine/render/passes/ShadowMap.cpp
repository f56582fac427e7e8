/*
 * Draws the depths of shadow casters as the sun sees them, without perspective, and gives the
 * matrix that finds a world position in that map. `Draw` fits a box round the area, keeps the
 * casters that reach into it and draws them. `Lookup` depends on the box of the latest `Draw`, so
 * it has to be read again after each one.
 */
#include "engine/render/passes/ShadowMap.h"

#include "engine/render/gl/DrawState.h"
#include "engine/render/gl/Shader.h"

#include <epoxy/gl.h>

namespace tolvenar {

ShadowMap::ShadowMap(int resolution)
    : resolution(resolution), target(resolution, resolution, RenderTarget::Holds::Shadow) {
    Clear();
}

void ShadowMap::Clear() const {
    target.Select();
    DrawState{.depthTest = true, .depthWrite = true}.Apply();
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Draw(std::span<const DrawItem> items, const Bounds& area, Vec3 toSun, float texelsAstray) {
    constexpr float margin = 1.02f; // keeps the border clear, as it stands for everything outside
    const Pose sun{.rotation = Quat::LookRotation(-toSun).Inverse()};
    const Bounds lit = sun.ToWorld(area);
    const Vec3 size = Max(lit.Size() * margin, Vec3::one), texel = size / static_cast<float>(resolution);
    // Moves the box in whole texels only, so that shadow edges don't shimmer as the area moves:
    // with texels of 0.1, 3.26 becomes 3.3.
    const Vec3 center{std::round(lit.Center().x / texel.x) * texel.x, std::round(lit.Center().y / texel.y) * texel.y,
                      lit.Center().z};
    const Vec3 scale = Unscale(Vec3::one * 2, size);
    // Maps the box to -1 to 1: a size of 100 gives a scale of 0.02, which takes 50 from the centre
    // to 1.
    toLight = Mat4::Of({-center * scale, {}, scale}) * Mat4::Of(sun);
    texelSize = std::max(texel.x, texel.y);

    for (const DrawItem& item : items) {
        // How far the item's centre lies beyond the box's sides, negative inside. At 2 beyond, a
        // radius of 3 still reaches in. Depth along the sun isn't tested.
        const Vec3 aside = Abs(sun.ToWorld(item.bounds.Center()) - center) - size / 2;
        if (item.castsShadow && std::max(aside.x, aside.y) < item.Radius()) casters.Add(item, texelSize * texelsAstray);
    }
    Clear();
    Shader::Use("depth").Set("lightMatrix", toLight);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths back a little, more on slopes, so that surfaces don't shadow
    // themselves.
    glPolygonOffset(1.5f, 4);
    casters.Draw([](const Material& material, const Bounds&) {
        const auto cull = material.doubleSided ? DrawState::Cull::None : DrawState::Cull::Back;
        DrawState{.depthTest = true, .depthWrite = true, .cull = cull}.Apply();
    });
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Moves the range from -1 to 1 into 0 to 1, as texture coordinates and stored depths need.
Mat4 ShadowMap::Lookup() const { return Mat4::Of({Vec3::one / 2, {}, Vec3::one / 2}) * toLight; }

} // namespace tolvenar
