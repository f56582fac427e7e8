#include "content/solo/Challenges.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Layers.h"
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

/// What there is still to do: a foe or a target to hit from where it can be seen, or a place to walk into.
struct Errand {
    Vec3 aim;
    float radius = 1;
    Ref<SceneObject> thing;
    bool walkInto = false;
};

class EachChallengeTest : public ChallengeTest, public testing::WithParamInterface<Case> {
protected:
    static Errand Aim(const Health& thing) {
        const auto body = thing.object.Get<Collider>();
        if (!body) return {thing.object.Position(), 1, thing.object};
        const Bounds bounds = body->WorldBounds();
        return {bounds.Center(), bounds.Size().Flat().Length() / 3, thing.object};
    }

    static List<Errand> Errands() {
        List<Errand> errands;
        for (const Ref<Health>& enemy : Enemies())
            if (enemy->IsTargetable()) errands.Add(Aim(*enemy));
        for (const Ref<RedTarget>& target : World::FindAll<RedTarget>()) errands.Add(Aim(*target));
        for (const Ref<TriggerObjective>& place : World::FindAll<TriggerObjective>())
            errands.Add({place->object.Position(), 1, place->object, true});
        return errands;
    }

    /// Plays it to the end with the mouse and the keyboard alone, as a good player would: goes for the nearest thing
    /// still to do along the way that a bot would take, and attacks it from where it is in sight and in reach.
    void PlayToWin(float limit = 150) {
        const bool santa = Running().type == Side::SANTA;
        const float reach = santa ? 45 : 70;
        const float shotSpeed = santa ? 0 : 140; // a chip flies 28 hops of 5 a second; the gun hits at once
        // A quick hand looks at the game every thirtieth of a second, or every frame where frames are longer.
        const int frames = std::max(1, static_cast<int>(std::lround(2 * frameTime / frameLength)));
        const float tick = frames * frameLength, burstReach = 10, strafeTime = 0.8f; // seconds
        Hands hands(*this, santa);
        Ref<SceneObject> aimedAt;
        Vec3 before;
        float unaimed = 0, backing = 0; // seconds
        for (float time = 0; Manager().timingChallenge && Human() && time < limit; time += tick, RunFrames(frames)) {
            const Vec3 me = Human()->object.Position();
            const List<Errand> errands = Errands();
            const auto errand =
                std::ranges::min_element(errands, {}, [&](const Errand& one) { return Distance(one.aim, me); });
            if (errand == errands.end()) continue;
            if (errand->walkInto) {
                hands.Walk(true);
                StepTowards(errand->aim);
                continue;
            }
            const float distance = Distance(errand->aim, me);
            const bool seen = !Physics::Linecast(Eye(), errand->aim, layers::scenery, Triggers::Ignore);
            const bool near = seen && distance < (errand->thing->Get<Santa>() ? 2.5f : 1) * reach; // a big mark
            // Where the aim will not come round, as under a low roof, the player backs out for a while.
            backing -= tick;
            hands.Walk(!near && backing <= 0);
            hands.Back(backing > 0);
            if (!near && backing <= 0) StepTowards(errand->aim);
            // Near a foe, a Bixel steps from side to side, as the foe's shots go where it was.
            const bool left = std::fmod(time, 2 * strafeTime) < strafeTime;
            hands.Strafe(near && !santa ? std::optional(left ? Key::A : Key::D) : std::nullopt);

            const Vec3 velocity = errand->thing == aimedAt ? (errand->aim - before) / tick : Vec3();
            aimedAt = errand->thing;
            before = errand->aim;
            const Vec3 lead = shotSpeed > 0 ? velocity * (distance / shotSpeed) : Vec3();
            const float off = near ? FlickTowards(errand->aim + lead) : 90; // degrees
            unaimed = near && off > 3 ? unaimed + tick : 0;
            if (unaimed > 1) backing = 1.5f;
            const float width = Degrees(std::atan2(errand->radius, distance));
            // The aim takes frames, in which the fight may have ended: a shot now would land on the result page.
            if (!Manager().timingChallenge) break;
            hands.Fire(off < std::max(1.5f, width * 0.7f));
            if (!santa && off < 10 && distance < burstReach) Press(MouseButton::Right);
        }
    }

