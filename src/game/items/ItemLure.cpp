/*
 * Moves an item's model between its own place and a turntable as the item becomes free or taken,
 * and, separately, settles unparented objects on the ground once at start.
 */
#include "game/items/ItemLure.h"

#include "engine/physics/Physics.h"
#include "game/Layers.h"

namespace tolvenar {

void ItemLure::Show(bool luring) const {
    // Switched on before the model moves in, and off only after it has moved out, so the model is
    // not hidden along with the turntable.
    if (luring) object.SetActive(true);
    if (turntable) {
        model->SetParentKeepingLocal(luring ? turntable : object.Parent());
        model->SetLocalPose(luring ? shown : Pose());
    }
    object.SetActive(luring);
}

void SettleOnGround::OnStart() {
    const auto hit =
        Physics::Raycast(object.Position(), Vec3::down, Physics::unlimited, layers::ground, Triggers::Ignore);
    if (hit && !object.Parent()) object.SetPosition(hit.point + Vec3::up * clearance);
    Remove();
}

} // namespace tolvenar
