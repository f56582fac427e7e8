#include "game/santa/variants/Stelf.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/ui/Image.h"
#include "game/Layers.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/Match.h"
#include "game/match/input/Controls.h"
#include "game/santa/kit/Grabs.h"

namespace tolvenar {
namespace {

constexpr float rollSpeed = 60, rollDip = 4;
constexpr float swordOffset = 4; // ahead of and above the feet

// In seconds.
constexpr float rollTime = 0.35f, vanishDelay = 0.25f;
constexpr float swordWindUp = 0.25f, swordRecovery = 0.1f;
constexpr float grappleWindUp = 0.1666f, reelTime = 0.1875f;
constexpr float reelShare = 0.75f; // of the way back; the hook snaps home from there
/// From the catch to the bite, which is a moment even on a bad line.
constexpr float longestHold = 5; // seconds

} // namespace

Stelf::Stelf() {
    screamTime = chewTime = 1;
    healthPerBixel = 10;
    ultimateCall = "ActivateUltRPC";
    gripPosition = carryPosition = {};
}

void Stelf::DeclareCalls(Calls<Stelf>& calls) {
    calls.Inherit<Santa>();
    calls.Add("AnimateThrow", &Stelf::AnimateThrow, From::Owner);
    calls.Add("ThrowKnife", &Stelf::ThrowKnife, From::Owner);
    calls.Add("SwordAttack", &Stelf::SwordAttack, From::Owner);
    calls.Add("GrappleAttackRPC", &Stelf::GrappleAttackRPC, From::Owner);
    calls.Add("HookedRPC", &Stelf::HookedRPC, From::Owner);
    calls.Add("EatThatBixel", &Stelf::EatThatBixel, From::Owner);
    calls.Add("Roll", &Stelf::Roll, From::Owner);
    calls.Add("DoubleJump", &Stelf::DoubleJump, From::Owner);
    calls.Add("ActivateUltRPC", &Stelf::ActivateUltRPC, From::Owner);
    calls.Add("ResumeUlt", &Stelf::ResumeUlt, From::Owner);
    calls.Add("SetInvisible", &Stelf::SetInvisibleNoEffect, From::Owner);
}

void Stelf::OnCreate() {
    Santa::OnCreate();
    for (const auto& renderer : myRenders) origMats.Add(renderer->GetMaterial());
}

void Stelf::OnDestroy() {
    if (grapple.hook && !grapple.completed) grapple.hook->object.Destroy();
}

void Stelf::Die(int attacker) {
    SetUninvisible();
    Santa::Die(attacker);
}

void Stelf::FreezeForEndScreen() {
    SetUninvisible();
    Santa::FreezeForEndScreen();
}

void Stelf::ConnectedPlayerLoaded(Player joiner) {
    Santa::ConnectedPlayerLoaded(joiner);
    if (ult.active && !dead) netView->Call("ResumeUlt", joiner, ultimateEnds - Time::Now());
    if (invisible) netView->Call("SetInvisible", joiner);
}

void Stelf::OnFrame() {
    if (rbMove->grounded) canDoubleJump = true;
    anim->SetBool(StaticStrings::isGrounded, rbMove->grounded || isBot);
    Santa::OnFrame();
}

// Getting about

bool StelfRigidbodyMovement::IsGrounded() {
    constexpr float margin = 0.2f;
    return static_cast<bool>(FindGround(margin));
}

bool Stelf::UseJump() {
    JumpMove();
    return true;
}

void Stelf::JumpMove() {
    if (!rbMove->grounded && canDoubleJump) return netView->Call("DoubleJump", To::All);
    anim->SetTrigger(StaticStrings::jump);
    rbMove->Jump();
}

void Stelf::DoubleJump() {
    canDoubleJump = false;
    anim->SetTrigger(IsLocalHuman() ? StaticStrings::jump : "DoubleJump"); // no somersault under one's own eyes
    rbMove->jump->Play();
    if (!IsMine()) return;
    rb->SetVelocity(rb->Velocity().Flat());
    rb->AddImpulse(Vec3::up * rbMove->jumpHeight);
}

bool Stelf::UseShift() {
    netView->Call("Roll", To::All, rb->Velocity());
    return true;
}

Routine Stelf::Roll(Vec3 dir) {
    SetUninvisible();
    GetPooledObject(objectPools[1], object.Position(), {});
    if (IsLocalHuman())
        Start(CameraBounce(rollTime));
    else
        anim->SetTrigger("Roll");
    Dash(dir, rollSpeed, rollTime);
    co_await Seconds(vanishDelay);
    SetInvisible();
}

Routine Stelf::CameraBounce(float time) {
    const Vec3 start = cam->object.LocalPosition();
    co_await Over(2 * time, [&](float t) {
        if (!dead) cam->object.SetLocalPosition(start + Vec3::down * (rollDip * PingPong(2 * t, 1)));
    });
}

// Hiding

void Stelf::SetInvisible() {
    SetInvisibleNoEffect();
    smokeBomb.Play();
}

void Stelf::SetInvisibleNoEffect() {
    if (!dead && !Match::Get().InEndGameScreen()) SetSeen(false);
}

void Stelf::SetUninvisible() {
    if (invisible) SetSeen(true);
}

void Stelf::SetSeen(bool seen) {
    invisible = !seen;
    if (!IsLocalHuman()) healthBar->object.Parent()->SetActive(seen);
    for (int i = 0; i < myRenders.Count(); ++i) myRenders[i]->SetMaterial(seen ? origMats[i] : invisibleMat);
}

// Blades

bool Stelf::UseLeft() {
    AttackAt(GetHitPoint());
    return true;
}

void Stelf::AttackAt(Vec3 point) {
    if (ult.active) return netView->Call("SwordAttack", To::All);
    netView->Call("AnimateThrow", To::All, isRight, (point - knifePos->Position()).Normalized());
    isRight = !isRight;
}

void Stelf::AnimateThrow(bool right, Vec3 dir) {
    SetUninvisible();
    anim->SetTrigger(right ? "Shoot" : "ShootLeft");
    ThrowKnife(right, dir);
}

void Stelf::ThrowKnife(bool, Vec3 dir) {
    GetPooledObject(objectPools[0], knifePos->Position(), Quat::LookRotation(dir));
}

Routine Stelf::SwordAttack() {
    casting = true;
    SetUninvisible();
    anim->SetTrigger("SwordAttack");
    if (IsMine()) {
        co_await Seconds(swordWindUp);
        const Vec3 spot = Feet() + (object.Forward() + object.Up()) * swordOffset;
        if (!dead) InstantiateProjectile(ult.swordCollider, spot, object.Rotation()).SetParent(object);
    }
    co_await Seconds(swordRecovery);
    casting = false;
    co_await Seconds(vanishDelay);
    SetInvisibleNoEffect();
}

Routine Stelf::Ultimate(float seconds) {
    if (std::exchange(ult.active, true)) co_return;
    ultimateEnds = Time::Now() + seconds;
    const float startSpeed = rbMove->speed;
    ult.swordMesh->SetActive(true);
    if (const auto slot = SlotImage(LEFT)) slot->picture = ult.swordIcon;
    SetInvisible();
    rbMove->speed = ult.speedBoost * startSpeed;
    co_await Seconds(seconds);
    ult.active = false;
    ult.swordMesh->SetActive(false);
    if (const auto slot = SlotImage(LEFT)) slot->picture = images[LEFT];
    SetUninvisible();
    rbMove->speed = startSpeed;
}

// The grapple

bool Stelf::UseRight() { return SendPlainGrab("GrappleAttackRPC"); }

Routine Stelf::GrappleAttackRPC() {
    if (!std::exchange(grapple.completed, false)) co_return;
    Hook& hook = *grapple.hook;
    const Ray view{CameraPosition(), CameraForward()};
    const auto wall = Physics::Raycast(view.origin, view.direction, grapple.range, layers::ground);
    const Vec3 target = wall ? wall.point : view.At(grapple.range);
    const Pose rest = hook.object.LocalPose();
    anim->SetTrigger("ShootGrapple");
    hook.bixelHit = nullptr;
    hook.trigger->SetEnabled(true);
    co_await Seconds(grappleWindUp);

    grapple.fireSound->Play();
    grapple.line->SetEnabled(true);
    hook.object.SetParent(nullptr);
    hook.object.LookAlong(view.direction);
    for (float t = 0; t < 1 && !hook.bixelHit; t += grapple.shotSpeed * Time::Delta()) {
        MoveHook(Lerp(hook.object.Position(), target, t));
        co_await NextFrame();
    }
    const Vec3 furthest = hook.object.Position();
    co_await Over(reelTime, [&](float t) { MoveHook(Lerp(furthest, grapple.firePos->Position(), t * reelShare)); });

    if (hook.bixelHit) netView->Call("EatThatBixel", To::All, hook.bixelHit->ViewId());
    hook.trigger->SetEnabled(false);
    hook.object.SetParent(grapple.firePos);
    hook.object.SetLocalPose(rest);
    grapple.line->SetEnabled(false);
    grapple.completed = true;
}

void Stelf::MoveHook(Vec3 position) const {
    grapple.hook->object.SetPosition(position);
    grapple.line->SetEnds(grapple.firePos->Position(), position);
}

void Stelf::HookedRPC(int bixelId) {
    const auto bixel = Seize(bixelId);
    if (!bixel) return;
    hooked = bixel;
    bixel->object.SetParent(grapple.hook->object);
    bixel->object.SetLocalPosition({});
    bixel->object.SetLocalRotation({});
    // The reel ends in the bite. A catch that no bite follows, as from an owner who never reels in, would hold the
    // Bixel on the hook for the rest of the match.
    After(longestHold, [this, bixel] {
        if (!bixel || bixel->object.Parent() != &grapple.hook->object) return;
        if (hooked == bixel) hooked = nullptr;
        bixel->Escape();
    });
}

Routine Stelf::EatThatBixel(int bixelId) {
    if (!hooked || hooked->ViewId() != bixelId) co_return;
    const Ref<Bixel> bixel = std::exchange(hooked, nullptr);
    co_await Until([this] { return grapple.completed; });
    if (bixel) Devour(*bixel, 0, 0);
}

} // namespace tolvenar
