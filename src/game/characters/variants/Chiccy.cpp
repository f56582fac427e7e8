/*
 * Turns the inherited attack and jump hooks into a chick's moves. An egg throw is split in two:
 * AttackZero plays the sound and animation and starts the wind-up, and ThrowBixelAfterAnim, a call
 * accepted from the owner, brings the egg out of its pool. Pecking and laying are complete in
 * their own methods.
 */
#include "game/characters/variants/Chiccy.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/variants/ChoccyChip.h"
#include "game/items/Item.h"
#include "game/items/projectiles/Bombs.h"
#include "game/items/projectiles/DropToGround.h"
#include "game/match/input/Controls.h"

namespace tolvenar {
namespace {

constexpr float peckTime = 0.8f;
constexpr float layingHop = 0.75f; // of a flap

} // namespace

void Chiccy::DeclareCalls(Calls<Chiccy>& calls) {
    calls.Inherit<DoubleJumper>();
    calls.Add("ThrowBixelAfterAnim", &Chiccy::ThrowBixelAfterAnim, From::Owner);
}

void Chiccy::OnFrame() {
    DoubleJumper::OnFrame();
    if (!heldItem) RotateItem();
}

void Chiccy::ReadInput() {
    lookForward = myInput->attackRight;
    DoubleJumper::ReadInput();
}

bool Chiccy::TryRight() { return myInput->attackRightDown && DoubleJumper::TryRight(); }

void Chiccy::ShowDoubleJump() { anim->SetTrigger("Flap"); }

void Chiccy::AttackZero(Vec3 dir) {
    throwSound->Play();
    anim->SetTrigger(attackRight ? StaticStrings::AttackRight : StaticStrings::AttackLeft);
    // Flipped before the wind-up starts, so ThrowBixelAfterAnim already sees the next wing: the
    // first throw plays AttackLeft, and its egg gets look 1.
    attackRight = !attackRight;
    Start(WindUpAndThrow(dir));
}

void Chiccy::ThrowBixelAfterAnim(Vec3 dir) {
    const SceneObject& egg = GetPooledObject(objectPools[EGG_POOL], projectilePos->Position(), Quat::LookRotation(dir));
    if (const auto looks = egg.Get<ChoccyChip>()) looks->Set(attackRight ? 1 : 0);
}

void Chiccy::AttackOne(Vec3) {
    anim->SetTrigger("BeakAttack");
    beakAttackSound->Play();
    Start(Strike(beakTrigger, 0, peckTime));
}

void Chiccy::ShiftMove(Vec3) {
    anim->SetTrigger("Squack");
    eggLaySound->Play();
    SceneObject& egg = GetPooledObject(objectPools[BOMB_POOL], object.Position() + Vec3::down, {});
    // The drop runs as a routine of the egg's bomb, not of the chick.
    egg.Get<StelfBomb>()->Start(DropToGround(egg, 1));
    Hop(jumpHeight * layingHop);
}

} // namespace tolvenar
