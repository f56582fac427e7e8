#include "game/vehicles/Ride.h"

#include "game/Layers.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/match/input/Controls.h"
#include "game/match/sync/RigidbodyMovementSync.h"
#include "game/match/sync/TransformSync.h"

namespace tolvenar {
namespace {

constexpr float walkingPace = 1; // units a second; anything slower stands

} // namespace

void Ride::DeclareCalls(Calls<Ride>& calls) {
    calls.Inherit<Item>();
    // A joiner's replay, beside the item's; from the master when the joiner took the ride over before it came.
    calls.Add("SyncRotation", &Ride::SyncRotation, From::OwnerOrMaster);
}

void Ride::OnCreate() {
    Item::OnCreate();
    rbMove = object.Get<RigidbodyMovement>();
    aimers = object.GetAllInChildren<RotationSync>();
    aimers.RemoveIf([this](const auto& aimer) { return aimer->object.template GetInParents<Ride>() != this; });
    if (footing == Footing::Fixed) Settle();
}

void Ride::MountOn(SceneObject& newCarrier) {
    carrier = newCarrier;
    object.SetParent(carrier);
    mounting = object.LocalPose();
    rb->SetKinematic(true);
}

void Ride::Remount() const {
    if (!carrier || destroyed) return;
    object.SetParent(carrier);
    object.SetLocalPose(mounting);
    rb->SetKinematic(true);
}

void Ride::Equip(int id) {
    Item::Equip(id);
    if (!isVehicle) return;
    myBixel->ShowFirstSlot();
    EquipVehicle();
    lastPosition = object.Position();
}

void Ride::EquipVehicle() {
    Item::EquipVehicle();
    if (footing == Footing::Fixed) {
        Settle();
    } else {
        rb->SetKinematic(false);
        rb->SetConstraints(Freeze::Rotation);
        HoldCopyToStream();
    }
    if (riderStreams) {
        myBixel->StreamFromSeat();
    }
    if (IsRiderHere())
        for (const auto& aimer : aimers) aimer->netView->TakeOver();
    SetAimersStreaming(true);
    UpdateWalker();
    SeatRider();
}

void Ride::SeatRider() {
    myBixel->object.SetParent(bixelPos);
    myBixel->object.SetLocalPosition({});
    if (!IsHeldByLocalHuman()) myBixel->object.SetLocalRotation({});
    seated = true;
}

void Ride::Drop() {
    const Ref<Bixel> rider = myBixel;
    if (!rider || !isVehicle) return Item::Drop();
    const Vec3 from = rider->object.Position(), exit = ExitPoint();
    DropVehicle();
    // Never through a wall, or out of the map with it.
    const auto wall = Physics::Linecast(from, exit, layers::scenery, Triggers::Ignore);
    rider->object.SetPosition(wall ? wall.point + wall.normal * rider->BodyRadius() : exit);
    rider->StreamOnFoot();
    Item::Drop();
    Settle();
    // The stream ends here, and the copies that followed it are still a little behind.
    if (IsMine()) TellWhereItWasLeft();
}

void Ride::TellWhereItWasLeft() const {
    if (!IsLeftFreeStanding()) return;
    netView->Call("SetPosition", To::Others, object.Position());
    netView->Call("SyncRotation", To::Others, object.Rotation());
}

void Ride::OnOwnerChanged() {
    Item::OnOwnerChanged();
    // A rider who was lost left the ride wherever each copy had last followed him to.
    if (IsMine() && used && !myBixel) TellWhereItWasLeft();
}

void Ride::SetKept(bool kept) {
    Item::SetKept(kept);
    // Nobody else turns the rider's guns either.
    for (const auto& aimer : aimers)
        if (!kept || aimer->netView->IsMine()) aimer->netView->SetKept(kept);
}

void Ride::ConnectedPlayerLoaded(Player joiner) {
    Item::ConnectedPlayerLoaded(joiner);
    if (used && !myBixel && IsLeftFreeStanding()) netView->Call("SyncRotation", joiner, object.Rotation());
}

bool Ride::IsLeftFreeStanding() const { return !destroyed && !carrier && footing != Footing::Fixed; }

void Ride::SyncRotation(Quat rotation) {
    if (!myBixel && !IsMine() && IsLeftFreeStanding()) object.SetRotation(rotation);
}

void Ride::HoldCopyToStream() {
    // Only undone where it was done: on the rider's machine, an attack may hold the ride still itself.
    if (!IsRiderHere())
        rb->SetKinematic(true);
    else if (heldToStream)
        rb->SetKinematic(false);
    heldToStream = !IsRiderHere();
}

void Ride::DropVehicle() {
    if (std::exchange(heldToStream, false)) rb->SetKinematic(false); // a carrier takes it back as it settles
    Item::DropVehicle();
    seated = false;
    travel = {};
    SetAimersStreaming(false);
    if (rbMove) rbMove->SetEnabled(false);
}

Vec3 Ride::ExitPoint() const { return myBixel->object.Position() - object.Forward() * exitDistance; }

void Ride::Settle() {
    object.LookAlong(object.Forward().Flat());
    Remount();
    weighted = false; // whatever boarding has done to the body since
    SetWeighted(true);
    rb->SetConstraints(footing == Footing::Fixed ? Freeze::All : parked);
    if (footing == Footing::Fixed) rb->SetKinematic(true);
}

void Ride::SyncMe(int value) {
    Item::SyncMe(value);
    if (!myBixel) Remount(); // the position that came with it was on the sender's carrier
}

void Ride::SetWeighted(bool value) {
    if (std::exchange(weighted, value) == value) return;
    rb->SetUseGravity(value);
    SetApplyGravity(value);
}

void Ride::UpdateWalker() const {
    if (rbMove) rbMove->SetEnabled(IsHeldByLocalHuman());
}

void Ride::SetAimersStreaming(bool streaming) const {
    for (const auto& aimer : aimers) aimer->SetEnabled(streaming);
}

bool Ride::IsRiderHere() const { return myBixel && myBixel->IsMine(); }

Vec3 Ride::Steering() const {
    return IsHeldByLocalHuman() ? Vec3{myBixel->myInput->right, 0, myBixel->myInput->forward} : Vec3::zero;
}

bool Ride::IsMoving() const { return (myBixel && !IsRiderHere() ? travel : rb->Velocity()).Length() > walkingPace; }

void Ride::TurnToward(Quat target, float rate) const {
    const Quat view = myBixel->object.Rotation();
    object.SetRotation(Slerp(object.Rotation(), target, rate * Time::Delta()));
    myBixel->object.SetRotation(view);
}

void Ride::OnFrame() {
    if (!myBixel || !isVehicle || Time::Delta() <= 0) return;
    // Asked each frame, as a bot and its ride pass to a new master.
    SetWeighted(IsRiderHere() && footing == Footing::Ground);
    if (footing != Footing::Fixed) HoldCopyToStream();
    if (!IsRiderHere()) rb->SetVelocity({});
    Drive();
    if (IsRiderHere() && footing != Footing::Fixed) StayInAirspace();

    const Vec3 step = object.Position() - std::exchange(lastPosition, object.Position());
    travel = step / Time::Delta();
    for (const auto& wheel : wheels) wheel->Rotate(Vec3::right * Degrees(Dot(step, object.Forward()) / wheelRadius));
}

void Ride::StayInAirspace() const {
    const Vec3 inside = airspace.Nearest(object.Position());
    const Vec3 outward = Direction(inside, object.Position());
    if (outward == Vec3::zero) return;
    object.SetPosition(inside);
    if (Dot(rb->Velocity(), outward) > 0) rb->SetVelocity(ProjectOnPlane(rb->Velocity(), outward));
}

void Ride::OnAfterFrame() {
    if (!myBixel) return;
    if (seated) {
        myBixel->object.SetLocalPosition({});
        if (IsRiderHere()) myBixel->object.LookAlong(myBixel->object.Forward().Flat());
        myBixel->GetInnerBody().SetRotation(RiderPosture());
    }
    if (isVehicle && IsHeldByLocalHuman()) myBixel->PlaceCameraPivot(zoomFactor, cameraDrop);
    Item::OnAfterFrame();
}

} // namespace tolvenar
