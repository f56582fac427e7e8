#pragma once

#include "engine/render/Material.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/santa/Santa.h"

namespace tolvenar {

class Hook;
class MeshRenderer;

/// A sneak: throws knives (pool 0), reels Bixels in with a grapple, jumps twice, and vanishes in a puff of smoke
/// (pool 1) when he rolls. His ultimate gives him a sword and speed, and keeps him hidden between blows.
class Stelf : public Santa {
public:
    struct Ult {
        float duration = 10; // seconds
        float speedBoost = 1.5f;
        Template swordCollider;
        Ref<SceneObject> swordMesh;
        Picture swordIcon; // in place of the knives' on the HUD while it lasts
        bool active = false;
    };
    struct Grapple {
        Ref<SceneObject> firePos; // where the rope starts and the hook rests
        Ref<LineRenderer> line;
        Ref<Hook> hook;
        float shotSpeed = 30; // shots per second, were it only to fly out
        float range = 15;
        Ref<AudioSource> fireSound;
        bool completed = true; // the hook is back
    };

    Ref<SceneObject> knifePos;
    SharedMaterial invisibleMat;
    List<Ref<MeshRenderer>> myRenders;
    BixelExtensions::ParticleArray smokeBomb;
    Ult ult;
    Grapple grapple;
    bool invisible = false;
    bool canDoubleJump = true; // the air jump is still to come

    Stelf();
    static void DeclareCalls(Calls<Stelf>& calls);

    /// On the owner: throws the next knife at the point, or swings the sword.
    void AttackAt(Vec3 point);
    void SetInvisible();
    void SetInvisibleNoEffect();
    void SetUninvisible();

    void Die(int attacker) override;
    void FreezeForEndScreen() override;
    void ConnectedPlayerLoaded(Player joiner) override;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool UseLeft() override;  // a knife or the sword
    bool UseRight() override; // the grapple
    bool UseShift() override; // a roll
    bool UseJump() override;  // a jump, or in the air a double jump
    void JumpMove();
    void DoubleJump();
    void AnimateThrow(bool right, Vec3 dir);
    void ThrowKnife(bool right, Vec3 dir);
    Routine Roll(Vec3 dir);
    Routine CameraBounce(float time);
    Routine SwordAttack();
    Routine ActivateUltRPC() { return Ultimate(ult.duration); }
    /// For a joiner, who comes in while it lasts.
    Routine ResumeUlt(float secondsLeft) { return Ultimate(std::clamp(secondsLeft, 0.f, ult.duration)); }
    Routine Ultimate(float seconds);
    void SetSeen(bool seen);

    Routine GrappleAttackRPC();
    void MoveHook(Vec3 position) const;
    void HookedRPC(int bixelId);
    Routine EatThatBixel(int bixelId);

    List<SharedMaterial> origMats;
    Ref<Bixel> hooked;
    bool isRight = false; // the hand of the next knife
};

/// Feels the ground only when it is right below the feet, and never minds ice.
class StelfRigidbodyMovement : public RigidbodyMovement {
public:
    bool IsGrounded() override;
};

} // namespace tolvenar
