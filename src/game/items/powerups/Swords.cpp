/*
 * Swings a blade whose trigger is armed for half a second with each use. A new swing replaces the
 * timer of the last, and a drop disarms the blade at once. The ghost sword also reports its touch
 * on a shipwreck ghost to all machines.
 */
#include "game/items/powerups/Swords.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/bots/creatures/guardians/Ghosts.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/triggers/TriggerBixel.h"
#include "game/world/secrets/Secret.h"

namespace tolvenar {
namespace {

constexpr float armedTime = 0.5f;

} // namespace

void Sword::SetPosition() { HoldAt(*myBixel->bodyParts.rightHand, Vec3::forward * 0.2f, grip); }

void Sword::UseItem(Vec3) {
    sound->Play();
    Slice();
}

void Sword::Slice() {
    myBixel->anim->SetTrigger("SwordSwingRight");
    ArmForHolder(*trigger);
    // The last swing's timer would otherwise disarm the blade in the middle of this one.
    swing.Stop();
    swing = After(armedTime, [this] { trigger->Disarm(); });
}

void Sword::Drop() {
    trigger->Disarm();
    PowerUpItem::Drop();
}

void GhostSword::OnTriggerEnter(Collider& other) {
    Sword::OnTriggerEnter(other);
    const auto ghost = other.object.Get<GhostBixel>();
    // Only the holder's machine goes on, so that one touch is not reported by every machine that
    // sees it.
    if (!ghost || !ghost->shipwreck || ghost->dead || !myBixel || !myBixel->IsMine()) return;
    if (myBixel->IsLocalHuman()) Secret::Reward(Network::LocalPlayer(), "GhostShip");
    ghost->netView->Call("SetSworded", To::All, myBixel->team);
}

} // namespace tolvenar
