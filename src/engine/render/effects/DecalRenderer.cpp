/*
 * Looks along the object's forward axis for a fixed surface and lays one speck flat on it. Advance
 * finds the surface that Draw then uses, and casts again only when the aim has changed.
 */
#include "engine/render/effects/DecalRenderer.h"

#include "engine/physics/Physics.h"
#include "engine/render/effects/EffectBatch.h"

namespace tolvenar {

bool DecalRenderer::Advance() {
    if (!IsLive()) return false;
    const Ray aim{object.Position(), object.Forward()};
    if (aim.origin == projected.origin && aim.direction == projected.direction) return true;
    projected = aim;
    const auto hit = Physics::Raycast(aim.origin, aim.direction, reach, Physics::defaultRayLayers, Triggers::Ignore);
    // A collider with a body may move, so it counts as no surface.
    surface = hit && !hit.collider->Body() ? Ray{hit.point, hit.normal} : Ray{};
    return true;
}

void DecalRenderer::Draw(EffectBatch& batch) const {
    constexpr float lift = 0.12f; // clear of the surface's own depth
    const float half = size * object.Scale().x / 2;
    if (surface.direction == Vec3::zero || half <= 0) return;
    // Taken from the position, so it stays the same every frame: coordinates adding up to 6.1234
    // give 6123.4, which wraps to 3.4 degrees.
    const float turn = Repeat(Dot(surface.origin, Vec3::one) * 1000, 360); // no two alike
    const Quat lying = Quat::FromTo(Vec3::forward, surface.direction) * Quat::Euler(0, 0, turn);
    batch.AddSpeck(speck, surface.At(lift), lying * Vec3::right * half, lying * Vec3::up * half, color, 0);
}

} // namespace tolvenar
