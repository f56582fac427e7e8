#include "content/solo/Challenges.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "game/match/solo/Objectives.h"
#include "support/PlayTest.h"

namespace tolvenar {
namespace {

using Side = Challenge::Type;

class ChallengeTest : public PlayTest {
protected:
    static Challenge& Running() { return *Manager().curChall; }

    void OpenList(Side side = Side::BIXEL) {
        for (const char* label : {"Single Player", "Challenges"}) Click(label);
        if (side == Side::SANTA) Click("Santa's Side");
    }

    void Begin(std::string_view button) {
        Click(button);
        Await([] { return Manager().timingChallenge && Human(); }, "the challenge");
    }

    static List<Ref<Health>> Enemies() {
        List<Ref<Health>> enemies;
        for (const Ref<NetworkView>& view : Network::Views())
            if (const auto one = view->object.Get<Health>(); one && one->IsPartOfChallenge() && one != Human())
                enemies.AddOnce(one);
        return enemies;
    }

    static void Strike(Health& victim) { victim.SendHit(victim.health, {}, {}, Health::environment); }

    void Win() {
        for (int round = 0; round < 20 && Manager().timingChallenge; ++round) { // some are shielded for a while
            for (const Ref<Health>& enemy : Enemies())
                if (!enemy->dead) Strike(*enemy);
            if (Manager().timingChallenge) RunFor(0.5f);
        }
        Await([] { return Shows("Success!"); }, "the result", 1);
    }
};

struct Case {
    Side side;
    int index;
};

List<Case> EveryChallenge() {
    List<Case> cases;
    for (const auto& [side, count] : {std::pair{Side::BIXEL, 12}, {Side::SANTA, 10}})
        for (int index = 0; index < count; ++index) cases.Add({side, index});
    return cases;
}

class EachChallengeTest : public ChallengeTest, public testing::WithParamInterface<Case> {
protected:
    /// Steps into it, or shoots it from a few paces.
    void Take(const ChallengePlan& plan, Vec3 place) {
        Stand(*Human(), plan.targetHeight > 0 ? place + Vec3::left * 8 : place);
        RunFor(0.1f);
        if (plan.targetHeight == 0) return;
        AimAt(place + Vec3::up * plan.targetHeight);
        Press(MouseButton::Left);
        RunFor(0.6f);
    }
};

TEST_P(EachChallengeTest, CanBeWonAndLostToItsEnemies) {
    const ChallengePlan plan = ChallengePlans(GetParam().side)[GetParam().index];
    SCOPED_TRACE(plan.title);
    LaunchToTitle();
    OpenList(GetParam().side);
    Begin(plan.title);
    RunFor(0.5f);
    EXPECT_TRUE(IsNear(Human()->object.Position(), Running().spawnPosition.position, 2));
    for (const Vec3 place : plan.places)
        EXPECT_TRUE(Navigation::CanReach(plan.start, place, Human()->agent->size)) << place.x << ", " << place.z;

    if (plan.target) {
        for (int left = plan.places.Count(); const Vec3 place : plan.places) {
            EXPECT_EQ(Running().ObjectivesLeft(), left--) << place.x << ", " << place.z;
            Take(plan, place);
        }
        EXPECT_TRUE(Shows("Success!"));
        return;
    }

    // Left alone, the enemies come for the player.
    const int enemies = Running().ObjectivesLeft();
    EXPECT_EQ(Enemies().Count(), enemies);
    Human()->health = 1;
    ASSERT_TRUE(RunUntil([] { return !Manager().timingChallenge; }, 90));
    EXPECT_TRUE(Shows("Failure."));
    EXPECT_EQ(Preferences::GetInt("Stars"), 0);

    Begin("Retry");
    RunFor(3); // the snowman has to grow first
    EXPECT_EQ(Running().ObjectivesLeft(), enemies);
    Win();
}

INSTANTIATE_TEST_SUITE_P(, EachChallengeTest, testing::ValuesIn(EveryChallenge()), [](const auto& info) {
    return fmt::format("{}{}", info.param.side == Side::BIXEL ? "Bixel" : "Santa", info.param.index);
});

TEST_F(ChallengeTest, TheBestStarsOfEachCharacterAreKept) {
    Preferences::SetInt("SelectedBixel", 1);
    LaunchToTitle();
    OpenList();
    Begin("Sweet Rival");
    const float three = Running().ThreeStarTime(), two = Running().TwoStarTime();
    for (const auto& [seconds, best] : {std::pair{two + 1, 1}, {three + 0.01f, 2}, {three, 3}, {two, 3}}) {
        Manager().challengeTimer = seconds;
        Win();
        EXPECT_EQ(Preferences::GetInt("Sugar 1-12"), best);
        EXPECT_EQ(Preferences::GetInt("Stars"), best);
        Begin("Retry");
    }

    LaunchToTitle();
    OpenList();
    const Challenge& first = *Menu().Panel(MenuManager::BIXELCHALLENGES)->Get<ChallengeManager>()->challenges[0];
    EXPECT_TRUE(first.stars->picture == first.threeStar);
    Manager().ChangeSelectedBixel(0);
    RunFrames(1);
    EXPECT_TRUE(first.stars->picture == first.noStar);
}

TEST_F(ChallengeTest, TheFirstResultStandsAndNothingCountsTwice) {
    LaunchToTitle();
    OpenList(Side::SANTA);
    Begin("Bull's-eye");
    const int targets = Running().ObjectivesLeft();
    Ref<RedTarget> target;
    for (const Ref<NetworkView>& view : Network::Views())
        if (!target) target = view->object.Get<RedTarget>();
    Strike(*target);
    Strike(*target);
    EXPECT_EQ(Running().ObjectivesLeft(), targets - 1);
    Kill(*Human());
    EXPECT_TRUE(Shows("Failure."));
    Click("Continue");

    Begin("Midnight Snack");
    const Ref<Character> first = Bot(0), second = Bot(1);
    Kill(*first);
    first->netView->Call("DieByEaten", To::All, Human()->ViewId());
    RunFor(6);
    EXPECT_EQ(Running().ObjectivesLeft(), 1);
    EXPECT_FALSE(Bot(0));
    Kill(*Human());
    Kill(*second);
    EXPECT_TRUE(Shows("Failure."));
    EXPECT_EQ(Preferences::GetInt("Stars"), 0);
}

TEST_F(ChallengeTest, ItWorksBetweenOrdinaryMatches) {
    StartMatch(ModeId::Classic, 2);
    Manager().QuitGame();
    OpenList();
    Begin("Food Fight");
    EXPECT_FALSE(Manager().GetCurrentMode() || Manager().curBots || Menu().backgroundScreen->IsActive());
    Win();
    ASSERT_TRUE(RunUntil([] { return Menu().IsShown(MenuManager::BIXELCHALLENGES); }));

    for (const char* label : {"Back", "Bot Game", "Add Bot"}) Click(label);
    StartFromLobby();
    Kill(*Human());
    EXPECT_TRUE(Menu().IsShown(MenuManager::RESPAWN));
    EXPECT_FALSE(Shows("to go"));
}

} // namespace
} // namespace tolvenar
