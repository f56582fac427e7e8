/*
 * Runs a fishing hole, where a pull on the rod during a bite brings up a key. The fish's owner
 * moves it and announces each bite's start and end as `onHook`; the rod's owner reads that when
 * the rod is used, and calls a catch or a miss. `Catch` hides the fish and reels up the key, and
 * `ThrowBack` undoes it on a machine whose catch was refused elsewhere. While `reeling` is set,
 * the rod cannot be used and the fish does not set out for the hook.
 */
#include "game/world/secrets/FishingRod.h"

#include "engine/animation/Animator.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {
namespace {

constexpr float glideTime = 1, reelTime = 1, sinkTime = 2;
constexpr float catchHeight = 20, missHeight = 10;
constexpr float swimSpeed = 2, turnRate = 6, nearEnough = 0.25f, biteTime = 0.5f;

} // namespace

void FishingRod::DeclareCalls(Calls<FishingRod>& calls) {
    calls.Inherit<Item>();
    calls.Add("Hooked", &FishingRod::Catch, From::Owner, &FishingRod::SayNotCaught);
    calls.Add("NotCaught", &FishingRod::ThrowBack, From::Owner);
    calls.Add("SkrtedOnEm", &FishingRod::Catch, From::OwnerOrMaster); // the master, to a joiner who took it over
    calls.Add("Missed", &FishingRod::Miss, From::Owner);
}

void FishingRod::SetPosition() {
    myBixel->StandAt(bixelPos->WorldPose());
    // A set `origCamSpot` means the camera is already away, so a repeated call neither restarts
    // the glide nor overwrites the spot to return to.
    if (!IsHeldByLocalHuman() || origCamSpot) return;
    myBixel->FreezeLook(true);
    myBixel->HoldBody(true);
    origCamSpot = myBixel->CameraSpot();
    glide = Start(WatchTheWater());
}

Routine FishingRod::WatchTheWater() {
    const Ref<Bixel> rider = myBixel;
    const Pose from = rider->CameraPose();
    co_await Over(glideTime, [&](float t) {
        rider->MoveCamera({Lerp(from.position, camPos->Position(), t), Lerp(from.rotation, camPos->Rotation(), t)});
    });
}

void FishingRod::Drop() {
    // The glide stops first, or its next step would move the camera away again after the reset.
    // Clearing the spot lets the next taking start afresh.
    glide.Stop();
    if (const auto spot = std::exchange(origCamSpot, std::nullopt); spot && myBixel) {
        myBixel->FreezeLook(false);
        myBixel->HoldBody(false);
        myBixel->ResetCamera(*spot);
    }
    Item::Drop();
    SetLuring(!skrtedOnEm);
}

void FishingRod::UseItem(Vec3) {
    if (reeling || skrtedOnEm) return;
    anim->SetTrigger("Pullup");
    if (!IsMine()) return;
    if (f->onHook)
        netView->Call("Hooked", To::AllBuffered);
    else
        netView->Call("Missed", To::All);
}

void FishingRod::Catch() {
    // A joiner may hear of the catch twice, by the buffered call and by `SkrtedOnEm`; the second
    // must not reel again.
    if (std::exchange(skrtedOnEm, true)) return;
    reeling = true;
    SetLuring(false);
    f->Hook();
    fishKey->object.SetActive(true);
    hookAtRest = hook->Position();
    reel = Start(ReelUp(hookAtRest));
}

Routine FishingRod::ReelUp(Vec3 from) {
    co_await Over(reelTime, [&](float t) {
        hook->SetPosition(from + Vec3::up * (catchHeight * t));
        if (fishKey->used || fishKey->destroyed) return; // as a joiner may hear meanwhile
        fishKey->object.SetPosition(hook->Position());
        fishKey->rb->SetKinematic(t < 1); // at the top it slips off, and falls on the ice
    });
    // The steps above leave a used key alone, so the last of them may not have released it. A key
    // in someone's hand is left as it is.
    if (!fishKey->myBixel && !fishKey->destroyed) fishKey->rb->SetKinematic(false);
    reeling = false;
}

