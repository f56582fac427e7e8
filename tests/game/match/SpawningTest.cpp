/*
 * Checks how characters, items and scene objects come into a match: which body is reused, which
 * network ids are accepted and who is told of them later. Most tests call the spawner directly or
 * send its network calls with chosen ids, then count what exists or look it up by id. The match
 * runs on one machine, which stands in for maker, receiver and joiner in turn.
 */
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/Item.h"
#include "game/match/modes/Map.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/match/network/NetworkSpawn.h"
#include "game/match/network/NetworkSpawner.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"
#include "net/protocol/ViewIds.h"
#include "support/MatchTest.h"

#include <algorithm>

namespace tolvenar {
namespace {

using SpawningTest = MatchTest;

// Taken from another player's block, so that this machine has not given these ids out itself and a
// lookup finds nothing until a call brings them in.
constexpr int foreignId = viewIds::BlockStart(2, false);

// Counts how often it is asked to bring a joiner up to date.
class Crate : public NetworkSpawn {
public:
    int replays = 0;

    void ConnectedPlayerLoaded(Player) override { ++replays; }
};

// Its one template has two views, the root's and the Turret's, which is the least that can show
// the order in which ids are handed out.
Crate& AddCrate() {
    SceneObject& holder = SceneObject::Create("Crate");
    Crate& crate = holder.Add<Crate>();
    crate.netView = holder.Add<NetworkView>();
    crate.netView->SetId(Network::AllocateRoomViewId());
    crate.toSpawn = {Template("Toy", [](SceneObject& toy) {
        toy.Add<NetworkView>();
        toy.AddChild("Turret").Add<NetworkView>();
    })};
    return crate;
}

TEST_F(SpawningTest, ABodyIsReusedOnceAndOnlyForItsOwnKind) {
    StartMatch(ModeId::BixelBattle, 1);
    const Ref<Character> body = Human();
    Kill(*body);
    NetworkSpawner& spawner = *NetworkSpawner::instance;

    // The order matters: the bot's request must pass the player's body over, the next takes it,
    // and the third finds none left and gets a new one.
    EXPECT_NE(body, &spawner.NetworkSpawnBixelBot(0, {0, 3, 0}));
    EXPECT_EQ(body, &spawner.NetworkSpawnBixel(0, {20, 3, 0}));
    EXPECT_FALSE(body->dead);
    EXPECT_TRUE(IsNear(body->object.Position(), {20, 3, 0}));
    EXPECT_NE(body, &spawner.NetworkSpawnBixel(0, {40, 3, 0}));
}

TEST_F(SpawningTest, ABodyLeftFromAnUnloadedMapIsPassedOverForOneParkedSince) {
    StartMatch(ModeId::BixelBattle, 1);
    NetworkSpawner& spawner = *NetworkSpawner::instance;
    Bixel& gone = spawner.NetworkSpawnBixel(0, {40, 3, 0});
    spawner.AddBixelToPool(gone.netView, 0);
    // The pool still lists this body although it no longer exists. The player's own body is parked
    // after it and has to be found behind the dead entry.
    gone.object.DestroyNow();
    const Ref<Character> body = Human();
    Kill(*body);

    const int bodies = World::FindAll<Bixel>().Count();
    EXPECT_EQ(body, &spawner.NetworkSpawnBixel(0, {20, 3, 0}));
    // An unchanged count shows that nothing new was made.
    EXPECT_EQ(World::FindAll<Bixel>().Count(), bodies);
}

TEST_F(SpawningTest, APlayerLooksTowardsTheMiddleInEveryLife) {
    StartMatch(ModeId::BixelBattle, 1);
    HaltBots();
    // Two far points in directions at right angles, so no fixed facing can suit both. A product
    // above 0.99 allows about 8 degrees.
    for (const Vec3 middle : {Vec3{0, 0, -900}, Vec3{900, 0, 0}}) {
        Manager().GetMap()->middle = middle;
        Kill(*Human());
        Manager().RespawnCharacter();
        RunFor(0.5f);
        EXPECT_GT(Dot(Human()->object.Forward(), Direction(Human()->object.Position(), middle)), 0.99f);
    }
}

TEST_F(SpawningTest, SpawnCallsWithABadIndexOrIdCreateNothing) {
    StartMatch(ModeId::BixelBattle);
    // Gives the number of characters after the call: 1 is the player alone, 2 means that one was
    // created.
    const auto spawn = [](int index, int viewId, int animatorId) {
        NetworkSpawner::instance->netView->Call("NetworkSpawnBixelRPC", To::All, index, viewId, animatorId, Vec3{});
        return World::FindAll<Bixel>().Count();
    };
    EXPECT_EQ(spawn(-1, foreignId, foreignId + 1), 1);
    EXPECT_EQ(spawn(99, foreignId, foreignId + 1), 1);
    // Two views cannot share an id, nor may the animator take one that the player's character
    // already has.
    EXPECT_EQ(spawn(0, foreignId, foreignId), 1);
    EXPECT_EQ(spawn(0, foreignId, Human()->ViewId()), 1);
    EXPECT_EQ(spawn(0, 500, foreignId), 1);
    // The same ids as in the first two calls, now with a good index, so those refusals must not
    // have used them up. The repeat below finds them taken.
    EXPECT_EQ(spawn(0, foreignId, foreignId + 1), 2);
    EXPECT_EQ(spawn(0, foreignId, foreignId + 1), 2);
    EXPECT_EQ(NetworkView::Find<Bixel>(foreignId)->AnimatorViewId(), foreignId + 1);
}

TEST_F(SpawningTest, AnItemsMakerAndItsCopiesLogItsViewsAndIds) {
    StartMatch(ModeId::BixelBattle);
    static List<std::string> lines;
    Log::SetListener([](Log::Level, std::string_view line) { lines.Add(std::string(line)); });
    NetworkSpawner& spawner = *NetworkSpawner::instance;
    const int tank = spawner.items.Count() - 1;
    const int views = ViewIdsOf(spawner.NetworkSpawnItem(tank, {}).object).Count();
    ASSERT_GT(views, 1);
    List<int> received;
    // With 3 views this would list 4 ids. The last has to stay without a view.
    for (int id = foreignId; id <= foreignId + views; ++id) received.Add(id); // one more than it has views
    spawner.netView->Call("NetworkSpawnItemRPC", To::All, tank, received, Vec3{});
    Log::SetListener({});

    EXPECT_TRUE(NetworkView::Find(foreignId + views - 1));
    EXPECT_FALSE(NetworkView::Find(foreignId + views));
    const auto logged = [](const std::string& line) { return std::ranges::count(lines, line); };
    // The first number counts the views and the second the ids, so just the copy's line shows the
    // surplus one.
    EXPECT_EQ(logged(fmt::format("{} {}", views, views)), 1) << "the maker's";
    EXPECT_EQ(logged(fmt::format("{} {}", views, views + 1)), 1) << "the copy's";
}

TEST_F(SpawningTest, ASceneObjectGivesIdsInHierarchyOrder) {
    StartMatch(ModeId::BixelBattle);
    Crate& crate = AddCrate();
    const List<int> ids = ViewIdsOf(crate.SpawnLocally({}, {}));
    EXPECT_EQ(ids, (List<int>{ids[0], ids[0] + 1}));

    // The higher id comes first, so the Turret gets foreignId by its place in the hierarchy and
    // not by the size of the number.
    const List<int> received{foreignId + 7, foreignId};
    // The crate has one template, at index 0, so index 1 must create nothing and leave the ids
    // free for the next call.
    crate.netView->Call("SpawnObject", To::All, received, 1, Vec3{}, Quat{});
    EXPECT_FALSE(NetworkView::Find(foreignId));
    crate.netView->Call("SpawnObject", To::All, received, 0, Vec3{}, Quat{});
    EXPECT_EQ(NetworkView::Find(foreignId)->object.name, "Turret");
}

TEST_F(SpawningTest, AReplayWaitsForTheJoinersMapAndEndsWithTheMatch) {
    StartMatch(ModeId::BixelBattle);
    Crate& crate = AddCrate();
    const auto setLoaded = [](int value) { BixelNetworkManager::SetPlayerProperty("l", value); };
    const auto join = [&] {
        setLoaded(-1);
        crate.OnPlayerJoinedRoom(Network::LocalPlayer());
        RunFor(1);
    };

    join();
    // The wait for the joiner must go on even while the crate is inactive.
    crate.object.SetActive(false);
    EXPECT_EQ(crate.replays, 0);
    setLoaded(1);
    RunFrames(1);
    EXPECT_EQ(crate.replays, 1);
    crate.OnPlayerJoinedRoom(Network::LocalPlayer());
    EXPECT_EQ(crate.replays, 2) << "a joiner whose map is up already is brought up to date at once";

    join();
    // The match ends while a replay is still waiting, so the map that finishes loading afterwards
    // must not set it off.
    Manager().GameOver(0);
    setLoaded(1);
    RunFrames(2);
    EXPECT_EQ(crate.replays, 2);
    crate.OnPlayerJoinedRoom(Network::LocalPlayer());
    RunFrames(2);
    EXPECT_EQ(crate.replays, 2) << "no match runs";
}

} // namespace
} // namespace tolvenar
