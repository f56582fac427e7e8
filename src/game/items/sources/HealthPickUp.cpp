#include "game/items/sources/HealthPickUp.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

void HealthPickUp::DeclareCalls(Calls<HealthPickUp>& calls) {
    calls.Add("BixelHitMe", &HealthPickUp::BixelHitMe, From::Anyone);
}

void HealthPickUp::OnTriggerEnter(Collider& other) {
    // Through the service, so that every machine agrees on who came first.
    if (const auto bixel = OwnedBixel(other)) netView->Call("BixelHitMe", To::AllThroughServer, bixel->ViewId());
}

void HealthPickUp::BixelHitMe(int viewId) {
    const auto bixel = NetworkView::Find<Bixel>(viewId);
    if (!bixel) return;
    if (bixel->netView->Controller() != Network::Sender()) return Network::RefuseCall();
    // Each machine heals by its own count, and a ward that is up on one and down on another takes it on one alone; so
    // does a station that a joiner, who never heard of its last use, thinks is ready.
    bixel->RestateSoon();
    if (!IsEnabled()) return;
    if (!bixel->dead) bixel->LoseHealth(-healing, object.Position(), object.Position(), viewId);
    effect.Play();
    sound->Play();
    SetReady(false);
    After(disableTime, [this] { SetReady(true); });
}

void HealthPickUp::SetReady(bool ready) {
    SetAllActive(thingsToDisable, ready);
    ready ? partsToDisable.Play() : partsToDisable.Stop();
    mainCol->SetEnabled(ready);
    SetEnabled(ready);
}

} // namespace tolvenar
