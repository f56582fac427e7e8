#pragma once

#include "game/items/Item.h"

namespace tolvenar {

class RigidbodyMovement;
class RotationSync;

/// An item that a Bixel sits in: the seat, the way in and out, and who gets to steer.
///
/// A subclass extends `EquipVehicle` and `DropVehicle`, which run on every machine with the rider set, and `Drive`.
/// One that clears `isVehicle` is carried like any item instead.
class Ride : public Item {
public:
    Ref<SceneObject> bixelPos; // the seat
    float lerpSpeed = 5;       // the share of a turn that is made per second
    float cameraDrop = 0;      // lowers the zoomed-out camera, so that the ride stays in view
    /// A rider cannot take it out of here.
    Bounds airspace{{-220, -20, -220}, {220, 100, 220}};
    List<Ref<SceneObject>> wheels; // roll about x
    float wheelRadius = 1;

    Ride() { isVehicle = true; }

    static void DeclareCalls(Calls<Ride>& calls);

    void Equip(int id) override;
    void SetPosition() override {}
    void Drop() override;
    void SyncMe(int value) override;
    /// A ride that has been driven and left also tells the joiner which way it faces.
    void ConnectedPlayerLoaded(Player joiner) override;

    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnOwnerChanged() override;

protected:
    enum class Footing { Ground, Air, Fixed };
    static constexpr float exitDistance = 4;

    void SetKept(bool kept) override;
    void EquipVehicle() override;
    void DropVehicle() override;
    /// Each frame that there is a rider, on every machine.
    virtual void Drive() {}
    virtual void SeatRider();
    /// Of the rider's visible body.
    virtual Quat RiderPosture() const { return object.Rotation(); }
    virtual Vec3 ExitPoint() const;
    /// Brings a ride that nobody is in to rest: level, and back on its carrier if it has one.
    virtual void Settle();

    /// Whether this machine plays the rider, be it a player or a bot.
    bool IsRiderHere() const;
    /// The rider's move input as (right, 0, forward); zero for anyone but the local human.
    Vec3 Steering() const;
    /// The same as a direction in the world, by the ride's own axes.
    Vec3 SteeredDirection() const { return object.Rotation() * Steering(); }
    /// Also true of a copy that follows the stream.
    bool IsMoving() const;
    /// Turns the ride but not the rider, whose view is their own.
    void TurnToward(Quat target, float rate) const;
    /// Switches the walker on if the local human rides, and off otherwise.
    void UpdateWalker() const;
    /// The stream alone moves a copy of a ridden ride, and nothing on that machine may push it off the rider's place.
    void HoldCopyToStream();
    void SetAimersStreaming(bool streaming) const;
    /// On the owner: puts the copies of a ride that nobody is in where it stands here.
    void TellWhereItWasLeft() const;
    void SetWeighted(bool value);
    /// Makes the present place on `newCarrier` the one that the ride returns to.
    void MountOn(SceneObject& newCarrier);

    Footing footing = Footing::Ground;
    bool riderStreams = false; // the other machines need the rider's facing
    bool seated = false;       // the rider is held to the seat
    bool heldToStream = false; // a copy's body is kinematic while it is ridden
    Vec3 travel;               // units a second, as measured while ridden
    Ref<RigidbodyMovement> rbMove;

private:
    /// Whether it stands where its rider left it, facing its own way rather than its carrier's.
    bool IsLeftFreeStanding() const;
    void SyncRotation(Quat rotation);
    void Remount() const;
    void StayInAirspace() const;

    List<Ref<RotationSync>> aimers;
    Ref<SceneObject> carrier;
    Pose mounting;
    Vec3 lastPosition;
    bool weighted = true;
};

} // namespace tolvenar