// The present owner alone answers, and not if it has caught the fish itself since, as the sender's
// catch then agrees with its own.
void FishingRod::SayNotCaught() {
    // The sender lost a race for the rod and struck before hearing so. Everyone else refused that catch, while its own
    // machine reeled the fish up at once, and would have it and the key alone for good.
    if (IsMine() && !skrtedOnEm) netView->Call("NotCaught", Network::Sender());
}

void FishingRod::ThrowBack() {
    if (!skrtedOnEm || fishKey->used) return; // a key that was taken here meanwhile stays where it went
    skrtedOnEm = reeling = false;
    // Stopped before the hook goes back, or the reel would lift hook and key again.
    reel.Stop();
    hook->SetPosition(hookAtRest);
    fishKey->object.SetActive(false);
    f->Unhook();
    SetLuring(!myBixel);
}

Routine FishingRod::Miss() {
    // A second miss during the 3 s of rise and fall would take a raised hook for its resting
    // place.
    if (std::exchange(reeling, true)) co_return;
    const Vec3 from = hook->Position(), top = from + Vec3::up * missHeight;
    co_await Over(reelTime, [&](float t) { hook->SetPosition(Lerp(from, top, t)); });
    co_await Over(sinkTime, [&](float t) { hook->SetPosition(Lerp(top, from, t)); });
    reeling = false;
}

void FishingRod::ConnectedPlayerLoaded(Player joiner) {
    if (skrtedOnEm) netView->Call("SkrtedOnEm", joiner);
    // The joiner's copy may never have been used, and then "Destroy" would pass it by.
    if (fishKey->destroyed) netView->Call("FoShoDestroy", To::All);
}

void Fish::DeclareCalls(Calls<Fish>& calls) { calls.Add("SetOnHook", &Fish::SetOnHook, From::Owner); }

void Fish::OnStart() {
    netView = object.Get<NetworkView>();
    startPos = object.Position();
    Roam();
}

void Fish::Roam() {
    goingToHook = false;
    // Measured from the start, not from where the fish is, so that it cannot stray: by default 0
    // to 7 along x and z.
    movePos = startPos + Vec3{Random::Range(0.f, moveRange), 0, Random::Range(0.f, moveRange)};
}

void Fish::OnFrame() {
    if (!netView->IsMine()) return;
    if (onHook && !goingToHook) netView->Call("SetOnHook", To::All, false); // its last owner left in mid-bite
    if (goingToHook && !onHook && f->reeling) return Roam();
    // A zero vector has no direction to look along, so a fish already at its target keeps its
    // rotation.
    if (const Vec3 way = (movePos - object.Position()).Flat(); way != Vec3::zero)
        object.SetRotation(Lerp(object.Rotation(), Quat::LookRotation(way), turnRate * Time::Delta()));
    object.SetPosition(MoveTowards(object.Position(), movePos, swimSpeed * Time::Delta()));
    if (Distance(object.Position(), movePos) < nearEnough) Arrive();
}

// Runs on each frame that ends within `nearEnough` of the target. A roaming fish picks the hook
// half the time, unless the rod is reeling; once there it bites, and after more than 0.5 s it lets
// go and roams on.
void Fish::Arrive() {
    if (!goingToHook) {
        if (f->reeling || Random::Chance(0.5f)) return Roam();
        goingToHook = true;
        movePos = f->hook->Position();
    } else if (!onHook) {
        netView->Call("SetOnHook", To::All, true);
    } else {
        unhookTimer += Time::Delta();
        if (unhookTimer <= biteTime) return;
        unhookTimer = 0;
        Roam();
        netView->Call("SetOnHook", To::All, false);
    }
}

void Fish::SetOnHook(bool state) {
    Log::Info("on hook {}", state ? "True" : "False");
    onHook = state;
    if (state) f->anim->SetTrigger("bob");
}

void Fish::Hook() {
    object.SetParent(f->hook);
    SetEnabled(false);
    object.SetActive(false);
}

void Fish::Unhook() {
    object.SetParent(nullptr);
    object.SetActive(true);
    SetEnabled(true);
}

} // namespace tolvenar
