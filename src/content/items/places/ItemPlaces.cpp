#include "content/items/places/ItemPlaces.h"

#include "engine/physics/Physics.h"
#include "game/items/ItemLure.h"

namespace tolvenar {

SceneObject& PlaceItem(Scene& scene, const Template& item, Vec3 above, float yaw) {
    SceneObject& placed = scene.Place(item, above, Quat::Yaw(yaw));
    const auto body = placed.Get<BoxCollider>();
    placed.Add<SettleOnGround>().clearance = body ? std::max(0.f, body->Size().y / 2 - body->Center().y) : 0;
    return placed;
}

void PlaceItems(Scene& scene, const Template& item, std::initializer_list<Vec3> above) {
    for (const Vec3 point : above) PlaceItem(scene, item, point);
}

} // namespace tolvenar
