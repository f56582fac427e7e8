/*
 * Sends a hit for each entry into the volume, from the Santa's own machine only; other Santas are
 * spared whatever their team.
 */
#include "game/santa/kit/SantaTrigger.h"

#include "engine/physics/Collider.h"
#include "game/santa/Santa.h"

namespace tolvenar {

void SantaTrigger::OnTriggerEnter(Collider& other) {
    const auto santa = object.GetInParents<Santa>();
    const auto target = other.object.Get<Health>();
    if (!santa->IsMine() || !target || target.As<Santa>() || target->team == santa->team) return;
    target->SendHit(damage, target->object.Position(), santa->object.Forward(), santa->ViewId());
}

} // namespace tolvenar
