/*
 * Plays the ghost ship's arrival on every machine, then swaps the likeness for the real creature.
 * `Activate` starts the scene, which sails two ships for two seconds and shows the likeness for
 * three. The master's `ActivateGhostShip` then ends the scene everywhere and wakes the creature.
 */
#include "game/world/secrets/ShipAnimation.h"

#include "game/bots/creatures/guardians/Ghosts.h"

namespace tolvenar {
namespace {

constexpr float sailTime = 2, hauntTime = 3;

void Sail(SceneObject& ship, const SceneObject& from, const SceneObject& to, float t) {
    ship.MoveTo(Lerp(from.Position(), to.Position(), t), Lerp(from.Rotation(), to.Rotation(), t));
}

} // namespace

void ShipAnimation::DeclareCalls(Calls<ShipAnimation>& calls) {
    calls.Inherit<NetworkSpawn>();
    calls.Add("ActivateGhostShip", &ShipAnimation::ActivateGhostShip, From::Owner);
}

void ShipAnimation::Activate(int team) {
    strikersTeam = team;
    scene = Start(ActivateIEnumerator());
}

Routine ShipAnimation::ActivateIEnumerator() {
    SetAllActive({ship1, ship2}, true);
    co_await Over(sailTime, [this](float t) {
        Sail(*ship1, *ship1Start, *ship1End, t);
        Sail(*ship2, *ship2Start, *ship2End, t);
    });
    SetAllActive({ship1, ship2}, false);
    ghostShip->object.SetActive(true);
    ghostShip->Activate();
    co_await Seconds(hauntTime);
    // The master sends this. The others hold it until `Wake` settles it, so the creature still
    // comes if the master leaves during the scene.
    Decide("ActivateGhostShip", strikersTeam);
    ghostShip->object.SetActive(false);
}

void ShipAnimation::ActivateGhostShip(int team) {
    scene.Stop(); // a joiner's runs late
    SetAllActive({ship1, ship2, ghostShip->object}, false);
    // A creature that is already active has moved on by itself, and must not be pulled back to the
    // likeness.
    if (!ghostShipToActivate->object.IsActive()) ghostShipToActivate->object.MoveTo(ghostShip->object);
    Wake(*ghostShipToActivate, team);
}

void ShipAnimation::ConnectedPlayerLoaded(Player joiner) {
    if (scene)
        mainGhost->netView->Call("SetSworded", joiner, strikersTeam);
    else if (mainGhost->dead)
        mainGhost->netView->Call("SetDead", joiner);
    if (ghostShipToActivate->object.IsActive()) netView->Call("ActivateGhostShip", joiner, ghostShipToActivate->team);
}

} // namespace tolvenar
