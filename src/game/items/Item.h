#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Picture.h"
#include "game/characters/Health.h"

namespace tolvenar {

class AudioSource;
class Bixel;
class Character;
class ItemLure;
class NeutralTrigger;
class Outline;
class TriggerBixel;

/// Anything that a Bixel carries, uses or rides. Its holder's machine owns it. A destroyed item is parked, never
/// deleted, and can be equipped again.
///
/// The virtual operations run on every machine, and the network reaches `UseItem`, `SetPosition` and `Drop` only
/// while there is a holder.
class Item : public Health {
public:
    static constexpr Vec3 parkingSpot{0, -10000, 0};
    /// The constraints of a vehicle that nobody rides: it can only fall.
    static constexpr Freeze parked = Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation;

    /// How long a holder has had it before nobody else may take it over: longer than any race for it lasts, on the
    /// slowest line. Until then the service's order settles who has it.
    static constexpr float timeToSettle = 3; // seconds

    int itemSpawnId = 0;   // its place in the spawner's list
    float cooldown = 0.3f; // seconds between uses
    float gravity = -20;   // an upward force on top of the world's
    float zoomFactor = 2;  // of a rider's camera
    bool isVehicle = false;
    bool isPowerUp = false; // taken at a touch
    bool botUsable = false;

    Ref<Collider> mainCol; // off while held
    Ref<ItemLure> lure;    // on only while it can be taken; optional
    Ref<SceneObject> projectilePos;
    Ref<SceneObject> lSpot, rSpot; // where the holder's hands are pinned; optional
    Ref<AudioSource> sound;
    Ref<SceneObject> useEffect;
    Ref<NeutralTrigger> destroyEffect;
    Ref<Image> healthBar; // its parent is the frame that is shown and hidden
    Ref<Text> healthText;
    Picture myIcon;

    Ref<RigidBody> rb;
    Ref<Bixel> myBixel; // the holder
    bool used = false;  // has been taken, placed or damaged
    bool occupied = false;
    bool destroyed = false;
    int lastHit = environment; // the last holder, or whoever destroyed it

    static void DeclareCalls(Calls<Item>& calls);

    /// `id` names a living Bixel, and the item has no holder.
    virtual void Equip(int id);
    virtual void UseItem(Vec3 dir) = 0;
    /// Places the item on its holder.
    virtual void SetPosition() = 0;
    virtual void Drop();
    virtual void Destroy();
    /// Whether the Bixel may take it now.
    virtual bool CanBeTakenBy(const Bixel& bixel) const;
    /// Whether the holder may let go of their own will now. Death, capture and destruction do not ask.
    virtual bool CanDrop() const { return true; }
    virtual bool CanLoseHealth() const { return isVehicle && used; }
    bool IsTargetable() const override { return !destroyed && CanLoseHealth(); }

    /// Equips the item on this machine, taking it from any holder and emptying the Bixel's hands first.
    void GiveTo(Bixel& bixel);
    /// Drops it on this machine, if it is held.
    void Release();
    /// As its holder leaves play, on every machine: lets go, and his machine, where it decides for the item, says where
    /// it now lies, for any machine that turned his take away, having seen him caught or fallen first.
    void FallFromHands();
    /// The holder's machine has let go of it.
    virtual void ReceiveDrop();
    void FoShoDestroy();
    /// Parks it.
    virtual void DisableMe();

    void LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) override;
    void SyncMe(int value) override;
    void ConnectedPlayerLoaded(Player joiner) override;
    /// Tells the joiner who holds it now, as the pick-up may have come before the joiner had the item.
    void TakenOverWhileJoining(Player joiner) override;
    /// Has the joiner create the item, if it was spawned during the match.
    virtual void SendSpawnCall(Player joiner) const;

    /// The ray of a vehicle's gun.
    static RaycastHit Shoot(Vec3 origin, Vec3 direction);
    static void DropPowerUp(Ref<Character> character);

    bool IsHeldByLocalHuman() const;
    void SetApplyGravity(bool value);
    void OutlineItem() const { SetOutlined(true); }
    void DeactivateOutline() const { SetOutlined(false); }
    /// Switches the item's own walker off, as a bot drives it directly.
    void SetBotVehicle() const;
    void SetSpawned() { wasSpawned = true; }
    bool WasSpawned() const { return wasSpawned; }
    bool WasDestroyed() const { return destroyed; }
    /// What has been done with it, for the items to which one number does justice: shots fired, fuel burnt, 1 for
    /// open. 0 when fresh.
    virtual float Usage() const { return 0; }

