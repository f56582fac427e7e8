#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/match/network/ViewIdLists.h"
#include "net/client/Calls.h"
#include "net/client/NetworkListener.h"

namespace tolvenar {

class NetworkView;

/// The base of a map's networked objects: creates things on every machine, and brings late joiners up to date.
class NetworkSpawn : public Component, public NetworkListener {
public:
    /// One is drawn at random each time.
    List<Template> toSpawn;
    /// The scene view on the same object.
    Ref<NetworkView> netView;

    static void DeclareCalls(Calls<NetworkSpawn>& calls);

    /// For the view's owner. The created object belongs to the local player, or to the room.
    virtual SceneObject& SpawnLocally(Vec3 pos, Quat rot) { return Spawn(pos, rot, ViewHolder::LocalPlayer); }
    virtual SceneObject& SpawnLocallySceneObject(Vec3 pos, Quat rot) { return Spawn(pos, rot, ViewHolder::Room); }

    void OnPlayerJoinedRoom(Player player) override;

protected:
    virtual void SpawnObject(List<int> ids, int rand, Vec3 pos, Quat rot);
    /// On the owner, once a joiner's map has loaded: sends that player what puts this object into its present state.
    virtual void ConnectedPlayerLoaded(Player player) = 0;

private:
    SceneObject& Spawn(Vec3 pos, Quat rot, ViewHolder holder);
};

} // namespace tolvenar
