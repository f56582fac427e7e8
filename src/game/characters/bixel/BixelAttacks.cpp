/*
 * Timed parts of a Bixel's attacks: aiming, striking with a trigger and throwing. Strike and
 * WindUpAndThrow hold casting up from their start to EndCast, and while it is up the first slot,
 * the jump and the pick-up do nothing.
 */
#include "game/bots/playable/AIBixel.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/Item.h"
#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {

Vec3 Bixel::AimPoint(Vec3 botTarget) const { return isBot ? botTarget : GetHitPoint(basicAttackRange); }

Vec3 Bixel::AimPoint() const { return AimPoint(isBot ? bot->GetPositionAroundEnemy() : Vec3::zero); }

Routine Bixel::Strike(Ref<TriggerBixel> weapon, float windUp, float time) {
    casting = true;
    if (windUp > 0) co_await Seconds(windUp);
    // If the Bixel is put out of action in the wind-up, the blow is dropped, but the waits still
    // run on to EndCast, or casting would stay set.
    if (!IsOutOfAction()) ActivateTrigger(*weapon);
    co_await Seconds(time);
    DeactivateTrigger(*weapon);
    EndCast();
}

Routine Bixel::WindUpAndThrow(Vec3 botTarget) {
    casting = true;
    co_await Seconds(0.2f);
    if (IsMine() && !IsOutOfAction())
        netView->Call("ThrowBixelAfterAnim", To::All, Direction(projectilePos->Position(), AimPoint(botTarget)));
    co_await Seconds(0.32f);
    EndCast();
}

void Bixel::EndCast() {
    casting = false;
    if (heldItem) heldItem->SetPosition();
}

void Bixel::FreeBotsHeldMove(float delay) {
    After(delay, [this] { bot->extraAttacks[AIBixel::heldMove].HardUndoCooldwon(); });
}

} // namespace tolvenar