    void OnCreate() override;
    void OnAfterFrame() override;
    void OnMasterChanged() override;
    void OnOwnerChanged() override;

protected:
    /// Brings a parked item back into play, lying free; the caller places it.
    void LayOut();
    /// Another Bixel takes it from its holder, which only a race for it allows. What that holder did with it in the
    /// meantime was seen on some machines and not on others, so it is undone here: the new holder took it as it was
    /// before.
    virtual void HandOver();
    /// The same, and the item leaves the holder's hands.
    virtual void TakeFromHolder();
    /// Whether something other than a Bixel has it, which a Bixel's take cannot undo.
    virtual bool IsBeyondBixels() const { return false; }
    /// A power-up was taken by a Bixel that this machine does not know yet.
    virtual void TakenUnseen() { SyncDestroyed(); }
    /// Whether the service lets nobody but this machine take over the item's views, while its holder has it.
    virtual void SetKept(bool kept);
    /// Whether a call of the holder's comes from the machine that has the item now.
    bool IsFromItsHolder() const;
    /// The two halves of riding: call the first after `Item::Equip`, and the second before `Item::Drop`.
    virtual void EquipVehicle();
    virtual void DropVehicle();

    /// Parents the item to `anchor` at this local pose, keeping its size.
    void HoldAt(SceneObject& anchor, Vec3 localPosition = {}, Vec3 localAngles = {});
    void SetLuring(bool luring) const;
    /// Lets go, and sends the body tumbling along `dir` from where it was held.
    void Toss(Vec3 dir, float lift, float impulse);
    /// Stamps one of the item's own triggers as the holder's, and switches it on.
    void ArmForHolder(TriggerBixel& trigger) const;
    /// Whether this machine's player holds it, and has let go of the attack button.
    bool IsButtonUp() const;
    /// Whether another machine's call is deciding the item's fate although this one owns it. The call may have crossed
    /// a pick-up here, which the others then hear last, so the owner must say it again.
    bool WasOvertaken() const;
    /// Lets the holder, if there is one, use an item again at once.
    void FreeHoldersSlot() const;
    /// Tells a joiner, who knows the item and its holder by now, what has been done with it.
    virtual void SendState(Player joiner) const;
    virtual void SyncUsage(float /*usage*/) {}

    void ShowBar(Color color) const;
    void HideBar() const;
    void ShowHealthOnHud() const;

private:
    void ReceiveEquip(int id);
    /// To everyone, when someone who was turned away by the service as it took the item over names a Bixel for it.
    void SayHeldBy(int id);
    /// The taker, who is the sender, let go of what else he held as he reached for this, on his own machine.
    void EmptyHandsOf(const Bixel& taker) const;
    /// On the holder's machine: once the holder has had it long enough, the service lets nobody else take it over.
    void KeepOnceSettled();
    Routine KeepAfterRaces(Ref<Bixel> holder);
    /// Where the owner's taker is in a Santa's hands here while free on his own machine: he gets the item once he is
    /// let go here too, unless his owner has let go of it meanwhile.
    Routine GiveOnceFree(Ref<Bixel> taker);
    /// To a machine whose word that it put the item away came after this one had taken it over.
    void SayStillHeld();
    /// The owner's answer to that: it gives the item back into its holder's hands, as used as it is there.
    void TakeBack(int id, float usage);
    /// On the master: tells whoever took the item up after it was spent that it is spent.
    void TellStrayTaker() const;
    void ReceiveUse(Vec3 dir);
    void ReceivePlacement();
    void PlaceAt(Vec3 position);
    void SyncItem(Vec3 position, int value);
    void SyncDestroyed();
    void SetOutlined(bool value) const;
    void SetRidden(bool ridden) const;

    Ref<Outline> outlines;
    bool applyGravity = true;
    bool wasSpawned = false;
    RoutineHandle keeping, givingOnceFree;
    float usageWhenTaken = 0; // what had been done with it when its holder took it
    Player parkedBy;          // who decided for it when it was last put away
    /// Who took it up, spent, before hearing so. Every machine notes it, as a master may go before telling them.
    Player strayTaker;
};

} // namespace tolvenar
