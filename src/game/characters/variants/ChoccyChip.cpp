/*
 * Swaps the parts that a FlyingBixel shows, plays and leaves behind for the set at index `id`,
 * which must lie within `chips`.
 */
#include "game/characters/variants/ChoccyChip.h"

#include "engine/render/effects/TrailRenderer.h"
#include "game/items/projectiles/FlyingProjectiles.h"

namespace tolvenar {

void ChoccyChip::Set(int id) {
    const ChipParts& look = chips[id];
    // The old chip must be hidden before its slot is overwritten.
    myChip->objToDisable[0]->SetActive(false);
    myChip->objToDisable[0] = look.chip;
    look.chip->SetActive(myChip->IsEnabled()); // it may have hit something as it left the hand
    myChip->effect.gameObject = look.effect;
    myChip->effect.particles[0] = look.effectSystem;
    myChip->sound = look.sound;
    myChip->myTrail = look.trail;
    myChip->decalPool.toPool = look.decal;
    if (look.trail) look.trail->Clear();
}

} // namespace tolvenar
