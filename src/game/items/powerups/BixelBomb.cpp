/*
 * Burns a fuse from the first Equip on, through drops, throws and changes of holder. When it has
 * burnt down, the owner's machine calls Destroy on all machines, which sets off the explosion
 * where the bomb is.
 */
#include "game/items/powerups/BixelBomb.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/triggers/TimedTriggers.h"

namespace tolvenar {
namespace {

constexpr float fuseTime = 5;
constexpr float throwLift = 0.3f;

} // namespace

void BixelBomb::Equip(int id) {
    PowerUpItem::Equip(id);
    rb->SetConstraints(parked); // it may have been thrown in an earlier life
    // A later taker gets only what is left of the fuse: taken again after 3 seconds, it has 2 to
    // go.
    if (std::exchange(started, true)) return;
    burnt = 0;
    derp->SetTrigger("refuse");
    fuse->SetActive(true);
}

void BixelBomb::SetPosition() { HoldAt(myBixel->GetInnerBody(), Vec3::forward * 2); }

void BixelBomb::UseItem(Vec3 dir) {
    sound->Play();
    Toss(dir, throwLift, throwAmount);
}

void BixelBomb::OnFrame() {
    PowerUpItem::OnFrame();
    burnt += Time::Delta();
    if (started && burnt >= fuseTime && IsMine()) netView->Call("Destroy", To::All);
}

void BixelBomb::Destroy() {
    // The base class's own guard would not stop the explosion below from going off a second time.
    if (!used || destroyed) return;
    const Vec3 position = object.Position();
    started = false;
    fuse->SetActive(false);
    PowerUpItem::Destroy();
    destroyEffect->ActivateAt(position, neutralTeam, lastHit, IsMine());
}

} // namespace tolvenar
