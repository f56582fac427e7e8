#include "game/items/weapons/Grenades.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {
namespace {

constexpr float capImpulse = 5, capLife = 4; // seconds
constexpr float throwLift = 0.5f;

} // namespace

void CappedGrenade::DeclareCalls(Calls<CappedGrenade>& calls) {
    calls.Inherit<Item>();
    calls.Add("SyncFuse", &CappedGrenade::SyncFuse, From::OwnerOrMaster); // the master, to a joiner who took it over
}

void CappedGrenade::UseItem(Vec3 dir) {
    if (!opened) return PullCap();
    Toss(dir, throwLift, throwAmount);
    Thrown();
}

void CappedGrenade::PullCap() {
    opened = true;
    capSeat = cap->object.Parent();
    capPose = cap->object.LocalPose();
    cap->object.SetParent(nullptr);
    capFall = After(capLife, [this] { cap->object.Destroy(); });
    cap->SetKinematic(false);
    cap->AddImpulse(object.Right() * capImpulse);
    Opened();
}

void CappedGrenade::CloseCap() {
    opened = false;
    timer = 0;
    capFall.Stop();
    cap->SetKinematic(true);
    cap->object.SetParentKeepingLocal(capSeat);
    cap->object.SetLocalPose(capPose);
    Closed();
}

void CappedGrenade::SyncUsage(float usage) {
    // After a race for the grenade: the loser may have pulled its cap before hearing that it lost, or pulled it and
    // thrown it, and the winner's first use pulls it. A cap that has lain about so long that it has gone stays off.
    if (usage == 0 && opened && cap) CloseCap();
}

bool CappedGrenade::IsThrown() const { return rb->Constraints() == Freeze::None; }

void CappedGrenade::SendState(Player joiner) const {
    if (opened && !destroyed) netView->Call("SyncFuse", joiner, timer, IsThrown());
}

void CappedGrenade::TellBurntOut() const {
    if (IsMine()) netView->Call("SyncFuse", To::Others, timer, IsThrown());
}

void CappedGrenade::SyncFuse(float burnt, bool thrown) {
    if (!opened) PullCap();
    timer = burnt;
    if (thrown) SetLuring(false);
}

void CappedGrenade::OnFrame() {
    if (!opened) return;
    timer += Time::Delta();
    if (timer > fuseTime) BurnOut();
}

void Grenade::SetPosition() { HoldAt(myBixel->GetInnerBody(), Vec3::forward * 1.5f); }

void Grenade::Opened() { useEffect->SetActive(true); }

void Grenade::Closed() { useEffect->SetActive(false); }

void Grenade::Thrown() { sound->Play(); }

void Grenade::BurnOut() {
    if (IsMine()) netView->Call("Destroy", To::All);
}

void SmokeGrenade::SetPosition() { HoldAt(*myBixel->bodyParts.rightHand); }

void SmokeGrenade::Opened() {
    sound->Play();
    smoke->Play();
}

void SmokeGrenade::Closed() {
    sound->Stop();
    smoke->Stop();
    smoke->Clear();
    leakSound->Stop();
}

void SmokeGrenade::Thrown() { throwSound->Play(); }

void SmokeGrenade::OnFrame() {
    if (!opened) return;
    if (smoke->IsPlaying()) leakSound->PlayUnlessPlaying();
    smoke->object.SetRotation({});
    CappedGrenade::OnFrame();
}

void SmokeGrenade::BurnOut() {
    TellBurntOut();
    Release();
    leakSound->Stop();
    SetLuring(false);
    SetEnabled(false);
    destroyed = true; // which is also what a late joiner is told
}

} // namespace tolvenar
