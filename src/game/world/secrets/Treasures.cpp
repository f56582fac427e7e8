/*
 * Opens a chest that yields an item, and turns a horned crab into its reward. Each keeps a flag
 * that makes repeated calls harmless and tells whether a joiner has to catch up.
 */
#include "game/world/secrets/Treasures.h"

#include "game/bots/creatures/Unicrab.h"
#include "game/items/Item.h"

namespace tolvenar {
namespace {

constexpr float lidSwing = 135, lidTime = 1, riseSpeed = 1;

} // namespace

void OpenChest::DeclareCalls(Calls<OpenChest>& calls) {
    calls.Inherit<NetworkSpawn>();
    calls.Add("Open", &OpenChest::Open, From::Anyone);
    calls.Add("SetOpen", &OpenChest::SetOpen, From::Owner);
}

void OpenChest::Open() {
    if (!std::exchange(opened, true)) Start(SpawnItem());
}

Routine OpenChest::SpawnItem() {
    flourish->SetActive(true);
    co_await Over(lidTime, [this](float t) { SetLid(t); });
    spawnSpot->Move(Vec3::up * (riseSpeed * lidTime));
    // Every machine runs the lid and the rise, but one spawn is enough: without this check each
    // machine would add its own item.
    if (Network::IsMaster()) SpawnLocallySceneObject(spawnSpot->Position(), spawnSpot->Rotation());
}

void OpenChest::SetOpen() {
    opened = true;
    SetLid(1);
}

void OpenChest::SetLid(float share) const { lid->SetLocalRotation(closedAngle * Quat::Euler(lidSwing * share, 0, 0)); }

void OpenChest::ConnectedPlayerLoaded(Player joiner) {
    if (opened) netView->Call("SetOpen", joiner);
}

void UnicrabHornDetector::DeclareCalls(Calls<UnicrabHornDetector>& calls) {
    calls.Inherit<NetworkSpawn>();
    calls.Add("ActivateCrab", &UnicrabHornDetector::ActivateCrab, From::Owner);
}

void UnicrabHornDetector::SpawnUnicrabItem() {
    if (!myCrab->WasHorned()) Decide("ActivateCrab");
}

void UnicrabHornDetector::ActivateCrab() {
    // Several touches may be sent before the first arrives, and a held step may go out after a
    // change of master. Both end here.
    if (myCrab->WasHorned()) return;
    myCrab->SetHorned();
    unicrabItem->object.MoveTo(object);
    unicrabItem->object.SetActive(true);
    unicrabItem->used = true; // so that it tells joiners where it lies
}

void UnicrabHornDetector::ConnectedPlayerLoaded(Player joiner) {
    if (myCrab->WasHorned()) netView->Call("ActivateCrab", joiner);
}

} // namespace tolvenar
