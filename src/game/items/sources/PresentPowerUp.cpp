#include "game/items/sources/PresentPowerUp.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

void PresentPowerUp::Equip(int id) {
    Item::Equip(id);
    const Ref<Bixel> picker = myBixel;
    Drop();
    if (!std::exchange(beenUsed, true) && picker->IsMine()) picker->RandomPowerUp(Random::Range(0, powerUps));
}

void PresentPowerUp::Drop() {
    Item::Drop();
    rb->SetKinematic(true);
    popEffects.Play();
    sound->Play();
    SetStanding(false);
    comeBack.Stop();
    comeBack = After(disableTime, [this] {
        beenUsed = false;
        SetStanding(true);
    });
}

void PresentPowerUp::SetStanding(bool standing) {
    SetAllActive(thingsToDisable, standing);
    SetLuring(standing);
    mainCol->SetEnabled(standing);
    SetEnabled(standing);
}

} // namespace tolvenar