    /// Keys and buttons held down, let go of at the end.
    class Hands {
    public:
        Hands(EachChallengeTest& test, bool santa) : test(test), santa(santa) {}
        ~Hands() { Walk(false), Back(false), Strafe(std::nullopt), Fire(false); }
        void Walk(bool on) { Set(walking, Key::W, on); }
        void Back(bool on) { Set(backing, Key::S, on); }
        void Strafe(std::optional<Key> key) {
            if (key == strafing) return;
            if (strafing) test.Release(*strafing);
            if (key) test.Hold(*key);
            strafing = key;
        }
        /// The gun fires while its button is down; a Bixel's throw takes a press for each.
        void Fire(bool on) {
            if (!santa && on) test.Press(MouseButton::Left);
            if (santa && on != firing) test.Hold(MouseButton::Left, firing = on);
        }

    private:
        void Set(bool& down, Key key, bool on) {
            if (on != down) test.Hold(key, down = on);
        }
        EachChallengeTest& test;
        bool santa;
        bool walking = false, backing = false, firing = false;
        std::optional<Key> strafing;
    };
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

    if (!plan.target) {
        // Left alone, the enemies come for the player.
        const int enemies = Running().ObjectivesLeft();
        EXPECT_EQ(Enemies().Count(), enemies);
        Human()->health = 1;
        ASSERT_TRUE(RunUntil([] { return !Manager().timingChallenge; }, 90));
        EXPECT_TRUE(Shows("Failure."));
        EXPECT_EQ(Preferences::GetInt("Stars"), 0);
        Begin("Retry");
        EXPECT_EQ(Running().ObjectivesLeft(), enemies);
    }
    // A fight can go either way, and a player who loses one tries again.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        if (attempt > 1) Begin("Retry");
        PlayToWin();
        ASSERT_TRUE(RunUntil([] { return Menu().IsShown(MenuManager::CHALLENGECOMPLETE); }, 1));
        if (Shows("Success!")) break;
    }
    EXPECT_TRUE(Shows("Success!")) << Running().ObjectivesLeft() << " left";
    EXPECT_GT(Preferences::GetInt("Stars"), 0);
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
    for (const auto& [seconds, best] :
         {std::pair{two + 1, 1}, {three + 0.01f, 2}, {three + 0.004f, 2}, {three, 3}, {two, 3}}) {
        Manager().challengeTimer = seconds;
        Win();
        EXPECT_EQ(Preferences::GetInt("Sugar 1-12"), best);
        EXPECT_EQ(Preferences::GetInt("Stars"), best);
        // A time just over a limit reads as more than the limit, not as the limit rounded.
        EXPECT_EQ(Menu().myChallengeTime->text, fmt::format("{}s", Manager().challengeTimer));
        EXPECT_EQ(Menu().challengeTimeTexts[2]->text, fmt::format("{}s", three));
        EXPECT_EQ(Menu().challengeTimeTexts[1]->text, fmt::format("{}s", two));
        EXPECT_EQ(Menu().challengeTimeTexts[0]->text, "");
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
    EXPECT_TRUE(Shows(fmt::format("You were knocked out. Hit every target: {} still to go.", targets - 1)));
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
    EXPECT_TRUE(Shows(fmt::format("You were knocked out. {}: 1 still to go.", Running().goal)));
    EXPECT_EQ(Preferences::GetInt("Stars"), 0);
}

TEST_F(ChallengeTest, ASwallowedFoeIsOneObjectiveUntoldAndASwallowedPlayerHasLost) {
    LaunchToTitle();
    OpenList();
    Begin("Chaos"); // where Bunny can catch the player
    const int foes = Running().ObjectivesLeft();
    Human()->netView->Call("DieByEaten", To::All, Bot(0)->ViewId());
    EXPECT_TRUE(RunUntil([] { return Shows("Failure."); }, 1));
    EXPECT_EQ(Running().ObjectivesLeft(), foes);
    Click("Continue");

    Click("Santa's Side");
    Begin("Midnight Snack");
    const int left = Running().ObjectivesLeft();
    Bot(0)->netView->Call("DieByEaten", To::All, Human()->ViewId());
    RunFrames(2);
    EXPECT_EQ(Running().ObjectivesLeft(), left - 1);
    EXPECT_TRUE(Manager().inGameDebug->text.empty() && Manager().inGameDebugSmall->text.empty());
    EXPECT_EQ(Network::LocalPlayer().GetInt(GameManager::KILLS, 0), 0);
    EXPECT_FALSE(Shows("Failure."));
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
