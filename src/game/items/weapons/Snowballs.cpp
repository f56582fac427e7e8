/*
 * Turns a visit to a pile into a snowball in the hand, and a throw into a pooled projectile.
 */
#include "game/items/weapons/Snowballs.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/network/NetworkSpawner.h"

namespace tolvenar {

void Snowball::SetPosition() { HoldAt(*myBixel->bodyParts.rightHand); }

void Snowball::UseItem(Vec3 dir) {
    sound->Play();
    myBixel->anim->SetTrigger(StaticStrings::AttackRight);
    myBixel->GetPooledObject(snowballPool, projectilePos->Position(), Quat::LookRotation(dir));
    Destroy();
    if (IsMine()) NetworkSpawner::instance->AddToItemPool(netView, itemSpawnId);
}

void SnowballPile::Equip(int id) {
    Item::Equip(id);
    // Asked before Drop, which gives up the holder.
    const bool takenHere = myBixel->IsMine();
    Drop();
    sound->Play();
    // Just the taker's machine spawns the ball; otherwise each machine that runs this would add
    // one.
    if (takenHere)
        NetworkSpawner::instance->NetworkSpawnItem(snowballId, object.Position()).netView->Call("Equip", To::All, id);
}

} // namespace tolvenar
