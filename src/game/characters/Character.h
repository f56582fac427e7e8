#pragma once

#include "engine/render/Picture.h"
#include "game/characters/Health.h"
#include "game/characters/StaticStrings.h"
#include "game/items/triggers/TriggerBixelPool.h"

namespace tolvenar {

class Animator;
class AudioListener;
class Camera;
class Controls;
class MouseLook;
class NavAgent;
class RigidBody;
class RigidbodyMovement;
class RigidbodyMovementSync;

/// What a player or a bot plays: the common ground of Bixels and Santas.
/// The owner's machine decides and sends calls; the calls' bodies run on every machine.
class Character : public Health {
public:
    /// A cooldown time that keeps its slot taken until `SetUnCooldown`.
    static constexpr float untilFreed = -1;

    /// A thrown arc that ends in a burst.
    struct Lob {
        Vec3 from, target;
        Ref<SceneObject> projectile, hitCircle;
        int poolId = 0;                         // of the burst
        float firingAngle = 45, pgravity = 200; // degrees; units per second squared
        float scale = -1;                       // above 0, it enlarges the burst and `dmgIncrease` counts
        int dmgIncrease = 1;
    };

    List<TriggerBixelPool> objectPools;
    int challengeId = 0;
    List<float> cooldownTimes; // seconds, by slot
    List<Picture> images;      // HUD pictures, by slot
    float gravity = 0;         // a downward force on top of the world's

    Ref<Camera> cam;
    Ref<AudioListener> audio;
    Ref<Animator> anim; // its object has a network view of its own
    Ref<Text> playerName;

    // Found on the object at creation.
    Ref<RigidBody> rb;
    Ref<RigidbodyMovement> rbMove;
    Ref<RigidbodyMovementSync> rbSync;
    Ref<MouseLook> mouseL;
    Ref<NavAgent> agent;
    Ref<Controls> myInput; // this machine's, so only for the local human

    List<bool> cooldowns; // true while the slot is taken
    bool casting = false; // a timed attack is running
    bool initialized = false;
    bool isBot = false, isTutorial = false;
    int botId = 0;

    static void DeclareCalls(Calls<Character>& calls);

    /// Hands the character to its bot driver.
    virtual void MakeBot(int teamId, int newBotId);
    bool IsBot() const { return isBot; }
    void SetBotId(int id) { botId = id; }
    int GetBotId() const { return botId; }
    void SetTutorial() { isTutorial = true; }

    /// The one character that this machine's player steers, and that may write to the HUD.
    bool IsLocalHuman() const { return IsMine() && !isBot; }
    /// Dead or as good as dead: nothing may hand it back its legs.
    virtual bool IsOutOfAction() const { return dead; }
    bool IsTargetable() const override { return !IsOutOfAction(); }
    /// Whether the view id names the local human's character.
    static bool IsLocalHuman(int viewId);
    int AnimatorViewId() const;
    Vec3 CameraPosition() const;
    Vec3 CameraForward() const;

    // Cooldowns

    bool IsFree(int slot) const { return !cooldowns[slot]; }
    void SetCooldown(int slot, float time) { Start(CoolDown(slot, time)); }
    void SetCooldown(int slot) { SetCooldown(slot, cooldownTimes[slot]); }
    void SetUnCooldown(int slot);

    // Attacks. Each stamps the trigger with this character's team and id; only the owner's copy reports hits.

    SceneObject& GetPooledObject(TriggerBixelPool& pool, Vec3 position, Quat rotation) const;
    /// A projectile that is removed, not pooled, when it is done.
    SceneObject& InstantiateProjectile(const Template& projectile, Vec3 position, Quat rotation) const;
    void ActivateTrigger(TriggerBixel& trigger) const;
    void DeactivateTrigger(TriggerBixel& trigger) const;
    Routine SimulateProjectile(Lob lob);

    /// Multiplies the walking speed by `percentage` for a while.
    void Slow(float time, float percentage);
    /// On the owner: gives the character a power-up.
    void RandomPowerUp(int itemId);
    /// Grows over two seconds into a giant with new health and speed.
    Routine ScaleUp(float scaleAmount, int newHealth, float speed);

    /// Counts this character's death in the teams' kills.
    void UpdateInGameStats(const Character& killer) const;

    /// The match is over: no more steering, by a player or a bot, and no more moving.
    virtual void FreezeForEndScreen();
    /// Stands on `spot`, which is on the ground, and cheers.
    virtual void PoseAsWinner(const Pose& spot);

    void OnCreate() override;

protected:
    static constexpr int deathLayer = 6; // of the animator

    /// Puts the character's attack pictures and portrait on the HUD.
    void ShowOnHud(const Picture& portrait, Color background) const;
    void ResetHealthOnHud() const;
    void ShowHealthOnHud() const;
    /// The slot's HUD picture; absent unless this is the local human.
    Ref<Image> SlotImage(int slot) const;
    void DimSlot(int slot, bool dim) const;
    virtual bool CanLightSlots() const { return true; }

    /// Names the character over its head, and colours the name and `bar` by side once the local team is known.
    void ShowNameTag(Ref<Image> bar);
    /// Switches between being seen through and being looked at.
    void SetPlayersEyes(bool on);
    /// What a death means for the match: a team's life, as a rule.
    void CountDeathInMatch() const;
    void CancelSlows();

private:
    Routine CoolDown(int slot, float time);
    Routine WaitForTeamSet(Ref<Image> bar);

    List<RoutineHandle> slows;
};

} // namespace tolvenar
