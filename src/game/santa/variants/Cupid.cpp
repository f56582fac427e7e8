#include "game/santa/variants/Cupid.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/match/input/Controls.h"

namespace tolvenar {

void Cupid::DeclareCalls(Calls<Cupid>& calls) {
    calls.Inherit<Santa>();
    calls.Add("AnimateShot", &Cupid::AnimateShot, From::Owner);
    calls.Add("GrappleShot", &Cupid::GrappleShot, From::Owner);
    calls.Add("HandGrab", &Cupid::OpenGrab, From::Owner);
    calls.Add("Roll", &Cupid::Roll, From::Owner);
}

void Cupid::ReadInput() {
    AnimateWalking();
    anim->SetBool(StaticStrings::isGrounded, rbMove->grounded);
    TryMoves();
    RegainFlaps();
}

bool Cupid::UseJump() {
    JumpMove();
    return true;
}

void Cupid::JumpMove() {
    if (flapCount > 0 && !rbMove->grounded) {
        --flapCount;
        return Flap();
    }
    anim->SetTrigger(StaticStrings::jump);
    rbMove->Jump();
}

void Cupid::Flap() const {
    rb->AddImpulse(Vec3::up * rbMove->jumpHeight);
    anim->SetTrigger("Flap");
    flapSound->Play();
}

void Cupid::RegainFlaps() {
    if (!rbMove->grounded || flapCount >= mostFlaps) return;
    flapTimer += Time::Delta();
    if (flapTimer <= flapCooldown) return;
    flapTimer = 0;
    ++flapCount;
}

bool Cupid::UseLeft() {
    ShootAt(GetHitPoint());
    return true;
}

void Cupid::ShootAt(Vec3 point) const {
    netView->Call("AnimateShot", To::All, true, (point - shootPos->Position()).Normalized());
}

void Cupid::AnimateShot(bool isRight, Vec3 dir) {
    anim->SetTrigger(isRight ? "Shoot" : "ShootLeft");
    GetPooledObject(arrowHeartBomb, shootPos->Position(), Quat::LookRotation(dir));
}

bool Cupid::UseRight() { return SendPlainGrab("HandGrab"); }

bool Cupid::UseShift() {
    netView->Call("Roll", To::All, rb->Velocity());
    return true;
}

Routine Cupid::Roll(Vec3 dir) {
    anim->SetTrigger("Flap");
    dashSound->Play();
    Dash(dir, dashSpeed, dashTime);
    bump->SetEnabled(true);
    co_await Seconds(dashTime);
    bump->SetEnabled(false);
}

} // namespace tolvenar
