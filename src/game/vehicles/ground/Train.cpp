#include "game/vehicles/ground/Train.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/triggers/TriggerBixel.h"
#include "game/match/input/Controls.h"
#include "game/match/input/MouseLook.h"

namespace tolvenar {
namespace {

constexpr float widestSwing = 75, gunnerPitch = 8; // degrees

} // namespace

void BixelTrain::OnCreate() {
    WheeledRide::OnCreate();
    MountOn(*tracks);
}

void BixelTrain::Destroy() {
    if (!used || destroyed) return;
    const Pose wreck = object.WorldPose();
    WheeledRide::Destroy();
    TriggerBixel::Launch(explosion, neutralTeam, lastHit, IsMine(), wreck.position, wreck.rotation);
}

void BixelTrainFollower::DeclareCalls(Calls<BixelTrainFollower>& calls) {
    calls.Inherit<Vehicle>();
    // The gunner's word as it boards, or the master's to a joiner for a wagon that the joiner took over meanwhile.
    calls.Add("SyncRot", &BixelTrainFollower::SyncRot, From::OwnerOrMaster);
}

void BixelTrainFollower::OnCreate() {
    Vehicle::OnCreate();
    MountOn(*tracks);
    minigunTargetRot = minigun->LocalEuler();
}

void BixelTrainFollower::EquipVehicle() {
    // The track turns by each machine's own clock, so all take the gunner's word for where it is.
    if (IsRiderHere()) netView->Call("SyncRot", To::All, tracks->Rotation());
    Vehicle::EquipVehicle();
    if (IsHeldByLocalHuman()) myBixel->KeepHeading(true);
}

void BixelTrainFollower::ConnectedPlayerLoaded(Player joiner) {
    netView->Call("SyncRot", joiner, tracks->Rotation());
    Vehicle::ConnectedPlayerLoaded(joiner);
}

void BixelTrainFollower::DropVehicle() {
    if (IsHeldByLocalHuman()) myBixel->KeepHeading(false);
    Vehicle::DropVehicle();
}

void BixelTrainFollower::Drive() {
    if (!IsHeldByLocalHuman()) return;
    minigunTargetRot.y = Clamp(minigunTargetRot.y + myBixel->myInput->yRot, -widestSwing, widestSwing);
    minigun->SetLocalEuler(minigunTargetRot);
    myBixel->object.SetRotation(minigun->Rotation());
    myBixel->SetLookPitch(gunnerPitch);
}

void BixelTrainFollower::UseItem(Vec3) {
    sound->Play();
    myBixel->GetPooledObject(bulletPool, shootPos->Position(), shootPos->Rotation());
}

} // namespace tolvenar
