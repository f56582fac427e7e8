// A player who sends every call that anything declares, so that new classes are covered as soon as they are in the
// game.
#include "content/items/Items.h"
#include "content/items/places/ItemPlaces.h"
#include "content/vehicles/Rides.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bots/creatures/ChickenAI.h"
#include "game/characters/Character.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/Item.h"
#include "game/items/tools/PortalGun.h"
#include "game/match/modes/Map.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/match/sync/TransformSync.h"
#include "game/santa/variants/Bunny.h"
#include "game/santa/variants/Stelf.h"
#include "game/world/secrets/Treasures.h"
#include "net/protocol/ViewIds.h"
#include "support/OnEachMap.h"
#include "support/OnlineTest.h"

#include <climits>
#include <set>

namespace tolvenar {
namespace {

using Type = CallValue::Type;

constexpr int triesOfEachCall = 10;
/// Just under what the service lets through.
constexpr int callsAFrame = 12;

/// The first tries walk through the bad values together; the later ones mix them.
CallValue WrongValue(Type type, int attempt, Rng& dice, const List<Ref<NetworkView>>& views) {
    const auto pick = [&]<class T>(std::initializer_list<T> values) {
        const int count = static_cast<int>(values.size());
        return values.begin()[attempt < count ? attempt : dice.Range(0, count)];
    };
    const Ref<NetworkView> some = views[dice.Range(0, views.Count())];
    const int number = pick({-1, INT_MAX, INT_MIN, 99, some ? some->Id() : 0, 0, 1});
    switch (type) {
    case Type::Int: return number;
    case Type::Bool: return pick({true, false});
    case Type::Float: return pick({-1.f, 3e38f, -3e38f, 0.f, 1e-30f, 1.f});
    case Type::Text: return pick({std::string(), std::string(1000, '\xff'), std::string("\n{}%s")});
    case Type::Vector: return pick({Vec3(), Vec3{1e9, 1e9, 1e9}, Vec3{0, -1e9, 0}, Vec3{1, 2, 3}});
    case Type::Rotation: return pick({Quat{0, 0, 0, 0}, Quat{1e9, 0, 0, 0}, Quat::identity});
    case Type::IntList: return std::vector<int>(pick({0, 1, 2, 6, 200}), number);
    case Type::Player: return pick({Player(), Network::Master(), Network::LocalPlayer()});
    }
    return 0;
}

/// On the hostile machine: takes over ids that nobody has used yet, as anyone can who works them out.
void TakeOverUnmade(int first, int count) {
    for (int id = first; id < first + count; ++id) {
        SceneObject& stand = SceneObject::Create("Stand-in");
        stand.Add<NetworkView>().SetId(id);
        stand.Get<NetworkView>()->TakeOver();
        stand.DestroyNow();
    }
}

/// Ids at the end of a block, which nobody has come to yet.
int Spare(int player, bool forRoom) { return viewIds::BlockStart(player, forRoom) + viewIds::perBlock - 2; }

/// Things of the same classes and the same owner take calls alike.
std::string KindOf(const NetworkView& view) {
    std::string kind = std::to_string(view.Owner().Id());
    for (const Ref<Component>& component : view.object.GetAll<Component>())
        if (const Component& it = *component; it.DeclaredCalls()) kind += typeid(it).name();
    return kind;
}

class HostileClientTest : public OnlineTest {
protected:
    void Start(Setting setting) {
        expectedRefusals.reset();
        takeOversRefused = true;
        StartOnline(setting);
        // A player can always deal damage and die, so only the calls that end a match outright are in question.
        GiveEndlessLives();
    }

    /// One of everything that comes into a match by a spawn call, owned by this machine.
    static void SpawnEverything() {
        NetworkSpawner& spawner = *NetworkSpawner::instance;
        const auto spot = [] { return Vec3{Random::Range(-100, 100), 10, Random::Range(-60, 60)}; };
        const auto makeBot = [](Character& body) { body.netView->Call("MakeBot", To::All, 0, -1); };
        for (int i = 0; i < spawner.bixels.Count(); ++i) makeBot(spawner.NetworkSpawnBixelBot(i, spot()));
        for (int i = 0; i < spawner.santas.Count(); ++i) spawner.NetworkSpawnSanta(i, spot());
        for (int i = 0; i < spawner.items.Count(); ++i) spawner.NetworkSpawnItem(i, spot());
        for (int i = 0; i < spawner.powerUps.Count(); ++i) spawner.NetworkSpawnPowerUp(i, spot());
        for (int i = 0; i < spawner.aiCharacters.Count(); ++i) spawner.NetworkSpawnAIBot(i, spot());
    }

    /// On the hostile machine. With `seize`, it takes everything over first, to pass for the owner.
    void SendEverything(bool seize) {
        const List<Ref<NetworkView>> views = Network::Views();
        std::set<std::string> kinds;
        List<Ref<NetworkView>> targets;
        for (const Ref<NetworkView>& view : views)
            if (kinds.insert(KindOf(*view)).second) targets.Add(view);
        for (const Ref<NetworkView>& view : targets)
            if (seize && !view->object.IsKeptAcrossScenes()) view->TakeOver();

        for (int attempt = 0; attempt < triesOfEachCall; ++attempt)
            for (const Ref<NetworkView>& view : targets)
                for (const CallDeclaration& call : view ? view->CallsOnObject() : List<CallDeclaration>())
                    if (view && !spared.contains(call.name)) SendWrongly(*view, call, attempt, views);
        RunFor(3);
    }

