#pragma once

#include "game/bots/playable/AIPlayableCharacter.h"

namespace tolvenar {

class Bixel;
class Item;

/// The Bixel side's bot. It also picks items up, prefers them to its own attacks, and drives what it has boarded.
class AIBixel : public AIPlayableCharacter {
public:
    /// The place in the attack table of a move whose cooldown the character ends itself.
    static constexpr int heldMove = 2;

    Ref<Collider> itemFinder;
    Ref<Bixel> myBixel;

    /// After a respawn.
    void Restart();
    void FoundItem(Item& item);
    void SetHeldItem(Ref<Item> item);
    bool HasFreeHands() const { return !heldItem; }
    /// A vehicle that it drives stops with it.
    void Stop() override;

    void OnCreate() override;

    void OnFrame() override;

protected:
    void Think() override;
    void PreAttack() override;
    virtual void UseItem();
    void SetSensing(bool on) const override;

    Ref<Item> heldItem;

private:
    void FaceEnemy() const;
    void MoveVehicle();
    /// Gets out of a vehicle that has stopped getting anywhere. True when it has.
    bool LeaveStuckVehicle();
    void ForgetLostItem();

    bool riding = false;
    Vec3 lastHeadway;         // where the vehicle was when it last got on
    float lastHeadwayAt = 0;  // seconds
    float nextBoardingAt = 0; // seconds
};

/// A Bixel bot's item finder: the bot may take what enters the volume.
class BixelBotItemTrigger : public Component {
public:
    Ref<AIBixel> myBot;
    float pickUpChance = 0.5f;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace tolvenar
