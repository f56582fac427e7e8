#pragma once

#include "engine/scene/Component.h"
#include "net/client/Calls.h"

namespace tolvenar {

class AudioSource;
class CapsuleCollider;
class Controls;
class NetworkView;
class RigidBody;
struct RaycastHit;

/// The walker of characters and ground mounts: moves the body by the local input on the owner's machine, and keeps a
/// ground test up to date on every machine.
class RigidbodyMovement : public Component {
public:
    float speed = 10;     // units per second
    float jumpHeight = 5; // the jump's impulse
    float airSpeed = 2000, iceSpeed = 1000;
    bool restrictedJumping = true; // in the air, steer by force only
    bool canJump = true;           // when off, there is no ground test either
    bool isItem = false;           // a mount, which reads the jump key itself
    Ref<AudioSource> jump;

    Ref<RigidBody> rb;
    float tempSpeedFactor = 1; // slows and boosts multiply it, and divide it again
    float groundDistance = 0;
    bool grounded = false;
    bool disabled = false; // input is ignored

    static void DeclareCalls(Calls<RigidbodyMovement>& calls);

    float GetSpeed() const { return speed * tempSpeedFactor * hardSetSpeedFactor; }
    void SetAttackSpeed() { hardSetSpeedFactor = 0.5f; }
    void SetNormalSpeed() { hardSetSpeedFactor = 1; }
    /// Ignores input for a while.
    Routine SetDisabled(float time);

    /// False when it cannot jump now. Only the owner's copy is pushed.
    virtual bool Jump();
    /// A jump when heading forward or standing; otherwise a leap to the side or back.
    bool Jump(float xAxis, float yAxis);
    void Fly();

    /// Casts the ground ray.
    virtual bool IsGrounded();
    /// The last ray's result.
    bool CheckIsGrounded() const { return isGrounded; }
    /// Keeps `grounded` true to life while the walker is switched off.
    void UpdateGrounded();
    /// After a change of scale.
    void UpdateGroundDistance();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

protected:
    virtual void PlayJump();
    void PushOff();
    bool TakesInput() const;
    /// What it stands on, up to `margin` below the feet.
    RaycastHit FindGround(float margin) const;

    Ref<NetworkView> netView;
    Ref<Controls> myInput;
    bool isGrounded = false, onIce = false;

private:
    void Steer();
    /// Pushes along `direction`; above `tolerance` times the walking speed, falls back to that speed.
    void Drift(Vec3 direction, float force, float tolerance);
    /// The distance to the capsule's foot, with its centre's offset scaled by `centerScale`.
    float FootDistance(float centerScale) const;

    float hardSetSpeedFactor = 1;
    bool checkGroundedThisFrame = false;
};

} // namespace tolvenar
