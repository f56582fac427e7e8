#pragma once

#include "game/characters/Character.h"
#include "game/world/looks/EffectGroups.h"

namespace tolvenar {

class AIPlayableCharacter;
class AudioSource;
class Bixel;
class Collider;
class EatCircle;
class Gun;
class LineRenderer;
class MilkMan;
class ParticleSystem;

/// A giant who locks on to Bixels, snatches and eats them. Variants add their weapons and an ultimate.
class Santa : public Character {
public:
    /// Cooldown slots.
    static constexpr int LEFT = 0, RIGHT = 1, SPACE = 2, SHIFT = 3;
    static constexpr float reach = 50;
    static constexpr float catchWindow = 0.25f; // seconds after the reach in which a second press catches

    int santaId = 0;
    float maxHunger = 100;
    int detectFreq = 20;                        // looks for a Bixel this often each second
    LayerMask layer;                            // what that look can hit
    float screamTime = 1.25f, chewTime = 1.25f; // seconds from a catch until the Bixel dies, and until it is swallowed
    int healthPerBixel = 0;
    Vec3 gripPosition{-0.1295232f, -0.1022417f, -0.06f}; // of a caught Bixel in the right hand
    Vec3 carryPosition{-0.1f, 3, 1};                     // of anything else: in the fist, low at the edge of the view

    Ref<SceneObject> rightHand, leftHand, forearmBone;
    Ref<SceneObject> headless, headful; // the first-person body (optional) and the one that others see
    Ref<Gun> myGun;
    Template bulletTrail;
    Ref<Collider> grabCol;
    Template propGrab;    // a `SantaGrab` for what can be carried or drunk
    Ref<Image> healthBar; // its parent holds all that floats over the head
    Ref<Text> healthText;
    Ref<AudioSource> chomp;
    List<Ref<AudioSource>> eatMoans, failMoans;
    BixelExtensions::ParticleArray burnEffect, iceEffect;

    Picture ammoIcon; // beside the count of shots, or the heat, on the HUD; without one the HUD shows neither

    Ref<AIPlayableCharacter> bot;
    Ref<EatCircle> eatCircle; // without one, a grab just opens `grabCol`
    Ref<Bixel> detectedBixel;
    float hungerLevel = 0;
    bool holdingSomething = false;
    Ref<SceneObject> gift; // what is carried

    Santa();
    static void DeclareCalls(Calls<Santa>& calls);

    // Set-up and aim (Santa.cpp)

    virtual void Initialize(int teamId, int currentHealth, int fullHealth);
    void MakeBot(int teamId, int newBotId) override;
    /// False shows the first-person body instead.
    void ShowFullBody(bool shown) const;
    virtual Vec3 GetHitPoint() const;
    virtual void AttackZero(Vec3 /*dir*/) {}
    virtual void AttackOne(Vec3 /*dir*/) {}
    void ConnectedPlayerLoaded(Player joiner) override;
    void OnOwnerLeft(Player owner) override;

    // Lock-on and catch (SantaGrabbing.cpp)

    virtual void HandGrab(int viewId);
    /// No wall or furniture stands between the Santa's eyes and the target.
    bool CanSee(const Health& target) const;
    /// The Bixel that the arm is reaching for.
    Ref<Bixel> GetBixelTarget() const { return bixelTarget; }
    /// Moves the forearm out and back. The bot driver calls it for a bot, whose own steps are off.
    void MoveArm();

    // Eating (SantaEating.cpp)

    virtual void EatBixel(int id);
    virtual void SuckBixel(int id);
    void ChangeHunger(float amount);

    // Carrying (SantaCarrying.cpp)

    void PickUp(int id);
    /// Sets the gift down for good.
    void PlacePresent();
    /// Leaves what is carried on the ground ahead.
    void PutDown();
    void DrinkMilk(int id);

    // The gun (SantaGun.cpp)

    /// On the owner: fires one shot.
    void ShootGun(Vec3 position, Vec3 dir);
    /// Draws the last shot's path on this machine.
    void SpawnTrail(Vec3 startPos);

    // Damage and death (SantaDamage.cpp)

    void LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) override;
    void SyncMe(int value) override;
    virtual void Die(int attacker);

