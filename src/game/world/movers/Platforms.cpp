#include "game/world/movers/Platforms.h"

#include "game/characters/bixel/Bixel.h"
#include "game/vehicles/Vehicle.h"
#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

/// A rider goes wherever its vehicle does.
bool IsCarried(const Collider& body) {
    if (const auto vehicle = body.object.Get<Vehicle>()) return vehicle->isVehicle; // an egg stays with its carrier
    const auto bixel = OwnedBixel(body);
    return bixel && !bixel->IsRiding() && !bixel->hooked;
}

} // namespace

void MovingPlatform::OnFrame() {
    if (netView && !netView->IsMine()) {
        following = true;
        return;
    }
    if (std::exchange(following, false)) PickUpFromStream();
    timer += Time::Delta();
    const float way = timer / time;
    toMove->SetPosition(Lerp(startPos->Position(), endPos->Position(), increase ? way : 1 - way));
    if (timer <= time) return;
    increase = !increase;
    timer = 0;
}

void MovingPlatform::PickUpFromStream() {
    const Vec3 from = startPos->Position(), way = endPos->Position() - from;
    const float along = way == Vec3::zero ? 0 : Clamp01(Dot(toMove->Position() - from, way) / way.LengthSquared());
    timer = (increase ? along : 1 - along) * time;
}

void ChildBixel::OnTriggerEnter(Collider& other) {
    if (IsCarried(other)) other.object.SetParent(object);
}

void ChildBixel::OnTriggerExit(Collider& other) {
    // By now it may stand on the next platform.
    if (other.object.Parent() == Ref(object) && other.object.Get<Health>()) other.object.SetParent(nullptr);
}

} // namespace tolvenar