    void SendWrongly(NetworkView& view, const CallDeclaration& call, int attempt, const List<Ref<NetworkView>>& views) {
        if (attempt > 1 && call.parameters.empty()) return;
        std::vector<CallValue> arguments;
        for (const auto type : call.parameters) arguments.push_back(WrongValue(type, attempt, dice, views));
        view.Send(call.name, To::Others, arguments);
        if (++sent % callsAFrame == 0) RunFrames(1);
    }

    void ExpectTheGuestToGetNowhere() {
        On(1, [this] { SendEverything(false); });
        EXPECT_TRUE(Manager().IsPlaying());
        On(1, [this] { SendEverything(true); });
        EXPECT_EQ(Network::Players().Count(), 2);
        EXPECT_GT(Network::Stats().refusedCalls, 100);
    }

    /// New ids that the guest names for a thing, after taking `takenFirst` of them over if that is more than 0.
    struct Naming {
        int id, takenFirst;
        bool made;
    };

    /// The guest sends the call that names them; here the thing is made, or else the call is refused once.
    void ExpectNaming(Naming naming, const auto& send, const auto& isMade) {
        if (naming.takenFirst > 0) On(1, [naming] { TakeOverUnmade(naming.id, naming.takenFirst); });
        RunFor(0.5f);
        const int refused = Network::Stats().refusedCalls;
        On(1, send);
        RunFor(0.5f);
        EXPECT_EQ(isMade(), naming.made);
        EXPECT_EQ(Network::Stats().refusedCalls - refused, naming.made ? 0 : 1);
    }

    /// Lays `thing` out for a match of the master and two guests, and gives its id.
    int StartWithOne(const Template& thing) {
        furnishArena = [this, &thing](Scene& scene) {
            const std::array things{&thing};
            laidOut = PlaceInARow(scene, things, -60, 12);
        };
        Start({.seats = {{0}, {1}, {1}}});
        return laidOut[0]->Get<NetworkView>()->Id();
    }

    /// The same, where `holder` takes it and has it for `heldFor`, past any race unless it is shorter.
    int StartWithOneHeld(const Template& thing, int holder, float heldFor = Item::timeToSettle + 1) {
        const int id = StartWithOne(thing);
        On(holder, [id] { Human().As<Bixel>()->InteractSpecific(id); });
        RunFor(heldFor);
        return id;
    }

    /// That many machines meet by the quick match button, and vote.
    void GatherForQuickMatch(int machines) {
        for (int machine = 0; machine < machines; ++machine)
            On(GoOnline(), [this] {
                Click("Quick Match");
                Await(Network::InRoom, "a room");
            });
        AwaitAll([machines] { return Network::Players().Count() == machines; }, "everyone");
    }

    /// On the master, which holds its own countdown back: locks the lobby on the guest's machine alone, which closes
    /// the way out there until the match starts, and never starts it. The guest gets the way out back.
    void ExpectAWayOutOfALockThatNoStartFollows(bool quick, std::string_view lock, std::vector<CallValue> choice) {
        ASSERT_TRUE(Network::IsMaster());
        GameLobby& lobby = quick ? QuickLobby() : Lobby();
        lobby.netView->Call("StopCountdown", To::All);
        lobby.netView->Send(lock, To::Others, choice);
        const auto canLeave = [quick] { return (quick ? QuickLobby() : Lobby()).quitButton->IsInteractable(); };
        RunFor(GameLobby::LOCK_TIME + 1);
        ASSERT_FALSE(On(1, canLeave));
        RunFor(30);
        EXPECT_TRUE(On(1, canLeave));
        EXPECT_FALSE(On(1, [] { return Manager().IsPlaying(); }));
    }

    /// A hostile master may hold a match for as long as it stays; once this one has gone, its heir, machine 1, ends the
    /// match after `play` on it.
    void ExpectTheHeirToEndTheMatch(const auto& play) {
        Manager().QuitGame();
        RunFor(2);
        On(1, play);
        for (const int machine : {1, 2})
            On(machine, [this] { Await([] { return Manager().inEndGameScreen; }, "the end", 10); });
    }

    /// The master, machine 0, starts the match, and the guest finds no team of his in it.
    void ExpectTheGuestToLeaveTheMatchItStarts();

