/*
 * Spawns creatures into a running match and checks how they attack, take hits, die and are sent
 * out again, on one machine or on several. Work for another machine goes through On, and its
 * lambdas find that machine's own copy by view id. Many tests blank a creature's basic attack, so
 * that only the hits dealt by the test count. Time moves on through RunFor, RunFrames and
 * RunUntil, so whatever a call sets off is looked at after one of these.
 */
#include "content/creatures/Creatures.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/FloatingText.h"
#include "game/bots/creatures/RangedElves.h"
#include "game/bots/creatures/Unicrab.h"
#include "game/bots/creatures/guardians/Ghosts.h"
#include "game/bots/creatures/guardians/GingerbreadMan.h"
#include "game/bots/creatures/guardians/Yeti.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/match/network/NetworkSpawner.h"
#include "support/OnlineTest.h"

namespace tolvenar {
namespace {

struct CreatureTest : OnlineTest {
    // The spawner goes by number, so the name is first turned into the aiSpawnId of its template.
    // The team is set by a call to all machines, so that the copies take the same side.
    static AIBot& Spawn(const char* name, Vec3 position, int team) {
        const int number = CreatureNamed(name).Read<AIBot>()->aiSpawnId;
        AIBot& creature = NetworkSpawner::instance->NetworkSpawnAIBot(number, position);
        creature.netView->Call("SetTeam", To::All, team);
        return creature;
    }

    /// Online, with a unicrab that has ten hit points left.
    Unicrab& StartWithHurtCrab() {
        // Set before the start, because the arena is furnished while the match is being set up.
        furnishArena = [](Scene& scene) { scene.Place(CreatureNamed("Unicrab"), {-60, 2.2f, 0}); };
        StartOnline();
        Unicrab& crab = *World::FindAll<Unicrab>()[0];
        // The hit leaves exactly 10 whatever the full health is: a crab of 50 would take 40.
        crab.SendHit(crab.health - 10, {}, {}, Health::environment);
        return crab;
    }

