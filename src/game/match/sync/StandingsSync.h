#pragma once

#include "engine/scene/Component.h"
#include "net/client/Calls.h"
#include "net/client/NetworkListener.h"

namespace tolvenar {

/// Every machine counts deaths and points for itself, and they drift apart when two fates race for one victim, or when
/// a joiner hears of a death before it knows the dead. So the master states the standings whenever they come to rest,
/// and again now and then while they rest, and to a joiner, once its map is up, the match clock too.
class StandingsSync : public Component, public NetworkListener {
public:
    static void DeclareCalls(Calls<StandingsSync>& calls);

    void OnStart() override { Start(Watch()); }
    void OnPlayerJoinedRoom(Player joiner) override;
    void OnMasterChanged() override { stated.clear(); }

private:
    Routine Watch();
    void State();
    void SyncBotScores(List<int> scores);
    void SyncClock(float seconds);

    List<int> stated;
};

} // namespace tolvenar
