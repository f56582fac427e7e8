#pragma once

#include "game/match/sync/StateSynchroniser.h"

namespace tolvenar {

class RigidBody;
class RigidbodyMovement;

/// Streams a character's, creature's or vehicle's pose and aim. The copy of one that a player walks runs ahead along
/// its velocity, to make up for the ping.
class RigidbodyMovementSync : public StateSynchroniser {
public:
    /// The aim pivot; optional.
    Ref<SceneObject> cameraPoint;
    /// Optional; bends with the aim on remote copies.
    Ref<SceneObject> chestBone;
    /// The chest pitches about its z axis instead of its y axis.
    bool rudolphChest = false;
    bool syncRotOnly = false;
    /// For walk animations on remote copies.
    bool isMoving = false;

    /// False stops following the position, as while riding; rotation and aim still follow.
    void SyncMove(bool state);
    void SetBot(bool state) { isBot = state; }

    void OnSerializeState(StateStream& stream) override;
    void ResetTargets() override;
    void OnCreate() override;
    void OnAfterFrame() override;

protected:
    void Follow() override;
    virtual void SyncedMovement();
    virtual void SyncCamRot();
    virtual bool UsesDeadReckoning() const { return rbMove && !isBot; }
    /// The least speed, in units a second, at which dead reckoning closes a gap.
    virtual float SpeedFloor() const { return 2; }

    Ref<RigidbodyMovement> rbMove;

private:
    /// The velocity that the owner streams: the body's, or the way that it went when the two part.
    Vec3 StatedVelocity();
    void CheckDrift();
    void DeadReckon();
    void CatchUp();

    Ref<RigidBody> rb;
    Vec3 syncEndPosition, syncVelocity;
    /// Where the last state put the owner, and when it came: where the owner is by now, if it kept its velocity.
    Vec3 heardPosition;
    float heardAt = 0;
    Vec3 lastStatedPosition;
    float lastStatedTime = 0;
    Quat syncEndRot, syncCamRot;
    bool syncMove = true, isBot = false;
    bool catchingUp = false;
};

/// For bot templates that want dead reckoning although they are bots.
class BotMovementSync : public RigidbodyMovementSync {
private:
    bool UsesDeadReckoning() const override { return static_cast<bool>(rbMove); }
    float SpeedFloor() const override { return 0; }
};

/// Streams one part's position and another's rotation.
class RigidbodyMovementSyncSpecific : public RigidbodyMovementSync {
public:
    Ref<SceneObject> toPos = object, toRot = object;

    void OnSerializeState(StateStream& stream) override;
    void ResetTargets() override;

private:
    void Follow() override { SyncedMovement(); }
    void SyncedMovement() override;

    Vec3 syncEnd;
    Quat syncEndR;
};

} // namespace tolvenar
