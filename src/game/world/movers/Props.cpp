/*
 * Places items and track once on start, steers the bag carrier every frame, and runs the plate's
 * timed routine each time it is enabled.
 */
#include "game/world/movers/Props.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/items/Item.h"

namespace tolvenar {

void ExtraGravity::OnStart() { object.Get<RigidBody>()->SetConstantForce(Vec3::down * gravity); }

void TrainTrackGenerator::OnStart() {
    constexpr float height = 0.125f;
    for (int i = 0; i < pieces; ++i) {
        // 30 pieces stand 12 degrees apart. Piece 0 lies at (20, 0.125, 0) with its rails along z,
        // the tangent there; piece 1 lies near (19.6, 0.125, 4.2), and the yaw of -12 keeps it on
        // the tangent.
        const float angle = 360.f * static_cast<float>(i) / pieces;
        track.Create({radius * CosDegrees(angle), height, radius * SinDegrees(angle)}, Quat::Yaw(-angle));
    }
}

void MoveFindables::OnStart() {
    if (!object.Get<NetworkView>()->IsMine()) return;
    // Used spots are struck from a copy, which leaves possibleMoveSpots whole. There must be at
    // least as many spots as items.
    List<Ref<SceneObject>> left = possibleMoveSpots;
    for (const auto& item : items) {
        const Ref<SceneObject> spot = Random::Pick(left);
        item->netView->Call("SetPosition", To::All, spot->Position());
        left.Remove(spot);
    }
}

void MoveArmyBags::MoveTowardsPickUp() {
    if (!DriveTowards(*pickUpSpot)) return;
    cosmeticBag->SetActive(true);
    // The next OnFrame then steers for the other spot.
    pickingUp = false;
}

void MoveArmyBags::MoveTowardsDropOff() {
    if (!DriveTowards(*dropOffSpot)) return;
    cosmeticBag->SetActive(false);
    pickingUp = true;
}

bool MoveArmyBags::DriveTowards(const SceneObject& spot) {
    constexpr float nearEnough = 1;
    const Vec3 goal = spot.Position();
    object.LookAt(goal);
    rb->SetVelocity(Direction(object.Position(), goal) * speed);
    return Distance(object.Position(), goal) < nearEnough;
}

Routine PlateBixel::WaitThenPop() {
    anim->SetTrigger(animTrigger);
    sparkles->object.SetActive(true);
    // With times of 1 and 0.5 the cheer comes 1.5 seconds after the animation and the sparkles
    // start.
    co_await Seconds(timeToPop + timeToYipee);
    yipee->Play();
}

} // namespace tolvenar
