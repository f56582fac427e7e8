#pragma once

#include "engine/physics/Collider.h"
#include "game/characters/Character.h"
#include "game/characters/bixel/Rider.h"
#include "game/world/zones/BuffZone.h"

#include <map>

namespace tolvenar {

class AIBixel;
class AudioSource;
class CharacterSkinDisplay;
class Effect;
class Item;
class MeshRenderer;
class Outline;
class Santa;
class Tank;
class Vehicle;

/// The anchors of a Bixel's model that items, vehicles and attacks use.
struct BodyParts {
    Ref<SceneObject> body, rightHand, leftHand;
};

/// A hero of the small side. Variants add their three attacks; everything else is here, spread over files by concern.
class Bixel : public Character, public Rider {
public:
    /// Cooldown slots.
    static constexpr int ATTZERO = 0, ATTONE = 1, SPACE = 2, SHIFT = 3, INTERACT = 4, SUPER = 5;
    /// The entry of `images` that stands for any held item.
    static constexpr int ITEM = 4;
    static constexpr int noBonus = -1;

    int bixelId = 0;
    float basicAttackRange = 75;
    Vec3 thirdCamSpot, thirdCamPointSpot; // local positions of the camera and of its pivot
    PhysicsMaterial friction, bixel;      // while dead, and while alive

    BodyParts bodyParts;
    Ref<SceneObject> cameraPoint;
    Ref<SceneObject> itemRotator; // turns the held item; a child of the inner body
    Ref<SceneObject> leftHandItemPos, rightHandItemPos, projectilePos;
    Ref<SceneObject> pickupUI;
    Ref<CharacterSkinDisplay> skins;
    List<Ref<MeshRenderer>> shoes, disableOnItem, disableOnVehicle;
    Ref<Outline> outline;
    Ref<Image> playerHealth, healthBg;
    List<Ref<AudioSource>> audioSources;
    Ref<AudioSource> deathSound;
    Ref<AIBixel> bot;
    Ref<CapsuleCollider> mainCol;

    Ref<Item> heldItem; // also the vehicle ridden; the item sets and clears it
    int skinId = 0;
    int extraHealth = noBonus, extraStartHealth = 0;
    bool canBeEaten = true, beingEaten = false, onFire = false, hooked = false;
    bool inVehicle = false; // also while climbing
    bool crawling = false, climbing = false;
    bool disabled = false;    // input and walking are off
    bool autoing = false;     // an attack is being played or held
    bool lookForward = false; // the body faces the aim instead of the way it walks
    bool disableDead = false; // parked

    Bixel();
    static void DeclareCalls(Calls<Bixel>& calls);

    // Set-up and aim (Bixel.cpp)

    virtual void Initialize(int teamId, int skin);
    /// Gives the attack pools the projectiles of the skin: when the Bixel is made, as a joiner may hear of a throw
    /// before it hears how the Bixel is set up, and again once it has.
    virtual void DressPools() {}
    void MakeBot(int teamId, int newBotId) override;
    void SetUpInGameMenu() const;
    virtual void SetPerspective();
    /// What the crosshair points at, or the end of the range.
    Vec3 GetHitPoint() const;
    Vec3 GetHitPoint(float range) const;
    SceneObject& GetInnerBody() const { return *itemRotator->Parent(); }
    void ResetMe() const { GetInnerBody().SetRotation(object.Rotation()); }
    void ResetHands() const;
    /// Turns the held item with the camera; it tilts up but never down.
    void RotateItem() const;
    /// The move input as a direction in the world; zero for anyone but the local human.
    Vec3 MoveDirection() const;
    /// Switches the walker back on after a move that took it over, if this Bixel has any use for it.
    void ResumeWalking() const;
    bool IsOutOfAction() const override { return dead || beingEaten || disableDead; }

    // Attacks: network calls. `dir` is the camera's direction for a player, and the point to aim at for a bot.

    virtual void AttackZero(Vec3 /*dir*/) {}
    virtual void AttackOne(Vec3 dir) = 0;
    virtual void ShiftMove(Vec3 dir) = 0;
    virtual void JumpMove();

    // Items and vehicles (BixelItems.cpp)

    /// Drops what is held, and takes the nearest item in reach.
    virtual void Interact();
    virtual void InteractSpecific(int itemId);
    /// False hides the parts that give way to a held item, or to a vehicle.
    virtual void ChangeStateOnInteract(bool state);
    virtual void ChangeStateOnInteractVehicle(bool state);
    Ref<Vehicle> RiddenVehicle() const;
    bool IsRiding() const;
    Routine VehicleCamZoomOut(float zoomFactor);
    Routine VehicleCamZoomIn() { return VehicleCamZoomOut(1); }

