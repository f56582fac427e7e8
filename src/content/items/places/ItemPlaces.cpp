/*
 * Puts items into a scene a little above their spot and leaves a component on each to settle it;
 * the list and pair forms go through the single one.
 */
#include "content/items/places/ItemPlaces.h"

#include "engine/physics/Physics.h"
#include "game/items/ItemLure.h"

namespace tolvenar {

SceneObject& PlaceItem(Scene& scene, const Template& item, Vec3 above, float yaw) {
    constexpr float headroom = 3;
    SceneObject& placed = scene.Place(item, above + Vec3::up * headroom, Quat::Yaw(yaw));
    const auto body = placed.Get<BoxCollider>();
    // The clearance is how far the collider's underside lies below the item's origin: a box 4 high
    // centred at 1.5 gives 0.5. An underside above the origin counts as 0, as does having no box.
    placed.Add<SettleOnGround>().clearance = body ? std::max(0.f, body->Size().y / 2 - body->Center().y) : 0;
    return placed;
}

void PlaceItems(Scene& scene, const Template& item, const std::vector<Vec3>& above) {
    for (const Vec3 point : above) PlaceItem(scene, item, point);
}

void PlacePair(Scene& scene, const Template& item, Vec3 above, float yaw) {
    PlaceItem(scene, item, above, yaw);
    // Negating x and z is a half turn about the origin, so the yaw gains 180 to match.
    PlaceItem(scene, item, above * Vec3{-1, 1, -1}, yaw + 180);
}

} // namespace tolvenar
