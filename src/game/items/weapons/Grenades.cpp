#include "game/items/weapons/Grenades.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {
namespace {

constexpr float capImpulse = 5, capLife = 4; // seconds
constexpr float throwLift = 0.5f;

} // namespace

void CappedGrenade::UseItem(Vec3 dir) {
    if (std::exchange(opened, true)) {
        Toss(dir, throwLift, throwAmount);
        return Thrown();
    }
    cap->object.SetParent(nullptr);
    cap->object.DestroyAfter(capLife);
    cap->SetKinematic(false);
    cap->AddImpulse(object.Right() * capImpulse);
    Opened();
}

void CappedGrenade::ConnectedPlayerLoaded(Player joiner) {
    Item::ConnectedPlayerLoaded(joiner);
    if (opened && !myBixel && !destroyed) netView->Call("DisableMe", joiner); // or it would lie there as new
}

void CappedGrenade::OnFrame() {
    if (opened && (timer += Time::Delta()) > fuseTime) BurnOut();
}

void Grenade::SetPosition() { HoldAt(myBixel->GetInnerBody(), Vec3::forward * 1.5f); }

void Grenade::Opened() { useEffect->SetActive(true); }

void Grenade::Thrown() { sound->Play(); }

void Grenade::BurnOut() {
    if (IsMine()) netView->Call("Destroy", To::All);
}

void SmokeGrenade::SetPosition() { HoldAt(*myBixel->bodyParts.rightHand); }

void SmokeGrenade::Opened() {
    sound->Play();
    smoke->Play();
}

void SmokeGrenade::Thrown() { throwSound->Play(); }

void SmokeGrenade::OnFrame() {
    if (!opened) return;
    if (smoke->IsPlaying()) leakSound->PlayUnlessPlaying();
    smoke->object.SetRotation({});
    CappedGrenade::OnFrame();
}

void SmokeGrenade::BurnOut() {
    Release();
    leakSound->Stop();
    SetLuring(false);
    SetEnabled(false);
    destroyed = true; // which is also what a late joiner is told
}

} // namespace tolvenar