    // What rides and tools do to their rider (BixelRider.cpp)

    void HoldBody(bool held) override;
    void StandAt(Pose pose) override;
    void SetPassenger(bool passenger) override;
    void StreamPose(bool streams) override;
    void StreamFromSeat() override;
    void StreamOnFoot() override;
    float BodyRadius() const override;
    void LendCamera(SceneObject& mount) override;
    void KeepCameraOnMount() override;
    void TakeBackCamera() override;
    void PlaceCameraPivot(float zoom, float drop) override;
    Pose CameraPose() const override;
    Vec3 CameraSpot() const override;
    void MoveCamera(Pose world) override;
    void ResetCamera(Vec3 spot) override;
    void KeepHeading(bool kept) override;
    void TurnLook(float degrees) override;
    void FreezeLook(bool frozen) override;
    Quat LookTilt() const override;
    void SetLookPitch(float degrees) override;
    void GoInvis() const { SetModelShown(false); }
    void GoUninvis() const { SetModelShown(true); }
    void Teleport(Vec3 position);
    /// Puts the held item's picture, or the Bixel's own attack, on the HUD's first slot.
    void ShowFirstSlot() const;
    /// False hides the held item, for a climb; true shows again what that has hidden.
    void ChangeEnableItem(bool state);

    // Climbing and crawling (BixelClimbing.cpp)

    enum Flip { noFlip = -1, frontFlip, rollLeft, backFlip, rollRight };
    /// Also ends a climb.
    void FlipStyle(int type, float flipTime);

    // Damage and buffs (BixelDamage.cpp)

    void LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) override;
    void SyncMe(int value) override;
    void SetExtraHealth(int bonus, int start);
    /// Without an effect, restarts the buff that is held already.
    void ReceiveBuff(BuffZone::Buff kind, Ref<Effect> effect);
    bool HasBuff(BuffZone::Buff kind) const { return myEffects.contains(kind); }
    void LoseBuff(BuffZone::Buff kind);
    void DestroyFireShield();
    void Toasted(float time = 5) { Slow(time, 2); }

    // Death and return (BixelDeath.cpp)

    virtual void Die(int attackerId);
    void DieByEaten(int attacker);
    /// Parks the body far below the map.
    void DisableMe();
    virtual void EnableMe(bool asBot, int teamId, Vec3 position);
    void FreezeForEndScreen() override;
    void PoseAsWinner(const Pose& spot) override;

    // In someone else's hands (BixelCaught.cpp)

    bool IsEdible() const { return canBeEaten && !IsOutOfAction(); }
    /// Takes away everything that the Bixel could move or act with, as a Santa begins to eat it.
    void BeCaught();
    /// The Santa has left, or lost the match, with the Bixel still in its hand.
    void Escape();
    void LookAtSanta(int viewId);
    Routine AnimateMouthScream(float time, int eaterId);
    void StopBot() const;
    /// On the Santa's owner: has every machine suck the Bixel in.
    void SantaSuckUp(Santa& santa);
    Routine LerpToSanta(Ref<Santa> santa);
    /// Hangs the Bixel on the thrown shield of that Tank until `Unhooked`.
    void Hooked(int viewId);
    void Unhooked();
    /// The Tank whose thrown shield has caught the Bixel, as this machine has heard.
    Ref<Tank> HookingTank() const;
    /// Slides the Bixel to `position`.
    void KnockBack(Vec3 position, float knockTime);
    Routine Stun(float time);

    // Joiners and the state stream (BixelLateJoin.cpp)

    void ConnectedPlayerLoaded(Player joiner) override;
    void OnSerializeState(StateStream& stream) { stream.Sync(bodyRotationSync); }
    void OnOwnerLeft(Player owner) override;

    void OnCreate() override;
    /// Runs again each time the body comes back from the pool.
    void OnStart() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    // The local human's input (BixelInput.cpp). Each frame the first `Try` that acts ends the turn; vehicles and held
    // items are served there. A variant overrides a `Try` to add a guard, and a `Use` to change what its attack sends.

    virtual void ReadInput();
    virtual bool TryLeft();
    virtual bool TryRight();
    virtual bool TryJump();
    virtual bool TryShift();
    virtual bool TryPickUp();
    virtual void UseLeft();
    virtual void UseRight();
    virtual void UseShift();
    /// Sends the call with `argument` to all, and starts the slot's cooldown.
    void SendAttack(int slot, std::string_view call, Vec3 argument);
    void UseHeldItem();

    // What several variants' attacks are made of (BixelAttacks.cpp)