    List<Ref<SceneObject>> laidOut;
    std::set<std::string_view> spared;
    Rng dice;
    int sent = 0;
};

TEST_F(HostileClientTest, GetsNowhereWithAnyCharacterItemOrCreature) {
    Start({.bots = 2});
    OnAll([] { SpawnEverything(); });
    RunFor(0.5f);
    ExpectTheGuestToGetNowhere();
    EXPECT_TRUE(Manager().IsPlaying());
}

/// A course of wrong calls, by the seed of its dice.
class HostileCourseTest : public HostileClientTest, public testing::WithParamInterface<int> {};

TEST_P(HostileCourseTest, LeavesTheOthersInAgreement) {
    constexpr int hostile = 1;
    dice = Rng(static_cast<std::uint64_t>(GetParam()));
    Start({.seats = {{0}, {1}, {1}}, .bots = 2});
    for (const int machine : {0, hostile}) On(machine, [] { SpawnEverything(); });
    RunFor(0.5f);
    uncompared = {hostile};
    for (const bool seize : {false, true}) {
        SCOPED_TRACE(seize ? "having taken everything over" : "as itself");
        On(hostile, [this, seize] { SendEverything(seize); });
        ExpectAgreement();
    }
}

// Among them, courses that once left an honest machine holding what the others had lying free, or sent a character
// through a portal off the map.
INSTANTIATE_TEST_SUITE_P(Courses, HostileCourseTest, testing::Values(1, 4, 12, 16));

TEST_F(HostileClientTest, CannotStartAMatchOrChangeTheLobby) {
    expectedRefusals.reset();
    GatherInLobby({.bots = 2});
    Lobby().ChangeSwitching(true);
    const List<int> teams = Lobby().rules.GetSelectedGameMode().GetTeams();
    On(1, [this] { SendEverything(false); });
    EXPECT_TRUE(Menu().IsShown(MenuManager::CUSTOM) && !Lobby().IsLocked() && !Manager().inGame);
    EXPECT_EQ(Lobby().rules.GetSelectedGameMode().GetTeams(), teams);
    EXPECT_EQ(Lobby().bots.Count(), 2);
}

TEST_F(HostileClientTest, CannotStayInACustomLobbyThatItsHostKickedItFrom) {
    GatherInLobby({.seats = {{0}, {1}, {1}}});
    const int stayer = On(1, [] { return Network::LocalPlayer().Id(); });
    // It hears nothing of the kick meanwhile, as a machine that ignores it, and goes on sending.
    On(1, [] { Network::PauseDispatch(true); });
    Lobby().KickPlayer(*std::ranges::find(Network::Players(), stayer, &Player::Id));
    RunFor(0.5f);
    On(1, [] { Lobby().RequestNewTeam(); });
    RunFor(0.5f);
    for (const int machine : {0, 2})
        On(machine, [stayer] {
            EXPECT_EQ(Network::Players().Count(), 2);
            EXPECT_TRUE(
                std::ranges::none_of(Network::Players(), [&](const Player& one) { return one.Id() == stayer; }));
        });
    EXPECT_EQ(Lobby().players[1].player, Network::Players()[1]) << "the seat is the other guest's";
    // Once it listens again, it hears that it was kicked, and what it sent meanwhile did not cost it its line.
    On(1, [this] {
        Network::PauseDispatch(false);
        Await([] { return Shows("You have been kicked."); }, "the notice");
        EXPECT_TRUE(Menu().IsShown(MenuManager::MAIN));
        EXPECT_FALSE(Network::InRoom());
        EXPECT_TRUE(Network::IsConnected());
    });
}

TEST_F(HostileClientTest, CannotSpawnAThingInAnotherPlayersName) {
    Start({});
    const int master = Network::LocalPlayer().Id(), guest = On(1, [] { return Network::LocalPlayer().Id(); });
    struct Case {
        const char* what;
        const char* call;
        int id;
        bool takenFirst, made;
    };
    const Case cases[] = {
        {"a Bixel in the master's own name", "NetworkSpawnBixelRPC", Spare(master, false), false, false},
        {"a Bixel in the master's own name, with ids taken over first", "NetworkSpawnBixelRPC",
         Spare(master, false) - 2, true, false},
        {"a Santa in the room's name", "NetworkSpawnSantaRPC", Spare(master, true), false, false},
        {"a creature in the room's name", "NetworkSpawnAIBotRPC", Spare(guest, true), false, false},
        {"a Bixel in the sender's own name", "NetworkSpawnBixelRPC", Spare(guest, false), false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto send = [test] {
            const std::string_view call = test.call;
            const Ref<NetworkView> spawner = NetworkSpawner::instance->netView;
            if (call == "NetworkSpawnAIBotRPC")
                spawner->Call(call, To::Others, 0, test.id, Vec3{0, 5, 0});
            else
                spawner->Call(call, To::Others, 0, test.id, test.id + 1, Vec3{0, 5, 0});
        };
        ExpectNaming({test.id, test.takenFirst ? 2 : 0, test.made}, send,
                     [id = test.id] { return static_cast<bool>(NetworkView::Find(id)); });
        // This machine still plays one character, and no stranger's.
        const auto isPlayedHere = [](const Ref<Character>& it) { return it->IsLocalHuman(); };
        EXPECT_EQ(std::ranges::count_if(World::FindAll<Character>(), isPlayedHere), 1);
    }

    // What its maker names with them still reaches the one that took its next ids.
    const int next = Network::AllocateViewId() + 1;
    On(1, [next] { TakeOverUnmade(next, 4); });
    RunFor(0.5f);
    const int item = NetworkSpawner::instance->NetworkSpawnItem(0, {0, 5, 0}).ViewId();
    ASSERT_EQ(item, next);
    RunFor(0.5f);
    EXPECT_TRUE(On(1, [item] { return static_cast<bool>(NetworkView::Find(item)); }));
}

TEST_F(HostileClientTest, CannotHatchAChickenWithAnotherPlayersIds) {
    constexpr int bunny = 4; // in the Santa roster
    Start({.mode = ModeId::Classic, .seats = {{.team = 0}, {.team = 1, .variant = bunny}}});
    const int master = Network::LocalPlayer().Id(), guest = On(1, [] { return Network::LocalPlayer().Id(); });
    struct Case {
        const char* what;
        int id;
        bool takenFirst, made;
    };
    const Case cases[] = {
        {"the master's own", Spare(master, false), false, false},
        {"the master's own, taken over first", Spare(master, false) - 1, true, false},
        {"the room's", Spare(master, true), false, false},
        // Its own Bixel would come to nobody else, and its calls to that Bixel would reach the chicken.
        {"the next player's first", viewIds::BlockStart(guest + 1, false), false, false},
        {"the Bunny's owner's own", Spare(guest, false), false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto send = [id = test.id] {
            World::Find<Bunny>()->netView->Call("ActivateChicken", To::Others, 0, Vec3{0, 1, 20}, Quat(), 10, id);
        };
        ExpectNaming({test.id, test.takenFirst ? 1 : 0, test.made}, send,
                     [id = test.id] { return static_cast<bool>(NetworkView::Find<ChickenAI>(id)); });
        // This machine runs no chicken of the Bunny's.
        for (const Ref<ChickenAI>& chicken : World::Find<Bunny>()->myChickens)
            EXPECT_FALSE(chicken->IdWasSet() && chicken->netView->IsMine());
    }
}

TEST_F(HostileClientTest, CannotTakeTheCharacterOfTheNextPlayerToJoinByItsIds) {
    Start({});
    struct Case {
        const char* what;
        double delay; // seconds, each way
    };
    const Case cases[] = {
        {"the taker hears of the new character before it hears whose it is", 0},
        {"the joiner sets its character up before the service has answered", 0.05},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        SetWeather(test.delay, 0);
        const int joiner = Network::Players().back().Id() + 1;
        constexpr int taken = 6; // the joiner's character takes the first
        On(1, [first = viewIds::BlockStart(joiner, false)] {
            TakeOverUnmade(first, taken);
            // And stands something of its own in the way, on the others' machines.
            NetworkSpawner::instance->netView->Call("NetworkSpawnItemRPC", To::Others, 0, List<int>{first}, Vec3());
        });
        RunFor(0.5f);
        const int machine = JoinLate();

        const int id = On(machine, [] {
            const Ref<Character> human = Human();
            return human ? human->ViewId() : 0;
        });
        ASSERT_NE(id, 0) << "the joiner plays no character";
        EXPECT_LT(id, viewIds::BlockStart(joiner, false) + taken);
        const auto [team, name] = On(machine, [] {
            return std::pair(BixelNetworkManager::GetNetworkTeam(), Network::LocalPlayer().NickName());
        });
        for (const int each : Machines()) {
            SCOPED_TRACE(each);
            const auto [standing, nameHere] = On(each, [id] {
                const Ref<Character> character = NetworkView::Find<Character>(id);
                if (!character || !character->initialized) return std::pair(std::pair(-1, -1), std::string());
                return std::pair(std::pair(character->netView->Owner().Id(), character->team),
                                 character->playerName->text);
            });
            const auto [owner, teamHere] = standing;
            EXPECT_EQ(owner, joiner);
            EXPECT_EQ(teamHere, team);
            if (each != machine) EXPECT_EQ(nameHere, name);
        }
        // Skins and places too.
        ExpectAgreement();
    }
}

TEST_F(HostileClientTest, CannotTakeAnItemOutOfAnotherPlayersHandsByTakingItOver) {
    struct Case {
        const char* what;
        const Template* item;
        const char* call; // that the guest sends on the item's view once it has taken it over
    };
    const Case cases[] = {
        {"a weapon, given to the guest", &items::candyCaneSpear, "Equip"},
        {"a weapon, let go of", &items::candyCaneSpear, "Drop"},
        {"a weapon, used", &items::candyCaneSpear, "UseItem"},
        {"a weapon, put away", &items::candyCaneSpear, "Destroy"},
        {"a weapon, destroyed", &items::candyCaneSpear, "FoShoDestroy"},
        {"a weapon, parked", &items::candyCaneSpear, "DisableMe"},
        {"a tool, given to the guest", &items::jetpack, "Equip"},
        {"a ride, boarded by the guest", &rides::car, "Equip"},
        {"a ride, left", &rides::car, "Drop"},
        {"a ride, put away", &rides::car, "Destroy"},
    };
    List<Ref<SceneObject>> placed;
    furnishArena = [&](Scene& scene) {
        std::vector<const Template*> things;
        for (const Case& test : cases) things.push_back(test.item);
        placed = PlaceInARow(scene, things, -60, 12);
    };
    constexpr int holder = 1, guest = 2; // the master only looks on
    Start({.seats = {{0}, {1}, {1}}});
    const int holderId = IdOf(holder);
    for (int i = 0; i < std::ssize(cases); ++i) {
        const Case& test = cases[i];
        SCOPED_TRACE(test.what);
        const int id = placed[i]->Get<NetworkView>()->Id();
        On(holder, [id] { Human().As<Bixel>()->InteractSpecific(id); });
        RunFor(Item::timeToSettle + 1); // long past any race for it
        const auto heldBy = [id] {
            const Item& item = *NetworkView::Find<Item>(id);
            return item.myBixel && !item.destroyed ? item.myBixel->ViewId() : 0;
        };
        ASSERT_EQ(On(holder, heldBy), holderId);
        const auto refused = [] { return Network::Stats().refusedCalls; };
        const int refusedBefore = On(holder, refused);
        On(guest, [id, call = test.call] {
            const Ref<NetworkView> view = NetworkView::Find(id);
            view->TakeOver();
            if (std::string_view(call) == "Equip")
                view->Call(call, To::All, Human()->ViewId());
            else if (std::string_view(call) == "UseItem")
                view->Call(call, To::All, Vec3::forward);
            else
                view->Call(call, To::All);
        });
        RunFor(2);
        for (const int machine : {0, holder}) EXPECT_EQ(On(machine, heldBy), holderId) << "machine " << machine;
        EXPECT_GT(On(holder, refused), refusedBefore);
        // And the holder goes on using it.
        EXPECT_TRUE(On(holder, [id] { return NetworkView::Find(id)->IsMine(); }));
    }
}

TEST_F(HostileClientTest, CannotTurnTheGunsOfAnotherPlayersRideByTakingThemOver) {
    constexpr int holder = 1, guest = 2;
    const int id = StartWithOneHeld(rides::tank, holder);
    const auto aimers = [id] {
        std::vector<std::pair<int, Quat>> each; // owner and turn of the turret and its barrel
        for (const Ref<RotationSync>& aimer : NetworkView::Find(id)->object.GetAllInChildren<RotationSync>())
            each.emplace_back(aimer->netView->Owner().Id(), aimer->object.Rotation());
        return each;
    };
    const int rider = On(holder, [] { return Network::LocalPlayer().Id(); });
    const auto before = On(holder, aimers);
    ASSERT_EQ(before.size(), 2u);
    for (const auto& [owner, turn] : before) ASSERT_EQ(owner, rider);

    On(guest, [id] {
        for (const Ref<RotationSync>& aimer : NetworkView::Find(id)->object.GetAllInChildren<RotationSync>()) {
            aimer->netView->TakeOver();
            aimer->object.SetRotation(Quat::Yaw(150) * aimer->object.Rotation());
        }
    });
    RunFor(2);
    const auto held = On(holder, aimers);
    for (const int machine : Machines()) {
        SCOPED_TRACE(machine);
        const auto seen = On(machine, aimers);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].first, rider);
            // The guest spoils only its own picture.
            if (machine != guest) EXPECT_LT(Angle(seen[i].second, held[i].second), 10);
        }
    }
}

TEST_F(HostileClientTest, CannotDriveOffWithAPlayerWhoHasJustBoardedARide) {
    // Before the ride is kept, the service lets anyone take it over, as two who board at once race for it.
    constexpr int holder = 1, guest = 2;
    const int id = StartWithOneHeld(rides::car, holder, 0.5f);
    const int rider = IdOf(holder);
    const auto riderAt = [rider] { return NetworkView::Find(rider)->object.Position(); };
    const Vec3 boarded = On(holder, riderAt);
    On(guest, [id] { NetworkView::Find(id)->TakeOver(); });
    for (int frame = 0; frame < 90; ++frame) {
        On(guest, [id] {
            SceneObject& car = NetworkView::Find(id)->object;
            car.SetPosition(car.Position() + Vec3{0, 0.2f, 1});
        });
        RunFrames(1);
    }
    RunFor(1);
    const auto heldBy = [id] {
        const Item& item = *NetworkView::Find<Item>(id);
        return item.myBixel ? item.myBixel->ViewId() : 0;
    };
    for (const int machine : {0, holder})
        EXPECT_LT(Distance(On(machine, riderAt), boarded), 8) << "machine " << machine;
    EXPECT_EQ(On(0, heldBy), On(holder, heldBy));
}

TEST_F(HostileClientTest, OneTurnedAwayFromAKeptItemLetsGoOfItWhenItsHolderSaysNothing) {
    constexpr int hostile = 1, taker = 2;
    const int id = StartWithOne(items::candyCaneSpear);
    // Both reach for it at once. The hostile machine has the service keep it at once, and then stops answering for it.
    On(hostile, [id] {
        Human().As<Bixel>()->InteractSpecific(id);
        NetworkView::Find(id)->SetKept(true);
        NetworkView::Find<Item>(id)->myBixel = nullptr;
    });
    On(taker, [id] { Human().As<Bixel>()->InteractSpecific(id); });
    RunFor(2);
    // Nobody else sees him hold it, or use it. Who has it is the keeper's to say, and it says nothing.
    EXPECT_FALSE(On(taker, [id] {
        const Item& item = *NetworkView::Find<Item>(id);
        return item.myBixel && item.myBixel->ViewId() == Human()->ViewId();
    }));
    EXPECT_EQ(On(0, [id] { return NetworkView::Find<Item>(id)->myBixel->ViewId(); }), IdOf(hostile));
}

TEST_F(HostileClientTest, CannotMakeARideBurstInNobodysName) {
    constexpr int hostile = 1, holder = 2;
    const int id = StartWithOneHeld(rides::tank, holder);
    // The burst of a ride that a hit ends is armed in the hit's name, and one armed in nobody's complains in every log.
    On(hostile, [id] {
        const Health& ride = *NetworkView::Find<Health>(id);
        ride.netView->Call("LoseHealth", To::Others, ride.health, Vec3(), Vec3(), Health::noAttacker, 1);
    });
    RunFor(1);
    EXPECT_TRUE(NetworkView::Find<Item>(id)->destroyed);
    ExpectSame([id] { return NetworkView::Find<Item>(id)->destroyed; });
}

TEST_F(HostileClientTest, OneTurnedAwayFromAStarThatAnotherKeepsLyingThereHasNeitherSpentItNorItsPower) {
    constexpr int hostile = 1, taker = 2;
    const int id = StartWithOne(items::star);
    // The hostile machine has the service keep it for itself, and takes it up nowhere.
    On(hostile, [id] {
        NetworkView::Find(id)->TakeOver();
        NetworkView::Find(id)->SetKept(true);
    });
    RunFor(1);
    On(taker, [id] { Human().As<Bixel>()->InteractSpecific(id); });
    RunFor(2);
    const auto seen = [id] {
        const Item& star = *NetworkView::Find<Item>(id);
        return fmt::format("spent {}, held {}, powered {}", star.destroyed, static_cast<bool>(star.myBixel),
                           Human().As<Bixel>()->HasBuff(BuffZone::Buff::star));
    };
    EXPECT_EQ(On(taker, seen), "spent false, held false, powered false");
    ExpectSame([id] { return NetworkView::Find<Item>(id)->destroyed; });
}

TEST_F(HostileClientTest, OneWhoTakesTheItemOfAHolderDeadEverywhereButAtHomeDoesNotKeepItAlone) {
    constexpr int holder = 1, taker = 2;
    const int id = StartWithOneHeld(items::candyCaneSpear, holder);
    // Its own machine plays on with the spear, kept at the service.
    On(holder, [] { Human()->netView->Call("Die", To::Others, 0); });
    RunFor(0.5f);
    On(taker, [id] { Human().As<Bixel>()->InteractSpecific(id); });
    RunFor(2);
    const auto heldBy = [id] {
        const Item& item = *NetworkView::Find<Item>(id);
        return item.myBixel ? item.myBixel->ViewId() : 0;
    };
    EXPECT_EQ(On(taker, heldBy), On(0, heldBy));
}

TEST_F(HostileClientTest, CannotLeaveATreasureOnTheMastersMachineAloneByTakingItsChestOver) {
    constexpr int hostile = 1;
    Start({.seats = {{0}, {1}, {1}}, .map = "BixelCove"});
    uncompared = {hostile};
    On(hostile, [] { World::Find<OpenChest>()->netView->TakeOver(); });
    RunFor(0.5f);
    const auto items = [] {
        return std::ranges::count_if(World::FindAll<Item>(),
                                     [](const auto& it) { return it->object.IsActiveInScene(); });
    };
    const auto before = On(2, items);
    World::Find<OpenChest>()->netView->Call("Open", To::All);
    RunFor(3); // the lid has opened, and the treasure risen out of the chest
    EXPECT_GT(On(2, items), before);
    ExpectAgreement();
}

TEST_F(HostileClientTest, CannotOpenAPortalOffTheMap) {
    constexpr int hostile = 1;
    const int id = StartWithOneHeld(items::portalGun, hostile);
    // Whoever stepped into the second would be sent into the sky, to fall for ever.
    On(hostile, [id] {
        const Ref<NetworkView> gun = NetworkView::Find(id);
        gun->Call("InstantiatePortal", To::Others, Vec3{0, 1e9f, 0}, Quat());
        gun->Call("InstantiatePortal", To::Others, Human()->object.Position() + Vec3::forward * 3, Quat());
    });
    RunFor(1);
    const PortalGun& gun = *NetworkView::Find<PortalGun>(id);
    ASSERT_TRUE(gun.redPortal->object.IsActive()) << "the shot on the map stands";
    for (const Ref<Portal>& portal : {gun.redPortal, gun.greenPortal})
        if (portal->object.IsActive()) EXPECT_TRUE(Map::world.Contains(portal->object.Position()));
}

TEST_F(HostileClientTest, IsRefusedACallThatTheThingItNamesDoesNotTake) {
    const int id = StartWithOne(items::candyCaneSpear);
    const auto refused = [] { return Network::Stats().refusedCalls; };
    const int before = On(0, refused);
    // Its own machine may have something else under that id, or nothing at all.
    On(1, [id] { NetworkView::Find(id)->Call("Jump", To::Others, Vec3{}, Vec3{}); });
    RunFor(0.5f);
    EXPECT_EQ(On(0, refused), before + 1); // and no error in the log, which would fail the test
}

TEST_F(HostileClientTest, CannotHaveAnotherMachineDroppedByCallsThatItTurnsDown) {
    // Its owner answers a turned-down call, for one who lost a race for the thing. Two hostile machines that send such
    // calls as fast as each may would have it send more than the service takes from one machine.
    furnishArena = [this](Scene& scene) {
        const std::array things{&items::candyCaneSpear};
        laidOut = PlaceInARow(scene, things, -60, 12);
    };
    Start({.seats = {{0}, {1}, {1}, {1}}});
    const int held = laidOut[0]->Get<NetworkView>()->Id();
    On(1, [held] { Human().As<Bixel>()->InteractSpecific(held); });
    const int lying = On(1, [] { return NetworkSpawner::instance->NetworkSpawnItem(0, Vec3{40, 10, 0}).ViewId(); });
    RunFor(Item::timeToSettle + 1);
    for (float played = 0; played < 20; played += frameLength) {
        for (const int hostile : {2, 3})
            On(hostile, [held, lying] {
                for (int i = 0; i < callsAFrame; ++i)
                    if (i % 2)
                        NetworkView::Find(lying)->Call("DisableMe", To::Others);
                    else
                        NetworkView::Find(held)->Call("Equip", To::Others, 0);
            });
        RunFrames(1);
    }
    RunFor(1);
    OnAll([] { EXPECT_EQ(Network::Players().Count(), 4); });
    EXPECT_TRUE(Manager().IsPlaying());
    EXPECT_TRUE(On(1, [held] { return NetworkView::Find(held)->IsMine(); }));
}

TEST_F(HostileClientTest, CannotHaveTheHostDroppedByAskingToSwitchTeamsNonstop) {
    // The host tells everyone the teams after each switch, so two guests who asked as fast as each may would have it
    // send more than the service takes from one machine.
    expectedRefusals.reset();
    GatherInLobby({.seats = {{0}, {1}, {1}}});
    const int lobby = Lobby().netView->Id();
    for (float played = 0; played < 10; played += frameLength) {
        for (const int hostile : {1, 2})
            On(hostile, [lobby] {
                for (int i = 0; i < callsAFrame; ++i)
                    NetworkView::Find(lobby)->Call("AssignTeam", To::Master, 0, Network::LocalPlayer());
            });
        RunFrames(1);
    }
    RunFor(1);
    OnAll([] { EXPECT_EQ(Network::Players().Count(), 3); });
    EXPECT_TRUE(Menu().IsShown(MenuManager::CUSTOM));
}

TEST_F(HostileClientTest, CannotHaveTheHostDroppedByAskingToBeLetInNonstop) {
    // Before the vote has dealt the teams, every guest is still one that the host may have to let in again, and to let
    // one in it tells him the vote and the countdown. Two guests who asked as fast as each may would have it send more
    // than the service takes from one machine.
    expectedRefusals.reset();
    GatherForQuickMatch(3);
    const int lobby = QuickLobby().netView->Id();
    for (float played = 0; played < 10; played += frameLength) {
        for (const int hostile : {1, 2})
            On(hostile, [lobby] {
                for (int i = 0; i < callsAFrame; ++i) NetworkView::Find(lobby)->Call("AdmitAgain", To::Master);
            });
        RunFrames(1);
    }
    RunFor(1);
    OnAll([] { EXPECT_EQ(Network::Players().Count(), 3); });
    EXPECT_FALSE(Manager().inGame);
}

TEST_F(HostileClientTest, CannotTakeAWinAwayByBookingAKillThatCostsNoLife) {
    Start({.mode = ModeId::FreeForAll, .seats = {{0}, {1}}});
    constexpr int hostile = 1;
    const int winner = Human()->team, honest = IdOf(0);
    OnAll([winner] { Mode().teams[winner].teamKills = Mode().FFAkillsToWin - 1; });
    // The hostile machine books the honest player's winning kill on a Bixel of a team that the match does not have,
    // whose death costs nobody a life. Unless that death asks whether the match is won, his next kill goes past the
    // kills that win, and he can never win.
    const int stooge = On(hostile, [] {
        Character& body = NetworkSpawner::instance->NetworkSpawnBixelBot(0, Vec3{0, 5, 0});
        body.netView->Call("MakeBot", To::All, GameManager::SEATS + 1, -1);
        return body.ViewId();
    });
    RunFor(0.5f);
    On(hostile, [stooge, honest] { NetworkView::Find(stooge)->Call("Die", To::All, honest); });
    AwaitAll([] { return Manager().inEndGameScreen; }, "the end");
    EXPECT_EQ(Menu().bixelWinText->text, "VICTORY!");
}

TEST_F(HostileClientTest, AsTheMasterStillCrashesNobody) {
    spared = {"GameOver", "KickedFromLobby"}; // within a master's rights, and the end of the test
    Start({.bots = 2});
    SendEverything(false);
    EXPECT_EQ(Network::Players().Count(), 2);
}

TEST_F(HostileClientTest, AsTheMasterStillCrashesNobodyInACustomLobby) {
    spared = {"KickedFromLobby"};
    expectedRefusals.reset();
    GatherInLobby({.bots = 2});
    SendEverything(false);
    RunFor(10);
    OnAll([] { EXPECT_EQ(Network::Players().Count(), 2); });
}

TEST_F(HostileClientTest, AsTheMasterStillCrashesNobodyInTheQuickMatchVote) {
    spared = {"KickedFromLobby"};
    expectedRefusals.reset();
    GatherForQuickMatch(2);
    SendEverything(false);
    RunFor(10);
    OnAll([] { EXPECT_EQ(Network::Players().Count(), 2); });
}

TEST_F(HostileClientTest, AsTheMasterStillCrashesNobodyOnTheEndScreenAndAllGoBackToTheLobby) {
    spared = {"KickedFromLobby", "StartGame"}; // the last, within a master's rights, would start another match
    Start({.bots = 2});
    Manager().netView->Call("GameOver", To::All, 0);
    RunFor(1);
    SendEverything(false);
    AwaitAll([] { return Menu().IsShown(MenuManager::CUSTOM) && !Manager().inGame; }, "the lobby");
    OnAll([] { EXPECT_EQ(Network::Players().Count(), 2); });
}

TEST_F(HostileClientTest, AsTheMasterCannotKeepAGuestOnTheLoadingScreenForGood) {
    GatherInLobby({});
    // It starts the match without a team for the guest, who would wait on the loading screen for one.
    Lobby().netView->Call("SetTeam", Network::Players().back(), -1);
    ExpectTheGuestToLeaveTheMatchItStarts();
}

TEST_F(HostileClientTest, AsTheMasterCannotLeaveAGuestInAMatchOnATeamThatItDoesNotHave) {
    GatherInLobby({});
    // A third team, in a mode of two: the guest would watch the empty map for good, with nobody to play.
    Lobby().netView->Call("SetTeam", Network::Players().back(), 2);
    ExpectTheGuestToLeaveTheMatchItStarts();
}

TEST_F(HostileClientTest, AsTheMasterCannotLeaveAGuestWithNobodyToPlayAfterHisNextDeath) {
    Start({});
    // During play it deals him a team that the match does not have, or none, and he would come back as nobody.
    for (const int team : {2, -1}) {
        SCOPED_TRACE(team);
        Lobby().netView->Call("SetTeam", Network::Players().back(), team);
        RunFor(1);
        On(1, [this] {
            Kill(*Human());
            Await([] { return !Human() || Human()->dead; }, "his death", 5);
            Await([] { return Human() && !Human()->dead; }, "his next character", 20);
        });
    }
}

void HostileClientTest::ExpectTheGuestToLeaveTheMatchItStarts() {
    ASSERT_EQ(Lobby().rules.GetSelectedGameMode().teams.Count(), 2);
    Lobby().LockGame();
    AwaitAll([] { return Manager().inGame; }, "the match");
    RunFor(25);
    EXPECT_TRUE(On(1, [] { return Manager().inGame; })) << "an heir's word may take as long";
    On(1, [this] {
        Await([] { return Menu().IsShown(MenuManager::MAIN); }, "the main menu", 15);
        EXPECT_FALSE(Manager().inGame || Network::InRoom());
    });
    RunFor(1);
    EXPECT_EQ(Network::Players().Count(), 1);
}

TEST_F(HostileClientTest, AsTheMasterCannotShutAGuestInTheQuickMatchLobbyForGood) {
    GatherForQuickMatch(2);
    ExpectAWayOutOfALockThatNoStartFollows(true, "LockGame", {0, GameLobby::LOCK_TIME});
}

TEST_F(HostileClientTest, AsTheMasterCannotShutAGuestInACustomLobbyForGood) {
    GatherInLobby({});
    const CustomLobby::Rules& rules = Lobby().rules;
    ExpectAWayOutOfALockThatNoStartFollows(false, "LockCustomGame", {rules.selectedMode, rules.selectedMap});
}

/// The kills that win, as a hostile master sets them during a free-for-all before it goes: below what the leader has
/// already, or out of reach.
class HostileMastersKillsTest : public HostileClientTest, public testing::WithParamInterface<int> {};

TEST_P(HostileMastersKillsTest, LeaveItsHeirAMatchThatTheNextKillCanWin) {
    Start({.mode = ModeId::FreeForAll, .seats = {{0}, {1}, {2}}});
    const int leader = On(1, [] { return Human()->team; }), killer = IdOf(1), victim = IdOf(2);
    OnAll([leader] { Mode().teams[leader].teamKills = Mode().FFAkillsToWin - 1; });
    CustomGameMode& mode = Lobby().rules.GetSelectedGameMode();
    ASSERT_EQ(&mode, &Mode());
    mode.netView->Call("SyncRulesRPC", To::All, 0, GetParam());
    RunFor(1);
    ExpectTheHeirToEndTheMatch([killer, victim] { Kill(*NetworkView::Find<Character>(victim), killer); });
    EXPECT_EQ(On(1, [] { return Menu().bixelWinText->text; }), "VICTORY!");
}

INSTANTIATE_TEST_SUITE_P(KillsToWin, HostileMastersKillsTest, testing::Values(1, 1'000'000));

TEST_F(HostileClientTest, AsTheMasterCannotHaveItsHeirSendALateJoinerToAnotherMatch) {
    expectedRefusals.reset();
    GatherForQuickMatch(3);
    AwaitAll([] { return Manager().IsPlaying(); }, "the match", 120);
    // During the match it draws the vote again, for a mode that is not being played. The late joiner's start names the
    // option that was chosen, and the heir tells him what stands under it.
    const List<Ref<GameMode>>& modes = QuickLobby().gameMode;
    const int other = (static_cast<int>(modes.IndexOf(Manager().GetCurrentMode())) + 1) % modes.Count();
    QuickLobby().netView->Call("RandomizeVoteOptions", To::All, List<int>{other, 0}, List<int>{other, 0});
    RunFor(1);
    Manager().QuitGame();
    RunFor(2);
    const int joiner = GoOnline();
    On(joiner, [this] {
        Click("Quick Match");
        Await([] { return Manager().IsPlaying() && Human(); }, "his character", 60);
    });
    const auto playing = [] { return Manager().GetCurrentMode()->name + " on " + Scenes::Current(); };
    EXPECT_EQ(On(joiner, playing), On(1, playing));
}

TEST_F(HostileClientTest, CannotHoldABixelOnAHookForGood) {
    constexpr int stelf = 2; // in the Santa roster
    constexpr int hostile = 1, victim = 2;
    Start({.mode = ModeId::Classic, .seats = {{.team = 0}, {.team = 1, .variant = stelf}, {.team = 0}}});
    uncompared = {hostile};
    const int id = IdOf(victim);
    // Its Santa hooks him and never reels him in to be eaten.
    On(hostile, [id] { World::Find<Stelf>()->netView->Call("HookedRPC", To::All, id); });
    RunFor(1);
    ASSERT_TRUE(On(victim, [] { return Human().As<Bixel>()->beingEaten; }));
    RunFor(5);
    for (const int machine : {0, victim}) {
        SCOPED_TRACE(machine);
        EXPECT_TRUE(On(machine, [id] {
            const Bixel& bixel = *NetworkView::Find<Bixel>(id);
            return !bixel.beingEaten && !bixel.dead && !bixel.object.Parent();
        }));
    }
    ExpectAgreement();
}

TEST_F(HostileClientTest, CannotHoldABixelOnATanksShieldForGood) {
    constexpr int tank = 7; // in the Bixel roster
    constexpr int hostile = 1, victim = 2;
    Start({.seats = {{.team = 0}, {.team = 1, .variant = tank}, {.team = 0}}});
    uncompared = {hostile};
    const int id = IdOf(victim);
    // The shield strikes a wall and the victim at once, the Tank is pulled after it, and his own machine, which alone
    // says when he has arrived, says nothing.
    On(hostile, [id] {
        const Ref<NetworkView> self = Human()->netView;
        self->Call("ShootShield", To::Others, Vec3::forward);
        self->Call("SetShieldHit", To::Others, Human()->object.Position() + Vec3::forward * 5);
        self->Call("SetBixelHit", To::Others, id);
        NetworkView::Find(id)->Call("Hooked", To::Others, self->Id());
    });
    RunFor(1);
    ASSERT_TRUE(On(victim, [] { return Human().As<Bixel>()->hooked; }));
    RunFor(5);
    for (const int machine : {0, victim}) {
        SCOPED_TRACE(machine);
        EXPECT_TRUE(On(machine, [id] {
            const Bixel& bixel = *NetworkView::Find<Bixel>(id);
            return !bixel.hooked && !bixel.object.Parent();
        }));
    }
    ExpectAgreement();
}

using HostileOnEachMapTest = OnEachMap<HostileClientTest>;

TEST_P(HostileOnEachMapTest, GetsNowhere) {
    Start({.mode = mode, .map = scene.c_str()});
    ExpectTheGuestToGetNowhere();
}

INSTANTIATE_TEST_SUITE_P(Maps, HostileOnEachMapTest, testing::Range(0, MapCount()));

} // namespace
} // namespace tolvenar
