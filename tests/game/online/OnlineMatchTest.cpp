// Coming, going, and staying in step while a match runs.
#include "content/items/Items.h"
#include "content/items/places/ItemPlaces.h"
#include "content/vehicles/Rides.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/bots/playable/AISanta.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/variants/Nisiar.h"
#include "game/items/Item.h"
#include "game/items/sources/HealthPickUp.h"
#include "game/items/sources/Present.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/match/sync/RigidbodyMovementSync.h"
#include "net/client/StateStream.h"
#include "net/protocol/Wire.h"
#include "support/OnEachMap.h"
#include "support/OnlineTest.h"

#include <algorithm>

namespace tolvenar {
namespace {

class OnlineMatchTest : public OnlineTest {
protected:
    void RunAhead(int machine, float seconds) {
        On(machine, [this, seconds] {
            Hold(Key::W);
            RunFor(seconds);
            Release(Key::W);
        });
    }

    /// The next machine is in the room, and has only begun to load the map.
    int BeginToJoin() {
        const int joiner = GoOnline();
        On(joiner, [this] {
            JoinCustomRoom();
            Await([] { return Manager().inGame; }, "the start");
        });
        return joiner;
    }
};

using OnlineOnEachMapTest = OnEachMap<OnlineTest>;

TEST_F(OnlineMatchTest, ALateJoinerSeesWhatHasHappened) {
    Preferences::SetInt("BixelSkin0", 1);
    StartOnline({.bots = 4});
    HaltBots();
    const Vec3 start = CharacterOf(1)->object.Position();
    RunAhead(1, 1);
    CharacterOf(1)->SendHit(3, start, {}, IdOf(0));
    Kill(*Bot(0), Bot(1)->ViewId());
    Kill(*Bot(2), IdOf(1));
    const int joiner = JoinLate();

    ExpectAgreement();
    EXPECT_GT(Distance(CharacterOf(1)->object.Position(), start), 20);
    On(joiner, [id = IdOf(1)] {
        EXPECT_EQ(NetworkView::Find<Bixel>(id)->health, 17);
        EXPECT_EQ(NetworkView::Find<Bixel>(id)->skinId, 1);
        EXPECT_EQ(Manager().FindBot(1)->kills, 1);
        EXPECT_FALSE(Bot(0)) << "the dead arrive dead";
    });
}

TEST_F(OnlineMatchTest, ALateJoinerShowsTheClockOfTheMatchThatItJoins) {
    StartOnline();
    RunFor(40);
    JoinLate();
    ExpectSame([] { return Manager().inGameTimeText->text; });
    EXPECT_GE(Manager().inGameTimer, 40);
}

TEST_F(OnlineMatchTest, ALateJoinerSeesASpawnedItemInItsHoldersHandsUntilTheHolderLeaves) {
    StartOnline({.seats = {{0}, {1}, {1}}});
    const int item = On(1, [this] {
        const Item& made = NetworkSpawner::instance->NetworkSpawnItem(0, Human()->object.Position());
        RunFor(0.5f);
        Press(Key::E);
        return made.ViewId();
    });
    const int joiner = JoinLate();
    const auto isHeld = [item] { return static_cast<bool>(NetworkView::Find<Item>(item)->myBixel); };
    EXPECT_TRUE(On(joiner, isHeld));
    ExpectAgreement();

    PullPlug(1);
    AwaitAll([isHeld] { return !isHeld(); }, "the item to drop");
    ExpectAgreement();
}

TEST_F(OnlineMatchTest, ALateJoinerSeesWhatAPresentGaveUpInTheHandsOfAGuest) {
    // Every machine knows the item as spawned: whoever ends up holding it has to bring a joiner to make it.
    furnishArena = [](Scene& scene) {
        PlaceItem(scene, items::mysteryPresent, {0, 0, 30}).Get<Present>()->toSpawn = {items::lightSword};
    };
    StartOnline();
    World::FindAll<Present>()[0]->netView->Call("OpenPresent", To::All);
    RunFor(1.5f);
    const int item = On(1, [this] {
        const Ref<Item> gift = World::FindAll<Item>().back();
        Stand(*Human(), gift->object.Position().WithY(0) + Vec3::back * 2);
        RunFor(0.3f);
        Press(Key::E);
        return gift->myBixel == Human() ? gift->ViewId() : -1;
    });
    ASSERT_NE(item, -1);
    const int joiner = JoinLate();
    EXPECT_TRUE(On(joiner, [item] {
        const auto gift = NetworkView::Find<Item>(item);
        return gift && gift->myBixel;
    }));
    ExpectAgreement();
}

TEST_F(OnlineMatchTest, AJoinerMissesNeitherADeathNorTheMasterLeavingWhileItLoads) {
    StartOnline({.mode = ModeId::Classic, .seats = {{0}, {0}}, .bots = 3});
    BeginToJoin();
    Kill(*CharacterOf(1), Bot(0)->ViewId());
    RunFrames(1);
    PullPlug(0);
    RunFor(2);
    On(1, [] { HaltBots(); });
    ExpectAgreement();
}

TEST_F(OnlineMatchTest, ANewMasterTakesOverAGrommelBotButLeavesARudolphBotAsItWas) {
    StartOnline({.mode = ModeId::Classic, .seats = {{0}, {0}}, .bots = 1});
    Santa& rudolph = NetworkSpawner::instance->NetworkSpawnSantaBot(1, {0, 0, 60});
    rudolph.netView->Call("MakeBot", To::All, 1, 1);
    RunFor(1);
    rudolph.netView->Call("SetSpecificState", To::All, AIPlayableCharacter::FOLLOW);
    const int grommel = Bot(0)->ViewId(), provoked = rudolph.ViewId();
    Bot(0)->netView->Call("SetSpecificState", To::All, AIPlayableCharacter::FOLLOW);
    RunFor(0.5f);
    PullPlug(0);
    AwaitAll([] { return Network::Players().Count() == 1; }, "the master's leaving", 30);
    RunFor(2);
    const auto driven = [this](int id) {
        return On(1, [id] { return NetworkView::Find<Santa>(id)->agent->IsEnabled(); });
    };
    EXPECT_TRUE(driven(grommel)) << "taken over";
    EXPECT_FALSE(driven(provoked));
    EXPECT_EQ(On(1, [provoked] { return NetworkView::Find<Santa>(provoked)->bot->currentState; }),
              AIPlayableCharacter::FOLLOW);
}

TEST_F(OnlineMatchTest, AJoinerSeesABodyAsDeadAlsoWhereTheLastHitWasMissed) {
    StartOnline();
    GiveEndlessLives();
    const int body = IdOf(1);
    const auto isDead = [body] { return NetworkView::Find<Character>(body)->dead; };
    On(1, [] { Human()->netView->Call("Die", To::All, Health::environment); }); // its health is whole everywhere
    const int joiner = JoinLate();
    ASSERT_TRUE(On(1, isDead)) << "the body lies there still";
    EXPECT_TRUE(On(joiner, isDead));
}

TEST_F(OnlineMatchTest, AJoinerIsLetInAndBroughtUpToDateWhenTheMasterIsLostUnnoticed) {
    StartOnline({.seats = {{0}, {1}, {0}}, .bots = 2});
    const auto hang = [] { Network::PauseDispatch(true); };
    hang();
    const int joiner = GoOnline();
    On(joiner, [this] { JoinCustomRoom(); });
    RunFor(1);
    PullPlug(0);
    AwaitAll([] { return Manager().inGame; }, "the heir to let the joiner in");
    On(1, hang);
    RunFor(3);
    PullPlug(1);
    RunFor(1);
    On(2, [] { HaltBots(); });
    ExpectAgreement();
}

TEST_F(OnlineMatchTest, WhatCrossesAJoinersReplayOnTheWayIsPutRight) {
    StartOnline({.mode = ModeId::Classic, .seats = {{1}, {0}}});
    SetWeather(0.1, 0);
    const int joiner = BeginToJoin();
    Await([] { return Manager().LivingCharacters().Count() == 3; }, "the joiner's character");
    Human()->netView->Call("EatBixel", To::All, IdOf(joiner));
    On(1, [this, santa = IdOf(0)] {
        for (int hit = 0; hit < 30; ++hit) {
            NetworkView::Find<Santa>(santa)->SendHit(1, {}, {}, Health::environment);
            RunFrames(2);
        }
    });
    RunFor(1);
    ExpectAgreement();
    EXPECT_FALSE(On(joiner, [] { return static_cast<bool>(Human()); }));
}

TEST_F(OnlineMatchTest, ABodyThatIsEatenAsItIsReplayedToAJoinerIsDeadThereToo) {
    StartOnline({.mode = ModeId::Classic, .seats = {{0}, {1}}});
    // Sent as the joiner's map is up, the eater's word reaches the service before the owner's replay, which comes
    // half a second later, and the owner only after it has sent that.
    SetWeather(0.3, 0);
    const int eaten = IdOf(0), eater = IdOf(1);
    const int joiner = JoinUntilItsMapIsUp();
    On(1, [eaten, eater] { NetworkView::Find<Bixel>(eaten)->netView->Call("DieByEaten", To::All, eater); });
    RunFor(3);
    const auto isGone = [eaten] {
        const Ref<Bixel> body = NetworkView::Find<Bixel>(eaten);
        return body && body->disableDead;
    };
    ASSERT_TRUE(isGone());
    EXPECT_TRUE(On(joiner, isGone));
    ExpectAgreement();
}

TEST_F(OnlineMatchTest, ABixelEatenBeforeTheEaterHasHeardOfItsTeamDiesThereTooAndCountsAsAKill) {
    StartOnline({.mode = ModeId::Classic, .seats = {{0}, {1}}});
    Manager().ChangeSelectedBixel(1); // not the one that goes to the pool, so the respawn makes a new body
    Kill(*Human());
    On(1, [this, eater = IdOf(1)] {
        // Its owner's "Initialize" follows the new body a frame later.
        const auto unheardOf = [] {
            const List<Ref<Bixel>> bodies = World::FindAll<Bixel>();
            const auto found = std::ranges::find(bodies, -1, [](const auto& body) { return body->team; });
            return found == bodies.end() ? Ref<Bixel>() : *found;
        };
        Await([&] { return static_cast<bool>(unheardOf()); }, "the new body", 20);
        unheardOf()->netView->Call("DieByEaten", To::All, eater);
    });
    RunFor(2);
    const auto kills = [] { return Network::Players()[1].GetInt(GameManager::KILLS); };
    EXPECT_EQ(kills(), 1);
    EXPECT_EQ(On(1, kills), 1);
    ExpectAgreement();
}

TEST_F(OnlineMatchTest, AJoinerWhoTakesAThingOverBeforeItsOwnerCanReplayItHearsOfItFromTheMaster) {
    expectedRefusals.reset(); // the owner's replay, which the takeover overtook
    Ref<SceneObject> placed;
    furnishArena = [&](Scene& scene) { placed = PlaceRide(scene, rides::cannon, {0, 0, 15}); };
    StartOnline();
    const int cannon = placed->Get<NetworkView>()->Id();
    const auto health = [cannon] { return NetworkView::Find<Item>(cannon)->health; };
    On(1, [this, cannon] {
        Item& ride = *NetworkView::Find<Item>(cannon);
        Human().As<Bixel>()->InteractSpecific(cannon);
        RunFor(0.5f);
        ride.SendHit(13, {}, {}, Health::environment);
        ride.netView->Call("Drop", To::All);
        RunFor(0.5f);
    });
    // The joiner's takeover reaches the service before the owner's replay, which it then refuses, and the master only
    // after the master's own moment to replay.
    SetWeather(0.3, 0);
    const int joiner = JoinUntilItsMapIsUp();
    On(joiner, [cannon] { Human().As<Bixel>()->InteractSpecific(cannon); });
    RunFor(3);
    EXPECT_EQ(On(joiner, health), health());
    EXPECT_LT(health(), NetworkView::Find<Item>(cannon)->maxHealth);
    ExpectAgreement();
}

TEST_F(OnlineMatchTest, AJoinerWhoTakesAThingOverHearsOfItFromTheNextMasterWhenTheMasterIsLostBeforeItsReplay) {
    expectedRefusals.reset();
    Ref<SceneObject> placed;
    furnishArena = [&](Scene& scene) { placed = PlaceRide(scene, rides::cannon, {0, 0, 15}); };
    StartOnline();
    const int cannon = placed->Get<NetworkView>()->Id();
    const auto health = [cannon] { return NetworkView::Find<Item>(cannon)->health; };
    Item& ride = *NetworkView::Find<Item>(cannon);
    Human().As<Bixel>()->InteractSpecific(cannon);
    RunFor(0.5f);
    ride.SendHit(13, {}, {}, Health::environment);
    ride.netView->Call("Drop", To::All);
    RunFor(3); // past the restatement of its health
    const int hurt = health();
    // The master hangs before it hears that the joiner's map is up, and is lost later. By the other machine's moment
    // to replay, the joiner has boarded the cannon, and the master is still the master.
    const int joiner = BeginToJoin();
    Network::PauseDispatch(true);
    On(joiner, [this, cannon] {
        Await([] { return static_cast<bool>(Human()); }, "the joiner's Bixel");
        Human().As<Bixel>()->InteractSpecific(cannon);
    });
    On(1, [this] { RunFor(1); });
    PullPlug(0);
    On(1, [this] { RunFor(20); });
    EXPECT_EQ(On(joiner, health), hurt);
    EXPECT_EQ(On(1, health), hurt);
}

TEST_F(OnlineMatchTest, AnOwnerStatesTheVelocityThatItsBodyWentWithWhereThatIsNotTheOneItHas) {
    StartOnline();
    Character& owner = *Human();
    RigidbodyMovementSync& sync = *owner.object.Get<RigidbodyMovementSync>();
    const auto stated = [&sync] {
        Bytes bytes;
        WireWriter out(bytes);
        StateStream writing(out);
        sync.OnSerializeState(writing);
        WireReader in(bytes);
        StateStream reading(in);
        Vec3 position, velocity;
        reading.Sync(position);
        reading.Sync(velocity);
        return velocity;
    };
    const auto pushFor = [&](int frames, Vec3 step) {
        stated();
        for (int frame = 0; frame < frames; ++frame) {
            owner.object.Move(step);
            RunFor(1.f / 60);
        }
    };
    // As the physics pushes a body out of another that walks into it: it goes at 3 units a second, with no velocity.
    pushFor(6, {0.05f, 0, 0});
    const Vec3 went = stated();
    EXPECT_TRUE(IsNear(went, {3, 0, 0}, 0.5f)) << went.x << " " << went.y << " " << went.z;
    // Put elsewhere in a frame, as by a teleport.
    pushFor(1, {40, 0, 0});
    EXPECT_LT(stated().Length(), 1);
}

TEST_F(OnlineMatchTest, HealthThatHasDriftedIsPutRightWhileABurnGoesOn) {
    StartOnline();
    const int burnt = IdOf(1);
    const auto health = [burnt] { return NetworkView::Find<Character>(burnt)->health; };
    NetworkView::Find<Character>(burnt)->health -= 3; // as if a hit had crossed a heal on the way here
    bool agreed = false;
    for (int hit = 0; hit < 8; ++hit) {
        NetworkView::Find<Character>(burnt)->SendHit(1, {}, {}, Health::environment);
        RunFor(1.2f); // sooner than the owner would call the health settled
        agreed = agreed || health() == On(1, health);
    }
    EXPECT_TRUE(agreed) << health() << " here, " << On(1, health) << " on its owner's machine";
}

TEST_F(OnlineMatchTest, HealthThatDriftsJustAfterAWordSentAmongHitsIsPutRightOnceTheyRest) {
    StartOnline();
    const int burnt = IdOf(1);
    const auto health = [burnt] { return NetworkView::Find<Character>(burnt)->health; };
    // Hits closer together than the owner's rest, until its word is overdue and goes out with the last of them.
    for (int hit = 0; hit < 5; ++hit) {
        NetworkView::Find<Character>(burnt)->SendHit(1, {}, {}, Health::environment);
        RunFor(1.1f);
    }
    ASSERT_EQ(health(), On(1, health));
    NetworkView::Find<Character>(burnt)->health -= 1; // a burn's last tick, which came later here than there
    RunFor(3);
    EXPECT_EQ(health(), On(1, health));
}

TEST_F(OnlineMatchTest, HealthIsRestatedByTheMachineThatTakesTheThingOver) {
    StartOnline({.seats = {{0}, {1}, {0}}, .bots = 1});
    HaltBots();
    const int bot = Bot(0)->ViewId();
    const auto health = [bot] { return NetworkView::Find<Character>(bot)->health; };
    // A hit that crossed a word on the way, and the owner is lost before it restates the health.
    On(2, [bot] { NetworkView::Find<Character>(bot)->health -= 3; });
    PullPlug(0);
    On(1, [this] { Await([] { return Network::IsMaster(); }, "the heir"); });
    On(1, [this] { RunFor(3); });
    EXPECT_EQ(On(1, health), On(2, health));
}

TEST_F(OnlineMatchTest, AThingWhoseKillingHitCameBeforeItChangedHandsIsEndedByItsNewOwner) {
    StartOnline({.seats = {{0}, {1}, {0}}, .bots = 1});
    HaltBots();
    const int bot = Bot(0)->ViewId();
    const auto dead = [bot] { return NetworkView::Find<Character>(bot)->dead; };
    // The master, who plays the bot, hangs before the hit reaches it, and is lost; the heir had it first.
    Network::PauseDispatch(true);
    On(2, [bot] { NetworkView::Find<Character>(bot)->SendHit(1000, {}, {}, Health::environment); });
    On(1, [this] { RunFor(1); });
    PullPlug(0);
    On(1, [this] { RunFor(3); });
    EXPECT_TRUE(On(1, dead));
    EXPECT_TRUE(On(2, dead));
}

TEST_F(OnlineMatchTest, AHealThatAWardTurnedAwayOnTheOwnersMachineAloneIsUndoneElsewhere) {
    constexpr int nisiar = 4; // in the Bixels' roster
    Ref<SceneObject> placed;
    furnishArena = [&placed](Scene& scene) { placed = scene.Place(items::healStation, {40, 0, 40}); };
    StartOnline({.seats = {{.team = 0, .variant = nisiar}, {1}}});
    const int station = placed->Get<NetworkView>()->Id();
    auto& me = *Human().As<Nisiar>();
    me.SendHit(5, {}, {}, Health::noAttacker);
    RunFor(2);
    // The ward was up here when the heal came, and already down on the other machine, whose shield began earlier.
    me.invulnerable = true;
    NetworkView::Find<HealthPickUp>(station)->netView->Call("BixelHitMe", To::AllThroughServer, me.ViewId());
    RunFor(0.5f);
    me.invulnerable = false;
    RunFor(3);
    const int id = me.ViewId();
    EXPECT_EQ(On(1, [id] { return NetworkView::Find<Bixel>(id)->health; }), me.health);
}

TEST_F(OnlineMatchTest, AHealFromAStationThatAnotherMachineThinksReadyIsUndoneThere) {
    Ref<SceneObject> placed;
    furnishArena = [&placed](Scene& scene) { placed = scene.Place(items::healStation, {40, 0, 40}); };
    StartOnline();
    const int station = placed->Get<NetworkView>()->Id();
    auto& me = *Human().As<Bixel>();
    me.SendHit(5, {}, {}, Health::noAttacker);
    RunFor(2);
    // Still spent here from an earlier use that the other machine, a joiner, never heard of.
    NetworkView::Find<HealthPickUp>(station)->SetEnabled(false);
    NetworkView::Find<HealthPickUp>(station)->netView->Call("BixelHitMe", To::AllThroughServer, me.ViewId());
    RunFor(3);
    const int id = me.ViewId();
    EXPECT_EQ(me.health, me.maxHealth - 5);
    EXPECT_EQ(On(1, [id] { return NetworkView::Find<Bixel>(id)->health; }), me.health);
}

TEST_F(OnlineMatchTest, AHitDealtBeforeABixelIsSetUpHereIsKept) {
    StartOnline({.bots = 1});
    HaltBots();
    const int bot = Bot(0)->ViewId();
    // A joiner's own hit, before the replay of the word that sets the Bixel up has come, and before the owner could
    // put it right.
    On(1, [this, bot] {
        Bixel& copy = *NetworkView::Find<Bixel>(bot);
        const int full = copy.health;
        copy.SendHit(5, {}, {}, Health::environment);
        RunFor(0.1f);
        copy.Initialize(copy.team, copy.skinId);
        EXPECT_EQ(copy.health, full - 5);
    });
}

// A death that reaches a machine only after the master's statement that counted it is counted there twice, and then
// nothing that the master sees changes: on a bad line a late joiner kept one life too few until the next death.
TEST_F(OnlineMatchTest, StandingsThatDriftApartWhileNothingHappensArePutRight) {
    StartOnline({.bots = 2});
    HaltBots();
    RunFor(3);
    On(1, [] { Manager().GetCurrentMode()->LoseTeamLife(0); });
    RunFor(4);
    ExpectSame([] { return Manager().GetCurrentMode()->GetCurrentGameInfo(); });
}

TEST_F(OnlineMatchTest, HealthRestatedAcrossTheHitsOfAnEvenBurnAgreesEverywhere) {
    StartOnline({.seats = {{0}, {1}, {0}}});
    SetWeather(0.15, 0);
    const int burnt = IdOf(1);
    const auto health = [burnt] { return NetworkView::Find<Character>(burnt)->health; };
    OnAll([burnt] { NetworkView::Find<Character>(burnt)->SetMaxHealth(1000); });
    // Hits a little further apart than half the owner's rest: a word sent at rest would cross the next but one. The
    // hitter counts its own at once, and so always before the owner's word comes.
    constexpr float between = 0.76f; // seconds
    std::string apart;
    for (int hit = 0; hit < 24; ++hit) {
        On(2, [burnt] { NetworkView::Find<Character>(burnt)->SendHit(1, {}, {}, Health::environment); });
        RunFor(0.45f); // it has come everywhere
        if (health() != On(1, health) || On(2, health) != On(1, health)) apart += fmt::format(" {}", hit);
        RunFor(between - 0.45f);
    }
    EXPECT_EQ(apart, "") << "apart after these hits";
}

TEST_F(OnlineMatchTest, AJoinerWhoGoesWhileLoadingLeavesNoTrace) {
    StartOnline();
    const List<int> teams = Mode().GetTeams();
    PullPlug(BeginToJoin());
    RunFor(2);
    EXPECT_EQ(Mode().GetTeams(), teams);
    ExpectAgreement();
}

TEST_F(OnlineMatchTest, AMasterWhoseTeamCountsCrossedALeaveDealsJoinersOntoTheSeatsThatAreFree) {
    StartOnline({.mode = ModeId::FreeForAll, .seats = {{0}, {1}, {2}}, .bots = 5});
    const int leaversTeam = On(2, [] { return BixelNetworkManager::GetNetworkTeam(); });
    PullPlug(2);
    AwaitAll([] { return Network::Players().Count() == 2; }, "the leave");
    // The master's restatement of the teams, sent before it heard of the leave, comes after it.
    On(1, [leaversTeam] { ++Mode().teams[leaversTeam].players; });
    PullPlug(0);
    On(1, [this] { Await([] { return Network::IsMaster(); }, "the heir"); });
    const int first = JoinLate(), second = JoinLate();
    List<int> teams = On(1, [] {
        List<int> botTeams;
        for (const GameLobby::Bot& bot : *Manager().curBots) botTeams.Add(bot.team);
        return botTeams;
    });
    for (const int machine : {1, first, second})
        teams.Add(On(machine, [] { return BixelNetworkManager::GetNetworkTeam(); }));
    std::ranges::sort(teams);
    EXPECT_TRUE(std::ranges::adjacent_find(teams) == teams.end())
        << "two share a seat: " << fmt::format("{}", fmt::join(teams, ", "));
}

TEST_F(OnlineMatchTest, AJoinerTakesTheSeatOfABotWhichThenStaysDead) {
    StartOnline({.seats = {{0}}, .bots = 7});
    HaltBots();
    const Ref<Character> unseated = Bot(0), next = Bot(1);
    JoinLate();
    EXPECT_EQ(Bot(0), next);
    Kill(*unseated);
    RunFor(6);
    EXPECT_EQ(Manager().LivingCharacters().Count(), GameManager::SEATS);
    ExpectAgreement();
}

TEST_F(OnlineMatchTest, ARemoteRunnerIsAnimatedAndEndsWhereItsOwnerDoes) {
    StartOnline();
    const auto states = [id = IdOf(1)] {
        std::vector<int> byLayer;
        for (const auto& layer : NetworkView::Find<Character>(id)->anim->Snapshot().layers)
            byLayer.push_back(layer.state);
        return byLayer;
    };
    for (const auto& [delay, loss] : {std::pair{0.0, 0.0}, {0.15, 0.05}}) {
        SetWeather(delay, loss);
        On(1, [] { Stand(*Human(), {}); });
        RunFor(1);
        const std::vector<int> standing = states();
        On(1, [this] { Hold(Key::W); });
        RunFor(1);
        EXPECT_NE(states(), standing);
        ExpectSame(states);
        On(1, [this] {
            MoveMouseBy({300, 0});
            Press(Key::Space);
        });
        RunAhead(1, 0.7f);
        RunFor(2);
        EXPECT_TRUE(IsNear(CharacterOf(1)->object.Position(), On(1, [] { return Human()->object.Position(); }), 1));
    }
}

TEST_F(OnlineMatchTest, BotsPlayOnToTheEndWhenTheMasterDies) {
    GatherInLobby({.mode = ModeId::Classic, .seats = {{0}, {0}, {0}}, .bots = 4});
    StartTogether();
    OnAll([] { Mode().teams[0].lives = 6; });
    SetWeather(0.05, 0.02);
    Kill(*Bot(1));
    RunFor(1);
    PullPlug(0);
    AwaitAll([] { return Bot(1) && Network::Players().Count() == 2; }, "the dead bot's return");
    AwaitAll([] { return Manager().inEndGameScreen; }, "the end", 240);
    ExpectSame([] { return Menu().bixelWinText->text; });
    ExpectSame([] { return Mode().teams[0].lives; });

    AwaitAll([] { return Menu().IsShown(MenuManager::CUSTOM); }, "the lobby");
    On(1, [this] { Click("Start"); });
    AwaitAll([] { return Human() && Manager().LivingCharacters().Count() == 6; }, "the next match");
}

TEST_F(OnlineMatchTest, WhenTheServiceDiesEveryoneIsBackAtTheTitleAndCanPlayAgain) {
    StartOnline({.bots = 2});
    Press(Key::Escape);
    On(1, [this] { Press(Key::Enter); }); // in the middle of a message
    StopService();
    AwaitAll([] { return Menu().IsShown(MenuManager::TITLE) && Shows("You have disconnected server."); }, "the title");
    RunFor(1);

    StartService();
    for (const char* label : {"Play", "Custom Games", "Create Game", "Create"}) Click(label);
    On(1, [this] {
        for (const char* label : {"Play", "Custom Games", "Join"}) Click(label);
    });
    RunFor(0.5f);
    StartTogether();
    for (const int machine : Machines()) {
        const Vec3 start = CharacterOf(machine)->object.Position();
        RunAhead(machine, 0.5f);
        EXPECT_FALSE(IsNear(CharacterOf(machine)->object.Position(), start, 2));
    }
    ExpectAgreement();
}

/// Bots use all that a map offers, so this finds the honest call that is refused and the state that is not replayed.
TEST_P(OnlineOnEachMapTest, BotsALateJoinerAndANewMasterLeaveTheMachinesInAgreement) {
    StartOnline({.mode = mode, .bots = 5, .map = scene.c_str()});
    GiveEndlessLives();
    SetWeather(0.04, 0.02);
    RunFor(20);
    JoinLate();
    RunFor(5);
    PullPlug(0);
    RunFor(10);
    // Again and again, as the dead come back running.
    for (int second = 0; second < 7; ++second) {
        On(1, [] { HaltBots(); });
        RunFor(1);
    }
    ExpectAgreement();
}

INSTANTIATE_TEST_SUITE_P(Maps, OnlineOnEachMapTest, testing::Range(0, MapCount()));

} // namespace
} // namespace tolvenar
