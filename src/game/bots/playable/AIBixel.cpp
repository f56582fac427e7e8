/*
 * Runs a Bixel bot on foot through the shared driver and, on the owner's machine, steers its
 * vehicle directly while it rides. Each frame refreshes `heldItem` and `riding` from the character
 * before control goes to either branch. BixelBotItemTrigger passes usable items to FoundItem;
 * boarding a vehicle holds the agent off, and the refresh that finds the ride over gives it back.
 * In a fight a held item takes the place of the attack table.
 */
#include "game/bots/playable/AIBixel.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/items/Item.h"

namespace tolvenar {
namespace {

constexpr float drivingSpeed = 5;
constexpr float headway = 8, patience = 5; // a driver must cover this distance in these seconds
constexpr float walkingSpell = 20;         // seconds on foot after giving a vehicle up

} // namespace

void AIBixel::OnCreate() {
    AIPlayableCharacter::OnCreate();
    myBixel = myChar.As<Bixel>();
}

void AIBixel::Restart() {
    ForgetLostItem();
    SetEnabled(true);
    OnStart();
}

void AIBixel::Stop() {
    if (riding && heldItem && heldItem->IsMine()) heldItem->rb->SetFlatVelocity({});
    AIPlayableCharacter::Stop();
}

void AIBixel::SetSensing(bool on) const {
    AIPlayableCharacter::SetSensing(on);
    itemFinder->SetEnabled(on);
}

void AIBixel::OnFrame() {
    if (myBixel->IsOutOfAction()) return;
    const bool onFoot = !myBixel->IsRiding();
    // On every machine, so that the walk shows between two of the owner's animator updates too.
    if (onFoot)
        myBixel->anim->SetInt(StaticStrings::WALKING, 1);
    else if (myBixel->IsMine())
        myBixel->anim->SetInt(StaticStrings::WALKING, 0);
    myBixel->anim->SetBool(StaticStrings::isGrounded, onFoot && !travelingOffMesh);

    ForgetLostItem();
    if (myBixel->IsMine() && !onFoot)
        MoveVehicle();
    else
        AIPlayableCharacter::OnFrame();
}

void AIBixel::ForgetLostItem() {
    heldItem = myBixel->heldItem;
    const bool wasRiding = std::exchange(riding, myBixel->IsRiding());
    // Only the change from riding to not riding releases the hold that FoundItem put on the agent.
    // A character out of action is left alone here; Restart switches its driver on again.
    if (wasRiding && !riding && myBixel->IsMine() && !myBixel->IsOutOfAction()) EnableAgent();
}

void AIBixel::Think() {
    MatchWalkingSpeed();
    const bool fighting = currentState == FOLLOW && HasLiveEnemy();
    // In a fight FaceEnemy turns the body, so the agent must not turn it towards its path as well.
    agent->updateRotation = !fighting;
    if (fighting) FaceEnemy();
    AIPlayableCharacter::Think();
}

void AIBixel::FaceEnemy() const {
    const Vec3 toEnemy = currentEnemy->object.Position() - object.Position();
    object.LookAlong(toEnemy.Flat());
    myBixel->cameraPoint->LookAlong(toEnemy);
    if (heldItem && !riding) myBixel->RotateItem();
}

void AIBixel::PreAttack() {
    if (heldItem)
        UseItem();
    else
        AIPlayableCharacter::PreAttack();
}

void AIBixel::UseItem() {
    if (!myBixel->IsFree(Bixel::ATTZERO)) return;
    myBixel->SetCooldown(Bixel::ATTZERO, heldItem->cooldown);
    heldItem->netView->Call("UseItem", To::All, GetPositionAroundEnemy() - heldItem->projectilePos->Position());
}

void AIBixel::SetHeldItem(Ref<Item> item) {
    Log::Info("setting hte held item");
    heldItem = item;
}

void AIBixel::FoundItem(Item& item) {
    if (travelingOffMesh || !agent->IsEnabled()) return;
    if (item.isVehicle && Time::Now() < nextBoardingAt) return;
    myBixel->InteractSpecific(item.ViewId());
    // Boarding shows only in the character's own state, so it is read back before deciding whether
    // the agent must yield to a vehicle.
    ForgetLostItem();
    if (!riding) return;
    DisableAgent();
    item.SetBotVehicle();
    lastHeadway = object.Position();
    lastHeadwayAt = Time::Now();
}

bool AIBixel::LeaveStuckVehicle() {
    if (Distance(object.Position(), lastHeadway) > headway) {
        lastHeadway = object.Position();
        lastHeadwayAt = Time::Now();
    }
    // At 5 units a second a free vehicle covers 25 in the 5 seconds allowed, well over the 8 asked
    // for. One that covers less is dropped, and for the next 20 seconds FoundItem refuses vehicles
    // but still takes other items.
    if (Time::Now() - lastHeadwayAt < patience || !heldItem->IsMine() || !heldItem->CanDrop()) return false;
    nextBoardingAt = Time::Now() + walkingSpell;
    heldItem->netView->Call("Drop", To::All);
    return true;
}

void AIBixel::MoveVehicle() {
    if (LeaveStuckVehicle()) return;
    const Ref<Item> vehicle = heldItem;
    const bool drivable = static_cast<bool>(vehicle->object.Get<RigidbodyMovement>());
    if (!HasLiveEnemy()) {
        if (drivable) vehicle->rb->SetFlatVelocity({});
        return FindEnemy();
    }
    FaceEnemy();
    const Vec3 toEnemy = currentEnemy->object.Position() - object.Position();
    const bool far = toEnemy.Length() > followDistance;
    // Within `followDistance` the factor is 0, which brakes any vehicle. Beyond it, one without a
    // RigidbodyMovement keeps whatever velocity it has.
    if (drivable || !far) vehicle->rb->SetFlatVelocity(toEnemy.Flat().Normalized() * (far ? drivingSpeed : 0));
    UseItem();
}

void BixelBotItemTrigger::OnTriggerEnter(Collider& other) {
    const Bixel& bixel = *myBot->myBixel;
    const auto item = other.object.Root().Get<Item>();
    if (!item || !item->botUsable || !bixel.IsMine() || !myBot->HasFreeHands() || !item->CanBeTakenBy(bixel)) return;
    if (Random::Chance(pickUpChance)) myBot->FoundItem(*item);
}

} // namespace tolvenar
