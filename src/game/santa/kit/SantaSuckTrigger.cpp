/*
 * Lets a living Santa suck up edible Bixels on contact, decided on his owner's machine alone so
 * that the copies do not repeat it.
 */
#include "game/santa/kit/SantaSuckTrigger.h"

#include "game/characters/bixel/Bixel.h"
#include "game/santa/Santa.h"

namespace tolvenar {

void SantaSuckTrigger::OnTriggerEnter(Collider& other) {
    const auto santa = object.GetInParents<Santa>();
    const auto bixel = other.object.Get<Bixel>();
    if (bixel && bixel->IsEdible() && santa->IsMine() && !santa->dead) bixel->SantaSuckUp(*santa);
}

} // namespace tolvenar
