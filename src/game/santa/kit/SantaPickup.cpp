/*
 * Handles a carried prop's bite: the carrier's machine notices the Bixel, then tells all machines
 * to kill it and to activate the prop.
 */
#include "game/santa/kit/SantaPickup.h"

#include "engine/physics/Collider.h"
#include "game/characters/bixel/Bixel.h"
#include "game/santa/Santa.h"

namespace tolvenar {

void SantaPickup::DeclareCalls(Calls<SantaPickup>& calls) {
    calls.Add("Activate", &SantaPickup::Activate, From::Owner);
}

void SantaPickup::PickedUp(Santa& santa) {
    mySanta = santa;
    body->SetEnabled(false);
    // Only the carrier's machine bites, so one contact is not reported by every copy.
    bite->SetEnabled(santa.IsMine());
}

void SantaPickup::LetGo() {
    mySanta = nullptr;
    body->SetEnabled(true);
    bite->SetEnabled(false);
}

void SantaPickup::OnTriggerEnter(Collider& other) {
    const auto bixel = other.object.Get<Bixel>();
    if (mySanta && mySanta->IsMine() && bixel && bixel->IsEdible()) Triggered(*bixel);
}

void SantaPickup::Triggered(Bixel& bixel) {
    bixel.netView->Call("DieByEaten", To::All, netView->Id());
    netView->Call("Activate", To::AllBuffered);
}

void ElfOnShelf::OnCreate() { Network::RegisterTemplate(killerElf); }

void ElfOnShelf::Activate() {
    // Held in a local, since LetGo clears mySanta and the team is still needed after the Santa
    // puts the doll down.
    if (const Ref<Santa> santa = mySanta) {
        santa->PutDown();
        // One machine creates the elf for everyone; the others just remove the doll.
        if (santa->IsMine())
            Network::Create(killerElf.Name(), object.Position(), object.Rotation())
                .Get<NetworkView>()
                ->Call("SetTeam", To::All, santa->team);
    }
    object.Destroy();
}

} // namespace tolvenar
