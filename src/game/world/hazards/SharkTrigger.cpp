/*
 * Sends a shark's shadow after a player's Bixel that stays in the trigger, and kills it when the
 * time is up. Entering and leaving only set which way the target's clock runs; OnFrame advances
 * it, places the shadow and ends the hunt. The bite itself is a network call, so that all machines
 * show it.
 */
#include "game/world/hazards/SharkTrigger.h"

#include "engine/animation/Animator.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {
namespace {

constexpr float startDistance = 100, biteDistance = 30; // seawards of the prey
constexpr float lunge = 10, biteDepth = -5, returnDepth = -20;
constexpr float biteTime = 1, returnTime = 4; // seconds

// Away from the world's origin: (30, 0, 40) moved by 100 gives (90, 0, 120). A negative distance
// leads back toward the origin.
Vec3 Seawards(Vec3 point, float distance) { return point + point.Normalized() * distance; }

} // namespace

void SharkTrigger::DeclareCalls(Calls<SharkTrigger>& calls) {
    calls.Add("SHARKATTACK", &SharkTrigger::Attack, From::Anyone);
}

void SharkTrigger::OnCreate() { netView = object.Get<NetworkView>(); }

void SharkTrigger::OnTriggerEnter(Collider& other) {
    const auto bixel = OwnedBixel(other);
    if (!bixel || bixel->isBot) return;
    // Coming back resumes the clock where it stands, so a short step out does not win a fresh
    // start.
    if (currentTarget && currentTarget->c == bixel)
        currentTarget->sign = 1;
    else
        currentTarget = SharkTarget{bixel, Seawards(bixel->object.Position(), startDistance)};
}

void SharkTrigger::OnTriggerExit(Collider& other) {
    if (currentTarget && currentTarget->c == other.object.Get<Bixel>()) currentTarget->sign = -1;
}

void SharkTrigger::OnFrame() {
    if (!currentTarget) return;
    const Ref<Bixel> prey = currentTarget->c;
    if (!prey || !prey->IsMine() || prey->IsOutOfAction()) {
        sharkShadow->SetPosition(currentTarget->startPos.WithY(0));
        return currentTarget.reset();
    }

    currentTarget->time += Time::Delta() * static_cast<float>(currentTarget->sign);
    // The copy outlives the reset below, and the attack still needs its startPos.
    const SharkTarget target = *currentTarget;
    CloseIn(target);
    // Below 0 the shark has backed off all the way, and the prey is let go.
    if (target.time < 0 || target.time > sharkTime) currentTarget.reset();
    if (target.time <= sharkTime) return;
    netView->Call("SHARKATTACK", To::All, sharkShadow->Position(), target.startPos);
    prey->SendHit(prey->health, prey->object.Position(), prey->object.Position(), prey->ViewId());
}

void SharkTrigger::CloseIn(const SharkTarget& target) const {
    const Vec3 prey = target.c->object.Position();
    const float f = target.time / sharkTime;
    // The height grows from 0 with the hunt because SharkSilhouette reads it as the shadow's size.
    sharkShadow->SetPosition(Lerp(target.startPos, Seawards(prey, biteDistance), f).WithY(Lerp(0, shadowHeight, f)));
    sharkShadow->LookAt(prey);
    const Vec3 angles = sharkShadow->LocalEuler();
    sharkShadow->SetLocalEuler({90, angles.y, angles.z + 90});
}

void SharkTrigger::Attack(Vec3 pos, Vec3 returnPos) {
    bite.Stop(); // there is only one shark
    bite = Start(SharkBite(pos.WithY(biteDepth), returnPos.WithY(returnDepth)));
}

Routine SharkTrigger::SharkBite(Vec3 pos, Vec3 returnPos) {
    sharkShadow->SetPosition(pos);
    // The shark surfaces 10 nearer the origin than its shadow was, and faces the origin.
    pos = Seawards(pos, -lunge);
    shark->SetPosition(pos);
    shark->LookAt({});
    if (const auto anim = shark->Get<Animator>()) anim->SetTrigger("Bite");
    co_await Seconds(biteTime);
    co_await Over(returnTime, [&](float t) {
        shark->SetPosition(Lerp(pos, returnPos, t));
        sharkShadow->SetPosition(shark->Position());
    });
}

void SharkSilhouette::OnAfterFrame() {
    // The silhouette is fully grown at a quarter of the shadow's final height, so a quarter of the
    // way into the hunt.
    constexpr float fullSizeHeight = SharkTrigger::shadowHeight / 4;
    const float size = InverseLerp(0, fullSizeHeight, source->Position().y);
    // The first frame at size 0 still passes, to shrink the silhouette away; later ones have
    // nothing to do.
    if (size == 0 && object.LocalScale().x == 0) return;
    object.SetLocalScale(size);
    object.SetPosition(source->Position().WithY(height));
    object.LookAlong(source->Right().Flat());
}

} // namespace tolvenar
