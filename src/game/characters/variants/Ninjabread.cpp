/*
 * Switches a character between hidden and visible, and runs two attacks that bring him back into
 * view. ShiftMove leads to SetInvisible; a star, a sword swing, LoseHealth, riding or EndAbilities
 * leads to SetUninvisible. Both switches test and set `invisible` in one step, so a repeated call
 * changes nothing and the speed factor is multiplied and divided in pairs.
 */
#include "game/characters/variants/Ninjabread.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/match/input/Controls.h"

namespace tolvenar {
namespace {

constexpr float hiddenSpeed = 1.5f;
constexpr float invisCooldown = 5; // seconds, from when he is seen again

} // namespace

void Ninjabread::DeclareCalls(Calls<Ninjabread>& calls) {
    calls.Inherit<DoubleJumper>();
    calls.Add("Star", &Ninjabread::Star, From::Owner);
    calls.Add("SetUninvisible", &Ninjabread::SetUninvisible, From::Owner);
}

void Ninjabread::DressPools() { objectPools[STAR_POOL].Remake(stars[skinId]); }

void Ninjabread::ConnectedPlayerLoaded(Player joiner) {
    DoubleJumper::ConnectedPlayerLoaded(joiner);
    // A joiner is sent the same call that hid him, so their copy goes through SetInvisible as
    // well.
    if (invisible) netView->Call("ShiftMove", joiner, Vec3::zero);
}

void Ninjabread::ReadInput() {
    DoubleJumper::ReadInput();
    lookForward = myInput->attackRight;
}

void Ninjabread::UseShift() {
    Log::Info("foking here mate");
    SendAttack(SHIFT, "ShiftMove", rb->Velocity());
}

// Stars and sword

void Ninjabread::AttackZero(Vec3) {
    if (invisible && IsMine()) netView->Call("SetUninvisible", To::All);
    Start(ThrowStarLeft());
}

Routine Ninjabread::ThrowStarLeft() {
    anim->SetTrigger(StaticStrings::AttackLeft);
    co_await Seconds(0.2f);
    // Being out of action by now cancels the star but not the routine, which goes on to show the
    // one in his hand again.
    if (IsMine() && !IsOutOfAction()) netView->Call("Star", To::All, AimPoint() - projectilePos->Position());
    co_await Seconds(0.6f);
    anim->SetTrigger("RechargeChipLeft");
    co_await Seconds(0.25f);
    ninjaStar->SetActive(true);
}

void Ninjabread::Star(Vec3 dir) {
    ninjaStar->SetActive(false);
    throwSound->Play();
    GetPooledObject(objectPools[STAR_POOL], projectilePos->Position(), Quat::LookRotation(dir));
}

void Ninjabread::AttackOne(Vec3) {
    SetUninvisible();
    sliceSound->Play();
    anim->SetTrigger("SwordSwingRight");
    Start(Strike(swordTrigger, 0, sliceTime));
}

// Out of sight

void Ninjabread::SetInvisible() {
    if (IsOutOfAction() || std::exchange(invisible, true)) return;
    // Read once, before ShowVisibility first replaces them. Each entry belongs to the renderer at
    // the same index, so `myRenders` must keep its order afterwards.
    if (origMats.empty())
        for (const auto& renderer : myRenders) origMats.Add(renderer->GetMaterial());
    rbMove->tempSpeedFactor *= hiddenSpeed;
    smokeBomb.Play();
    smokeSound->Play();
    ShowVisibility();
}

void Ninjabread::SetUninvisible() {
    if (!std::exchange(invisible, false)) return;
    // Dividing, not resetting, keeps changes made by others meanwhile: 1 becomes 1.5, a halving
    // makes it 0.75, and this leaves 0.5.
    rbMove->tempSpeedFactor /= hiddenSpeed;
    ShowVisibility();
    SetCooldown(SHIFT, invisCooldown);
    if (isBot) FreeBotsHeldMove(invisCooldown);
}

void Ninjabread::ShowVisibility() const {
    SetAllActive({ninjaUI, shadowProjector}, !invisible);
    for (int i = 0; i < myRenders.Count(); ++i) myRenders[i]->SetMaterial(invisible ? invisibleMat : origMats[i]);
}

void Ninjabread::LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) {
    DoubleJumper::LoseHealth(amount, position, dir, attacker);
    // The amount is not tested, so a hit of zero reveals him too.
    SetUninvisible();
}

void Ninjabread::ChangeStateOnInteractVehicle(bool state) {
    DoubleJumper::ChangeStateOnInteractVehicle(state);
    if (IsRiding()) SetUninvisible();
}

} // namespace tolvenar
