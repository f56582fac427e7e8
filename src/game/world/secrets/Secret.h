#pragma once

#include "game/match/network/NetworkSpawn.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"

#include <functional>

namespace tolvenar {

class AIBot;

/// The spot at which a map's secret is solved. The solver's machine calls it; every machine then keeps the progress
/// and plays the scene, so that whoever is the master at its end can take the decisive step.
class Secret : public NetworkSpawn {
public:
    /// Unlocks the achievement, if `solver` plays on this machine.
    static void Reward(const Player& solver, const std::string& achievement);
    /// Inside a call that names the player who solved the secret: whether that player sent it. Turns the call down
    /// otherwise, as a player could else hand the achievement to someone else.
    static bool SentBy(const Player& solver);

protected:
    /// Takes the step if this machine is the master. Any other keeps it until `Settle`, because the master may be
    /// gone without anyone knowing it yet.
    void AsMaster(std::function<void()> step);
    /// The same for sending a call to all.
    template <class... Arguments>
    void Decide(std::string_view call, const Arguments&... arguments) {
        AsMaster([=, this] { netView->Call(call, To::All, arguments...); });
    }
    /// The master's step has arrived.
    void Settle() { undecided = {}; }
    /// Wakes a creature that waits inactive, unless it has had its life already.
    void Wake(AIBot& creature, int team);

private:
    void OnMasterChanged() override { AsMaster(std::exchange(undecided, {})); }

    std::function<void()> undecided;
};

} // namespace tolvenar
