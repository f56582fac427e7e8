#pragma once

#include "game/match/network/NetworkSpawn.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"

namespace tolvenar {

class AIBot;

/// The spot at which a map's secret is solved. The solver's machine calls it; every machine then keeps the progress
/// and plays the scene, so that whoever is the master at its end can take the decisive step.
class Secret : public NetworkSpawn {
public:
    /// Unlocks the achievement, if `solver` plays on this machine.
    static void Reward(const Player& solver, const std::string& achievement);

protected:
    /// Sends the call to all, if this machine is the master.
    template <class... Arguments>
    void Decide(std::string_view call, const Arguments&... arguments) const {
        if (Network::IsMaster()) netView->Call(call, To::All, arguments...);
    }
    /// Wakes a creature that waits inactive, unless it has had its life already.
    static void Wake(AIBot& creature, int team);
};

} // namespace tolvenar
