/*
 * Gathers the pieces of three secrets and wakes their creatures once enough have come. A delivery
 * reaches `AttachPart`, which counts the piece and, at the last one needed, runs the secret's own
 * `Complete`; from there `Decide` leads to the owner's call that wakes them. The gingerbread house
 * then also has a health of its own, worn down by hits on its walls. Joiners get the pieces
 * replayed first, and then the present state.
 */
#include "game/world/secrets/Collections.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/bots/creatures/guardians/GingerbreadMan.h"
#include "game/bots/creatures/guardians/KillerSnowMan.h"
#include "game/items/Item.h"

namespace tolvenar {
namespace {

constexpr int punchDamage = 5;

} // namespace

void Collection::AttachPart(int id, int team, Player deliverer) {
    // The id comes off the network and indexes the lists in `ShowPart` too, so those must be at
    // least as long as `flourishes`.
    if (!flourishes.HasIndex(id)) return Network::RefuseCall();
    if (!SentBy(deliverer)) return;
    if (!attached.AddOnce(id)) return;
    lastTeam = team;
    flourishes[id]->SetActive(true);
    ShowPart(id);
    // Each accepted id adds one, so the count equals `needed` just once: a snowman completes at
    // its second piece, and a third is shown without completing it again.
    if (Attached() == needed) Complete(team, deliverer);
    if (deliverer.IsMaster()) Settle(); // it has decided already, perhaps long before this machine joined
}

void Collection::ConnectedPlayerLoaded(Player joiner) {
    for (const int id : attached) netView->Call(deliveryCall, joiner, id, lastTeam, Network::LocalPlayer());
}

// The snowman

void SnowMan::DeclareCalls(Calls<SnowMan>& calls) {
    calls.Inherit<NetworkSpawn>();
    calls.Add("AttachPart", &SnowMan::AttachPart, From::Anyone);
    calls.Add("ActivateSnowy", &SnowMan::ActivateSnowy, From::Owner);
    calls.Add("DisableMe", &SnowMan::DisableMe, From::Owner);
}

void SnowMan::ShowPart(int id) { parts[id]->SetMaterial(partMats[id]); }

void SnowMan::Complete(int team, Player deliverer) {
    Reward(deliverer, "Snowy");
    Decide("ActivateSnowy", team);
    // Called directly, as `Complete` already runs on every machine; the network call of that name
    // is for joiners.
    DisableMe(true);
}

void SnowMan::ActivateSnowy(int team) {
    Settle();
    killerSanta->RPCGrow(team);
}

void SnowMan::DisableMe(bool activateSnowy) {
    activated = true;
    object.SetPosition(Item::parkingSpot);
    killerSanta->object.SetActive(activateSnowy && !killerSanta->dead);
}

void SnowMan::ConnectedPlayerLoaded(Player joiner) {
    Collection::ConnectedPlayerLoaded(joiner);
    // The replay may already have run `DisableMe(true)` there; this later call hides a creature
    // that is no longer active here.
    if (activated) netView->Call("DisableMe", joiner, killerSanta->object.IsActive());
}

// The candles

void CandleStick::DeclareCalls(Calls<CandleStick>& calls) {
    calls.Inherit<NetworkSpawn>();
    calls.Add("AttachPart", &CandleStick::AttachPart, From::Anyone);
    calls.Add("ActivateMermaid", &CandleStick::ActivateMermaid, From::Owner);
}

void CandleStick::ShowPart(int id) { parts[id]->SetMaterial(bixelMat); }

void CandleStick::Complete(int team, Player deliverer) {
    Reward(deliverer, "MagicalMermaid");
    Decide("ActivateMermaid", team);
}

void CandleStick::ActivateMermaid(int team) { Wake(*mermaid, team); }

void CandleStick::ConnectedPlayerLoaded(Player joiner) {
    Collection::ConnectedPlayerLoaded(joiner);
    if (mermaid->object.IsActive()) netView->Call("ActivateMermaid", joiner, mermaid->team);
}

// The gingerbread house

void GingerbreadHouse::DeclareCalls(Calls<GingerbreadHouse>& calls) {
    calls.Inherit<NetworkSpawn>();
    calls.Add("GumDropDelivery", &GingerbreadHouse::AttachPart, From::Anyone);
    calls.Add("Activate", &GingerbreadHouse::Activate, From::Owner);
    calls.Add("Activate", &GingerbreadHouse::ActivateLate, From::Owner);
    calls.Add("Effect", &GingerbreadHouse::Effect, From::Owner);
}

void GingerbreadHouse::Activate(int side, Player activator) {
    Settle();
    // `startHealth` stays set after the house blows up, unlike `activated`, so a repeated call
    // cannot wake it again.
    if (startHealth > 0) return;
    Reward(activator, "Ginger");
    team = side;
    startHealth = health;
    activated = true;
    object.tag = "EffectByPunch";
    myHealth->object.Parent()->SetActive(true);
    for (const auto& man : myGingers) {
        man->SetTeam(team);
        man->Activate(this);
    }
}

void GingerbreadHouse::ActivateLate(int side, int h) {
    // This must come first: it sets the `startHealth` that bounds the clamp and divides the bar. A
    // joiner sent 30 of 50 sees the bar at 0.6.
    Activate(side, {});
    SetHealth(std::clamp(h, 0, startHealth));
}

void GingerbreadHouse::Effect() {
    // Ten punches take 50 to 0; those still arriving after that find `activated` false.
    if (activated) SetHealth(health - punchDamage);
}

void GingerbreadHouse::SetHealth(int value) {
    health = value;
    myHealth->SetFill(static_cast<float>(health) / static_cast<float>(startHealth));
    if (health <= 0) BlowUp();
}

void GingerbreadHouse::BlowUp() {
    activated = false;
    myHealth->object.Parent()->SetActive(false);
    for (const auto& man : myGingers) man->Deactivate(); // they go with it, on every machine at once
}

void GingerbreadHouse::ConnectedPlayerLoaded(Player joiner) {
    Collection::ConnectedPlayerLoaded(joiner);
    if (activated) netView->Call("Activate", joiner, team, health);
}

void GingerbreadWalls::LoseHealth(int amount, Vec3, Vec3, int attacker) {
    // The size of the hit does not matter beyond being positive. The house's owner alone passes it
    // on, or each machine that noticed it would take off another 5.
    if (amount <= 0 || !house->activated || !house->netView->IsMine()) return;
    // Its own side's shots stop at its walls all the same.
    if (const auto hitter = NetworkView::Find<Health>(attacker); hitter && hitter->team == house->team) return;
    house->netView->Call("Effect", To::All);
}

} // namespace tolvenar