    /// Sends the fallen ghost out again, which the late player must see come back.
    void ExpectSentOutAgainThereToo(int late, int id) {
        // The same view id means that the fallen body was taken again and no new one was made.
        ASSERT_EQ(Spawn("Ghost", {0, 2.5f, 30}, 0).ViewId(), id) << "the fallen ghost was not used again";
        RunFor(1);
        EXPECT_TRUE(On(late, [id] {
            const auto copy = NetworkView::Find<AIBot>(id);
            return copy && !copy->dead && copy->object.IsActive();
        }));
        ExpectAgreement();
    }
};

TEST_F(CreatureTest, EachElfHurtsItsEnemyOnceAnAttackAndSparesItsOwnSide) {
    Bixel& player = PlayBixel();
    const Ref<Character> ally = Bot(0);
    Stand(*ally, {2, 0, 12});
    for (const auto& [name, damage] :
         {std::pair{"KillerElf", 4}, {"RangerElf", 6}, {"RobinElf", 4}, {"WizardElf", 5}}) {
        // Each round needs a full 100 again, since both the wait and the expected damage count
        // from there.
        player.SetMaxHealth(100);
        const Ref<AIBot> elf = Spawn(name, {0, 2.5f, 20}, ally->team);
        EXPECT_TRUE(RunUntil([&] { return player.health < 100; }, 8)) << name;
        // Time for a second hit from the same attack to show. One hit of the KillerElf leaves 96,
        // two would leave 92.
        RunFor(0.8f);
        EXPECT_EQ(player.health, 100 - damage) << name;
        EXPECT_EQ(ally->health, ally->maxHealth) << name;

        // Tries both sides of the limit: the first hit leaves one point and must not kill, the
        // next takes that point and must.
        elf->SendHit(elf->health - 1, {}, {}, player.ViewId());
        EXPECT_FALSE(elf->dead);
        elf->SendHit(1, {}, {}, player.ViewId());
        RunFrames(2);
        EXPECT_FALSE(elf) << name;
    }
}

TEST_F(CreatureTest, AHitsNumberShowsWhereItsAttackerIsPlayedABotsOnItsMaster) {
    StartOnline({.bots = 1});
    AIBot& elf = Spawn("KillerElf", {0, 2.5f, 40}, 0);
    elf.basicAttack.name = AIBot::NONE;
    const int id = elf.ViewId();
    RunFor(1);
    // Counts on whichever machine runs it: called directly it looks at this one, through On(1,
    // ...) at the other.
    const auto numbers = [] {
        return std::ranges::count_if(FloatingText::Showing(), [](const auto& shown) { return shown.text == "2"; });
    };
    OnAll([] { FloatingText::Clear(); });
    elf.SendHit(2, {}, {}, Bot(0)->ViewId());
    RunFor(0.3f);
    EXPECT_EQ(numbers(), 1) << "the master plays the bot";
    EXPECT_EQ(On(1, numbers), 0);

    // Cleared on all machines, so that the number from the first hit cannot be counted for the
    // second.
    OnAll([] { FloatingText::Clear(); });
    On(1, [id] { NetworkView::Find<AIBot>(id)->SendHit(2, {}, {}, Human()->ViewId()); });
    RunFor(0.3f);
    EXPECT_EQ(numbers(), 0);
    EXPECT_EQ(On(1, numbers), 1);
}

TEST_F(CreatureTest, TheRangersSightAndShotEndAtCover) {
    furnishArena = [](Scene& scene) { scene.Add("Wall", {0, 10, 10}).Add<BoxCollider>(Vec3{200, 20, 2}); };
    Bixel& player = PlayBixel();
    const auto ranger = Ref(Spawn("RangerElf", {0, 2.5f, 22}, Bot(0)->team)).As<RangerElf>();
    Await([&] { return ranger->line->IsEnabled(); }, "the sight");
    // The wall is 2 thick around z = 10, so the face towards the ranger at z = 22 lies at z = 11,
    // and the sight must end there.
    EXPECT_NEAR(ranger->line->points[1].z, 11, 0.1);
    RunFor(3);
    EXPECT_EQ(player.health, player.maxHealth);
}

TEST_F(CreatureTest, AYetisSnowballLeavesItsPaceAsItWas) {
    Bixel& player = PlayBixel();
    player.SetMaxHealth(100);
    const auto yeti = Ref(Spawn("Yeti", {0, 2.5f, 30}, Bot(0)->team)).As<Yeti>();
    yeti->basicAttack = yeti->extraAttacks[0]; // it only throws
    yeti->InstActivate();
    RunFrames(2);
    constexpr float pace = 1.5f; // as a charge might have left it
    // Set once the yeti is awake. The throw has to leave this odd value alone and not put back a
    // pace of its own.
    yeti->agent->speed = pace;
    ASSERT_TRUE(RunUntil([&] { return player.health < 100; }, 8)) << "a snowball";
    // A little longer, so that what the attack does after the hit has also had its chance to
    // change the speed.
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(yeti->agent->speed, pace);
}

TEST_F(CreatureTest, AYetiFreedAtOnceShakesOffItsIceAllTheSameAndOneThatBrokeOutDoesNotAgain) {
    PlayBixel();
    const auto shaking = [](const Yeti& yeti) { return yeti.anim->CurrentState() == "break"; };
    const auto freed = Ref(Spawn("Yeti", {-20, 2.5f, 30}, Bot(0)->team)).As<Yeti>();
    freed->InstActivate(); // as for a joiner
    RunFrames(2);
    EXPECT_TRUE(shaking(*freed));

    // The second yeti wakes through the networked call instead. It shakes too, but once
    // breakOutTime has passed it must be a target and must not start the "break" animation a
    // second time.
    const auto breaking = Ref(Spawn("Yeti", {20, 2.5f, 30}, Bot(0)->team)).As<Yeti>();
    breaking->netView->Call("Activate", To::All);
    RunFrames(2);
    EXPECT_TRUE(shaking(*breaking));
    RunFor(Yeti::breakOutTime + 0.1f);
    EXPECT_TRUE(breaking->IsTargetable());
    EXPECT_FALSE(shaking(*breaking));
}

TEST_F(CreatureTest, AGingerbreadManLeansTowardsWhereHeLobsAGumDrop) {
    PlayBixel();
    GingerbreadMan& man = *Ref(Spawn("GingerbreadMan", {0, 2.5f, 30}, Bot(0)->team)).As<GingerbreadMan>();
    man.basicAttack.name = AIBot::NONE; // he lobs only when told to
    man.SetEnabled(true);
    RunFrames(2);
    const Vec3 dir{0, 5, 10};
    man.netView->Call("InteractWithFollowing", To::All, dir);
    RunFor(0.5f); // winding up
    // For (0, 5, 10) the length is about 11.18, so his forward has to rise by about 0.447 while he
    // winds up.
    EXPECT_NEAR(man.object.Forward().y, dir.Normalized().y, 0.01f);
    RunFor(1); // past the throw, facing his enemy
    EXPECT_NEAR(man.object.Forward().y, 0, 0.01f);
}

TEST_F(CreatureTest, AGhostShipKeepsFiveOfItsCrewOutHoweverOftenOneOfThemWasSentOutAgain) {
    StartOnline({.seats = {{0}, {0}}}); // the crew finds no enemy
    Spawn("GhostShip", {0, 2.5f, 40}, 0).basicAttack.name = AIBot::NONE;
    const auto crew = [] { return GhostShipBot::SpawnedGhostBixels().Count(); };
    ASSERT_TRUE(RunUntil([&] { return crew() == 5; }, 30));
    for (int fallen = 0; fallen < 3; ++fallen) {
        // Another place in the list falls each round, 0, 1 and then 2, so the refill is not tried
        // on the first one alone.
        const Ref<GhostBixel> ghost = GhostShipBot::SpawnedGhostBixels()[fallen];
        ghost->SendHit(ghost->health, {}, {}, Health::environment);
        RunFrames(2);
        ASSERT_EQ(crew(), 4);
        EXPECT_TRUE(RunUntil([&] { return crew() == 5; }, 6)) << "after " << fallen + 1 << " fell";
    }
    // As long again as a refill was allowed to take, so that a surplus sixth would have come out
    // by now.
    RunFor(6);
    EXPECT_EQ(crew(), 5);
}

TEST_F(CreatureTest, TheCrabPinchesAnyoneAndStaysWhereItDies) {
    furnishArena = [](Scene& scene) { scene.Place(CreatureNamed("Unicrab"), {-60, 2.2f, 0}); };
    Bixel& player = PlayBixel();
    player.SetMaxHealth(100);
    Unicrab& crab = *World::FindAll<Unicrab>()[0];
    crab.SendHit(1, {}, {}, player.ViewId());
    crab.SetFollower(player);
    EXPECT_TRUE(RunUntil([&] { return player.health < 100; }, 20));

    // From here on the crab neither takes harm nor does any. It is still next to the player it
    // pinched, so three seconds without a loss on either side mean something.
    crab.SetHorned();
    const int crabHealth = crab.health, playerHealth = player.health;
    crab.SendHit(1, {}, {}, player.ViewId());
    RunFor(3);
    EXPECT_EQ(crab.health, crabHealth);
    EXPECT_EQ(player.health, playerHealth);
}

TEST_F(CreatureTest, DiesForALatePlayerWhoseCountOfItsHealthHadDrifted) {
    Unicrab& crab = StartWithHurtCrab();
    const int id = crab.ViewId();
    const int late = JoinLate();
    On(late, [id] { NetworkView::Find<Unicrab>(id)->health += 3; }); // as if a heal had crossed a hit on the way here

    // The owner counts 10 and the late copy 13, so by its own sum the copy would have 3 left. It
    // must die because the owner's did.
    crab.SendHit(crab.health, {}, {}, Health::environment);
    RunFor(1);
    EXPECT_TRUE(crab.dead);
    EXPECT_TRUE(On(late, [id] { return NetworkView::Find<Unicrab>(id)->dead; }));
}

TEST_F(CreatureTest, ALatePlayersHitThatCrossesItsReplayIsCountedOnceThere) {
    Unicrab& crab = StartWithHurtCrab();
    const int id = crab.ViewId();
    SetWeather(0.15, 0);
    // The join is done by hand instead of with JoinLate, because the hit has to fall in the middle
    // of it.
    const int late = GoOnline();
    On(late, [this, id] {
        JoinCustomRoom();
        const auto loaded = [] {
            return Network::LocalPlayer().GetInt(BixelNetworkManager::PlayerProperties::LOADED) != -1;
        };
        Await(loaded, "the map", 30);
        RunFor(0.7f); // the owner's statement of the crab's health is on its way here
        NetworkView::Find<Unicrab>(id)->SendHit(3, {}, {}, Health::environment);
        RunFor(2);
    });
    // The crab had 10 and the hit takes 3. A late copy at 4 would have counted the hit twice, one
    // at 10 would have lost it.
    EXPECT_EQ(crab.health, 7);
    EXPECT_EQ(On(late, [id] { return NetworkView::Find<Unicrab>(id)->health; }), 7);
}

TEST_F(CreatureTest, OneThatFellWhileAJoinerLoadedReachesItWhenItIsSentOutAgain) {
    StartOnline();
    AIBot& ghost = Spawn("Ghost", {0, 2.5f, 30}, 0);
    ghost.basicAttack.name = AIBot::NONE;
    const int id = ghost.ViewId();
    const int late = GoOnline();
    // Only the first half of the join. The ghost falls between this and AwaitMatch below, while
    // the joiner is in the game but not yet in the match.
    On(late, [this] {
        JoinCustomRoom();
        Await([] { return Manager().inGame; }, "the start");
    });
    ghost.SendHit(ghost.health, {}, {}, Health::environment);
    On(late, [this] { AwaitMatch(); });
    RunFor(3);
    ExpectSentOutAgainThereToo(late, id);
}

TEST_F(CreatureTest, OneThatFellAfterItsParkedKinReachedAJoinerReachesItWhenItIsSentOutAgain) {
    StartOnline();
    AIBot& ghost = Spawn("Ghost", {0, 2.5f, 30}, 0);
    ghost.basicAttack.name = AIBot::NONE;
    ghost.syncPriority = 30; // its own word goes out well after the parked ones have gone
    const int id = ghost.ViewId();
    // Here the joiner's map is already up when the ghost falls, half a second later, so the news
    // has to reach it by another way than in the test above.
    const int late = JoinUntilItsMapIsUp();
    RunFor(0.5f);
    ghost.SendHit(ghost.health, {}, {}, Health::environment);
    RunFor(4);
    ExpectSentOutAgainThereToo(late, id);
}

TEST_F(CreatureTest, ItReachesALatePlayerAndFightsOnWhenTheMasterLeaves) {
    StartOnline({.seats = {{0}, {1}, {0}}});
    AIBot& elf = Spawn("KillerElf", {0, 2.5f, 0}, 0);
    const int id = elf.ViewId();
    elf.basicAttack.name = AIBot::NONE; // harmless under this master
    elf.SendHit(3, {}, {}, Health::environment);
    // With no chance to switch, the enemy set in the next line is still the elf's enemy when the
    // late player is asked about it.
    elf.switchEnemyChance = 0;
    elf.SetFollower(CharacterOf(1));
    const int late = JoinLate();
    EXPECT_EQ(On(late, [id] { return NetworkView::Find<AIBot>(id)->currentEnemy->ViewId(); }), IdOf(1));
    ExpectAgreement();

    // The attack was blanked on this machine's elf alone. Machine 1 takes over its own copy, which
    // still has its attack and so can hurt someone of team 1.
    PullPlug(0);
    const auto hurtsAnEnemy = [] {
        return std::ranges::any_of(Manager().LivingCharacters(), [](const auto& other) {
            return other->team == 1 && other->health < other->maxHealth;
        });
    };
    EXPECT_TRUE(RunUntil([&] { return On(1, hurtsAnEnemy); }, 60));
    EXPECT_TRUE(On(1, [id] { return NetworkView::Find<AIBot>(id)->IsMine(); }));
}

} // namespace
} // namespace tolvenar