    /// On the owner: under a player's crosshair, within `basicAttackRange`; for a bot, the given point or its enemy.
    Vec3 AimPoint(Vec3 botTarget) const;
    Vec3 AimPoint() const;
    /// A blow: after `windUp` seconds the weapon hurts for `time`.
    Routine Strike(Ref<TriggerBixel> weapon, float windUp, float time);
    /// A throw: the owner sends "ThrowBixelAfterAnim" with the direction as the hand lets go.
    Routine WindUpAndThrow(Vec3 botTarget);
    /// Lets the bot use the move of its table that waits for this.
    void FreeBotsHeldMove(float delay);
    /// Gives the owner's walker or bot its legs back, or takes them away.
    void SetSelfMoving(bool moving) const;

    /// Halves the speed during an attack.
    virtual void UpdateMoveSpeed();
    /// On every machine, as the Bixel dies or is caught: a variant ends its shield, roll or the like here.
    virtual void EndAbilities() {}
    bool CanLightSlots() const override { return !crawling && !climbing; }

    bool actsWhileCrawling = false;
    bool jumpsWhileAttacking = false;

private:
    void SetGameModeVariables();
    void ShowOverheadBar(bool shown) const;
    void UpdateGroundedAnim() const;
    void PlaceCamera(float zoom) const;
    void TurnInnerBody();
    void EaseInnerBody() const;
    Vec3 AimRay(float range, float missDistance) const;
    void EndCast();

    void ComeIntoReach(Collider& volume);
    void LeaveReach(Collider& volume);
    void Forget(Ref<Item> item);
    void ForgetInteractables();
    Ref<Item> GetClosestItem();
    void UpdatePickupUI();
    /// False when the item refuses.
    bool DropHeldItem();
    void Take(Item& item);
    void ForceInteract();
    /// Only the machine of the Tank that has caught the Bixel makes it drop what it holds, or lets it go.
    void ReceiveForceInteract();
    void ReceiveUnhooked();
    void SetModelShown(bool shown) const;

    void ReachForLedge(Collider& volume);
    void SwallowedInChallenge();
    void StartClimbing(Vec3 bodyPoint, Vec3 pointA, Vec3 pointB);
    void StopClimbing();
    void LetGoOfLedge();
    void PushOffLedge();
    Routine GrabClimbSpot(Vec3 bodyPoint);
    /// Without a collider for a moment after it lets go of a ledge, to get past the ledge's lip.
    Routine PassTheLip();
    Routine Somersault(Vec3 axis, float time);
    void EnterCrawlSpace(Collider& volume);
    void LeaveCrawlSpace(Collider& volume);
    void StartCrawling() { SetCrawling(true); }
    void StopCrawling() { SetCrawling(false); }
    void SetCrawling(bool value);
    /// Lights the HUD slots whose cooldowns have ended unseen.
    void EnableCooldownUI() const;

    void ShowHit(int amount, int attacker);
    void ShowBonusBar() const;
    void EndBuffs();

    void LeavePlay();
    /// `booked`: the kill is counted and told.
    void ConfirmDeath(int attacker, bool booked);
    void AddToPool() const;
    void EnableRespawnMenu() const;
    Routine DeathAnim();
    void FallDead();
    void ResetBody();

    Routine LookSanta(Ref<SceneObject> santa);
    Routine LookAtTank(Ref<SceneObject> holder);
    Routine KnockMeBack(Vec3 position, float knockTime);

    void SyncBixel(int teamId, int skin, int seat, bool makeBot, int heldItemId, int itemSpawnId, Vec3 itemPos,
                   bool parked, int currentHealth);
    void SendBuffs(Player joiner) const;
    void SyncBuff(int kind, float secondsLeft, int bonus);

    static constexpr int attackLayer = 5; // of the animator

    std::map<BuffZone::Buff, Ref<Effect>> myEffects;
    List<Ref<Item>> interactables; // in order of arrival
    List<Ref<MeshRenderer>> hiddenItemParts;
    Ref<SceneObject> lastClimbTrigger; // not grabbed again before the Bixel stands on the ground
    List<Ref<Collider>> crawlSpaces;   // those that the Bixel is in
    Vec3 leftHandStartPos, rightHandStartPos;
    Vec3 leftHandClimbPos, rightHandClimbPos;
    Quat handClimbRot;
    Quat bodyRotationSync;
    float colRad = 0;
    bool alreadySetSkin = false, healthSynced = false;
    bool deathUndecided = false; // parked by a bite before this machine knew its team, until its owner's word
    RoutineHandle disableSoon, ledgeGrab, flip, pitchChange;
};

} // namespace tolvenar
