/*
 * Turns a pick-up into an immediate drop, a random power-up and a timed absence. Equip() passes
 * through Drop() to HideFor(), which also serves joiners with the time that is left.
 */
#include "game/items/sources/PresentPowerUp.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

void PresentPowerUp::DeclareCalls(Calls<PresentPowerUp>& calls) {
    calls.Inherit<Item>();
    calls.Add("HideFor", &PresentPowerUp::HideFor, From::OwnerOrMaster); // the master, to a joiner who took it over
}

void PresentPowerUp::Equip(int id) {
    Item::Equip(id);
    // Kept from before Drop(), which lets go of the holder. The picker's owner alone draws, so
    // machines cannot draw differently.
    const Ref<Bixel> picker = myBixel;
    Drop();
    if (!std::exchange(beenUsed, true) && picker->IsMine()) picker->RandomPowerUp(Random::Range(0, powerUps));
}

void PresentPowerUp::Drop() {
    Item::Drop();
    rb->SetKinematic(true);
    popEffects.Play();
    sound->Play();
    HideFor(disableTime);
}

void PresentPowerUp::ConnectedPlayerLoaded(Player joiner) {
    Item::ConnectedPlayerLoaded(joiner);
    if (comeBack) netView->Call("HideFor", joiner, backAt - Time::Now());
}

void PresentPowerUp::HideFor(float seconds) {
    // A joiner told at 103 of a return at 110 waits 7 seconds; a time already past becomes 0.
    seconds = std::clamp(seconds, 0.f, disableTime);
    backAt = Time::Now() + seconds;
    SetStanding(false);
    // An older timer would bring the box back too early.
    comeBack.Stop();
    comeBack = After(seconds, [this] {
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