    void FreezeForEndScreen() override;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override { MoveArm(); }

protected:
    // The local human's input (SantaInput.cpp). Each frame `ReadInput` plays the walk and tries the moves in the
    // order of `TryMoves`; the first that acts ends the turn. A `Try` checks its key and its cooldown slot, and a
    // `Use` that acts starts the slot's cooldown. A variant overrides the `Use`s of the moves that it has, and a whole
    // `Try` only for a move that is held or that has no cooldown.

    virtual void ReadInput();
    /// The moves alone, for a variant that shows the input in a way of its own.
    bool TryMoves();
    virtual bool TryLeft();
    virtual bool TryRight();
    virtual bool TryShift();
    virtual bool TryJump();
    /// With a full ultimate bar, empties it and sends `ultimateCall` to all.
    bool TryUltimate();
    /// Each is false when the move cannot act now, which leaves its slot free.
    virtual bool UseLeft() { return false; }
    /// The lock-on: reaches for the Bixel that the look has settled on.
    virtual bool UseRight();
    virtual bool UseShift() { return false; }
    /// A plain jump.
    virtual bool UseJump();
    /// Fires the gun where the camera looks, and draws the shot from `muzzle`.
    bool FireGun(Vec3 muzzle);
    /// Sends `call`, which opens the plain grab, unless one is open already.
    bool SendPlainGrab(std::string_view call) const;

    bool CanUse(int slot) const { return IsFree(slot) && !casting; }
    void DetectBixels();
    void AnimateWalking() const;
    /// Opens `grabCol` for a while, instead of a lock-on.
    void OpenGrab();
    /// On the owner: flings the body level along `dir`, or else forwards, with the input off for `time`.
    void Dash(Vec3 dir, float speed, float time);
    /// What the crosshair rests on, or else a point far ahead.
    Vec3 AimPoint(LayerMask stoppedBy) const;
    /// The point between the feet.
    Vec3 Feet() const;
    /// Chews for `time`, then swallows.
    virtual Routine Eat(float time);
    void Heal(int amount);
    /// Takes the Bixel out of play. Absent when it cannot be eaten.
    Ref<Bixel> Seize(int id);
    /// The seized Bixel dies after `scream` seconds, and is swallowed after `chew`.
    void Devour(Bixel& bixel, float scream, float chew);

    std::string_view ultimateCall; // empty for a Santa who has no ultimate
    /// Game time at which a running ultimate ends on this machine, so that a joiner can be told what is left of it.
    float ultimateEnds = 0;

private:
    bool TryMove(bool pressed, int slot, bool (Santa::*use)());

    void SetUpHud();
    void ShowFromOutside();
    void ShowBars() const;

    void SetDetected(Ref<Bixel> bixel);
    Routine LockOn(Ref<Bixel> target);
    /// Why the reach fails this frame; empty while it holds.
    std::string_view LosesLock(const Bixel& target, float progress) const;
    void Catch(const Bixel& target);
    void FailGrab(std::string_view why) const;

    void ReachForProps();
    void TakeInHand(SceneObject& thing, Vec3 position) const;
    /// The master takes a drunk milk man away everywhere; a master lost meanwhile leaves that to the next.
    Routine TakeAwayDrunk(Ref<MilkMan> milk);

    void SpawnGunEffects(Vec3 position, Quat rotation);
    Routine FadeTrail(Ref<LineRenderer> line);

    /// Ticks of fire or seconds of frost in one call; a trigger gives a few.
    static constexpr int mostStatusCount = 10;
    void Burn(int burns);
    void Ice(int ices);
    Routine Burning();
    Routine Iced();

    float detectionTimer = 0;
    bool lockRenewed = false; // the last look found the Bixel that was locked already
    Ref<Bixel> bixelTarget;
    bool returnHand = false;
    float boneTimer = 0; // how far the arm has come, from 0 to 1
    Vec3 startArmPos, startArmPosLocal, endArmPos;
    List<Ref<Bixel>> catches;
    Vec3 hitPos; // where the last shot ended
    int burnCount = 0, iceCount = 0;
    RoutineHandle lockOn, grabClosing, burning, iced;
};

} // namespace tolvenar
