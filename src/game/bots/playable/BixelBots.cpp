/*
 * Turns the attacks handed to each bot into what its character can do, telling them apart by name.
 * A driver adds its own step, such as a flip, a shot or a timer, and mostly passes the attack on
 * to AIBixel::UseAttack; where it does not, it spends the cooldown itself. Drivers that need their
 * character's own type read it from myBixel in OnCreate, after the base has run. What every
 * machine must show goes out as a call to all.
 */
#include "game/bots/playable/BixelBots.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/variants/MrNut.h"
#include "game/characters/variants/Sugar.h"
#include "game/characters/variants/Tank.h"

namespace tolvenar {

void AIChoccy::UseAttack(Attack& attack, float distance) {
    constexpr float flipTime = 0.25f;
    // During off-mesh travel only the flip is left out: the base still gets the attack.
    if (attack.name == "ShiftMove" && !travelingOffMesh)
        myBixel->netView->Call("FlipStyle", To::All, static_cast<int>(Bixel::frontFlip), flipTime);
    AIBixel::UseAttack(attack, distance);
}

void AISugar::OnCreate() {
    AIBixel::OnCreate();
    sugar = myBixel.As<Sugar>();
}

void AISugar::OnPhysicsStep() { rb->AddForce(Vec3::down * sugar->gravity); }

void AISugar::OnAfterFrame() { sugar->PinHands(); }

void AISugar::UseAttack(Attack& attack, float distance) {
    if (attack.name == "ShiftMove") return AIBixel::UseAttack(attack, distance);
    // Leaving before Cooldown means that a refused attack costs nothing and can be tried again.
    if (minigunning || sugar->chargeGun || !sugar->IsFree(Bixel::ATTONE)) return; // there is only the one gun
    Cooldown(attack);
    if (attack.name == "AttackZero")
        minigunning = Start(Minigun());
    else
        sugar->netView->Call("AttackOne", To::All, Vec3::zero);
}

Routine AISugar::Minigun() {
    // The call is sent again only when the gun is found not shooting, not on each frame. Once a
    // condition fails the routine ends, and with it the block that minigunning puts on both gun
    // attacks.
    while (sugar->IsFree(Bixel::ATTZERO) && agent->IsEnabled() && HasLiveEnemy() && !heldItem) {
        if (!sugar->shooting) sugar->netView->Call("AttackZero", To::All, Vec3::zero);
        co_await NextFrame();
    }
}

void AIMrNut::OnCreate() {
    AIBixel::OnCreate();
    nut = myBixel.As<MrNut>();
}

void AIMrNut::OnAfterFrame() { nut->PinHands(); }

void AIMrNut::UseAttack(Attack& attack, float distance) {
    // This branch never reaches the base, so it has to spend the cooldown here.
    if (attack.name == "AttackOne") {
        Cooldown(attack);
        return nut->StartSuperNut();
    }
    if (attack.name == "AttackZero") nut->FireNextGun(GetPositionAroundEnemy());
    AIBixel::UseAttack(attack, distance);
}

void AINisiar::UseAttack(Attack& attack, float distance) {
    constexpr float chargeTime = 2.5f;
    if (attack.name == "AttackZero")
        After(chargeTime, [this] {
            // Ownership and aim are both read when the 2.5 seconds are over, so the volley goes to
            // where the enemy is by then.
            if (myBixel->IsMine()) myBixel->netView->Call("ShootRaisins", To::All, GetPositionAroundEnemy());
        });
    AIBixel::UseAttack(attack, distance);
}

void AITank::DeclareCalls(Calls<AITank>& calls) {
    calls.Inherit<AIBixel>();
    calls.Add("AttOne", &AITank::AttOne, From::Owner);
    calls.Add("Shield", &AITank::Shield, From::Owner);
}

void AITank::OnCreate() {
    AIBixel::OnCreate();
    tank = myBixel.As<Tank>();
}

void AITank::UseAttack(Attack& attack, float distance) {
    constexpr float blockTime = 1;
    // A busy tank drops the attack before the base hears of it, and starts no timer to lower the
    // shield.
    if (!tank->CanBasic() || tank->casting || travelingOffMesh) return;
    if (attack.name == "ShiftMove")
        After(blockTime, [this] {
            if (tank->IsMine()) tank->netView->Call("CancelShield", To::All);
        });
    AIBixel::UseAttack(attack, distance);
}

void AITank::AttOne() { tank->anim->SetTrigger("ShieldThrow"); }

void AITank::Shield(Vec3 dir) { tank->ShootShield(dir); }

} // namespace tolvenar
