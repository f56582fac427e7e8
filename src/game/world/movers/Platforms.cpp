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
    if (netView && !netView->IsMine()) return Follow();
    if (std::exchange(following, false)) PickUpFromStream();
    timer += Time::Delta();
    const float way = timer / time;
    toMove->SetPosition(Lerp(startPos->Position(), endPos->Position(), increase ? way : 1 - way));
    if (timer <= time) return;
    increase = !increase;
    timer = 0;
}

float MovingPlatform::Along() const {
    const Vec3 from = startPos->Position(), way = endPos->Position() - from;
    return way == Vec3::zero ? 0 : Clamp01(Dot(toMove->Position() - from, way) / way.LengthSquared());
}

void MovingPlatform::Follow() {
    // Which way the stream takes the deck, for the moment when this machine goes on by itself.
    const float along = Along();
    if (following && along != lastAlong) increase = along > lastAlong;
    lastAlong = along;
    following = true;
}

void MovingPlatform::PickUpFromStream() {
    const float along = Along();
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
