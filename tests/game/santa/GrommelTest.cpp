#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/modes/GameMode.h"
#include "game/santa/kit/EatCircle.h"
#include "game/santa/kit/Gun.h"
#include "support/PlayTest.h"

namespace tolvenar {
namespace {

struct GrommelTest : PlayTest {
    void SetUp() override {
        santa = PlaySanta(0, 2);
        prey = Bot(0).As<Bixel>();
        Stand(*prey, {0, 0, 35});
        AimAt(prey->object.Position());
    }

    /// Starts the reach, and presses again after `seconds`.
    void Grab(float seconds) {
        Hold(MouseButton::Right);
        Await([&] { return santa->casting; }, "the lock-on");
        Release(MouseButton::Right);
        RunFor(seconds);
        Press(MouseButton::Right);
    }

    Ref<Santa> santa;
    Ref<Bixel> prey;
};

TEST_F(GrommelTest, OnlyASecondPressInTheWindowCatches) {
    for (const float mistimed : {0.3f, 0.85f}) {
        Grab(mistimed);
        RunFor(1);
        EXPECT_FALSE(prey->beingEaten) << mistimed;
        EXPECT_FALSE(santa->casting);
    }

    const int lives = Mode().teams[0].lives;
    santa->SendHit(30, {}, {}, Health::noAttacker);
    Grab(0.55f);
    ASSERT_TRUE(prey->beingEaten);
    EXPECT_EQ(prey->object.Parent(), santa->rightHand);
    RunFor(1.3f);
    EXPECT_TRUE(prey->dead && prey->disableDead);
    EXPECT_EQ(Mode().teams[0].lives, lives - 1);
    EXPECT_EQ(santa->health, santa->maxHealth - 20);
    EXPECT_EQ(santa->hungerLevel, 10);
    EXPECT_NEAR(Menu().ultCharge, 25, 0.01);
}

TEST_F(GrommelTest, TheReachLetsGoOfABixelThatGetsBehindHimOrOutOfReach) {
    const auto moveTo = [&](float ahead) { // that far from his middle to the Bixel's, straight ahead or behind
        Stand(*prey, {0, 0, ahead});
        const float rise = prey->object.Position().y - santa->object.Position().y;
        Stand(*prey, {0, 0, std::copysign(std::sqrt(ahead * ahead - rise * rise), ahead)});
    };
    const std::pair<float, bool> cases[] = {{53, false}, {-12, false}, {52, true}};
    for (const auto& [ahead, caught] : cases) {
        Stand(*prey, {0, 0, 35});
        AimAt(prey->object.Position());
        Hold(MouseButton::Right);
        Await([&] { return santa->casting; }, "the lock-on");
        Release(MouseButton::Right);
        moveTo(ahead);
        RunFor(0.55f);
        Press(MouseButton::Right);
        RunFor(0.1f);
        EXPECT_EQ(prey->beingEaten, caught) << ahead;
        RunFor(1);
    }
}

TEST_F(GrommelTest, ACaughtBixelScreamsForOneAndAQuarterSecondsWhileHeChews) {
    const int eaten = Preferences::GetInt("BixelsEaten");
    santa->netView->Call("EatBixel", To::All, prey->ViewId());
    RunFor(1.2f);
    EXPECT_TRUE(prey->beingEaten && !prey->dead);
    EXPECT_EQ(santa->hungerLevel, 0);
    RunFor(0.1f);
    EXPECT_TRUE(prey->dead);
    EXPECT_EQ(santa->hungerLevel, 10);
    EXPECT_EQ(Preferences::GetInt("BixelsEaten"), eaten) << "the tally is kept of online matches only";
}

TEST_F(GrommelTest, ADeathByTheEnvironmentIsLoggedBeforeTheFeedTellsOfIt) {
    static bool toldBeforeLogged = true;
    Log::SetListener([](Log::Level, std::string_view line) {
        if (line == "COULDNT UPDATE IN GAME STATS") toldBeforeLogged = !Manager().inGameDebugSmall->text.empty();
    });
    Kill(*santa);
    EXPECT_FALSE(toldBeforeLogged);
    EXPECT_TRUE(Manager().inGameDebugSmall->text.ends_with(" has died"));
}

TEST_F(GrommelTest, LookingOnAtTheSameBixelKeepsTheLockReady) {
    ASSERT_TRUE(RunUntil([&] { return santa->detectedBixel == prey; }));
    RunFor(0.85f); // the next look has found it again just now
    ASSERT_EQ(santa->detectedBixel, prey);
    Press(MouseButton::Right);
    EXPECT_TRUE(santa->casting) << "a click on a Bixel that stays lit is not lost";
}

TEST_F(GrommelTest, TheRingStaysGreenWhileACatchCanBeMadeAndSaysWhyAGrabMissed) {
    const Ref<EatCircle> ring = EatCircle::instance;
    const Image& outer = *ring->outerCircle->Get<Image>();
    const Text& why = *ring->missText;
    Hold(MouseButton::Right);
    Await([&] { return santa->casting; }, "the lock-on");
    Release(MouseButton::Right);
    RunFor(0.7f);
    EXPECT_TRUE(outer.IsEnabled() && outer.color == Color::green) << "the window is still open";
    EXPECT_FALSE(why.IsEnabled());
    RunFor(0.1f);
    EXPECT_TRUE(why.IsEnabled());
    EXPECT_EQ(why.text, "Too late!");
    Await([&] { return !santa->casting; }, "the arm back");

    Grab(0.3f);
    EXPECT_EQ(outer.color, Color::red);
    EXPECT_EQ(why.text, "Too soon!");
    RunFor(1.1f);
    EXPECT_FALSE(outer.IsEnabled() || why.IsEnabled());
}

TEST_F(GrommelTest, ABurningBixelCannotBeCaught) {
    prey->canBeEaten = false;
    Grab(0.55f);
    EXPECT_FALSE(prey->beingEaten);
}

TEST_F(GrommelTest, TheGunEmptiesItsClipAndReloads) {
    prey->SetMaxHealth(100);
    Hold(MouseButton::Left);
    ASSERT_TRUE(RunUntil([&] { return !santa->myGun->CanShoot(); }));
    SceneObject& clip = *santa->myGun->clip;
    const auto holder = clip.Parent();
    const Pose seat = clip.LocalPose();
    RunFor(0.7f);
    EXPECT_EQ(clip.Parent(), santa->leftHand) << "the clip comes out in the left hand";
    RunFor(0.5f);
    EXPECT_EQ(clip.Parent(), holder);
    EXPECT_LT(Distance(clip.LocalPose().position, seat.position), 1e-4f);
    RunFor(0.7f);
    Release(MouseButton::Left);
    EXPECT_EQ(prey->health, 70);
    RunFor(0.2f);
    EXPECT_EQ(Menu().santaAmmo->text, "30/∞");
}

TEST_F(GrommelTest, AShotIntoTheSkyIsCountedOnTheHud) {
    santa->ShootGun(Vec3::up * 5000, Vec3::up); // high over the map, where there is nothing to hit
    EXPECT_EQ(santa->myGun->GetCurrentAmmo(), santa->myGun->clipSize - 1);
    EXPECT_EQ(Menu().santaAmmo->text, fmt::format("{}/∞", santa->myGun->clipSize - 1));
}

TEST_F(GrommelTest, ThePresentLandsWhereItWasAimed) {
    Hold(Key::LeftShift);
    RunFor(0.3f);
    Release(Key::LeftShift);
    RunFor(1.5f);
    EXPECT_EQ(prey->health, prey->maxHealth - 8);
    EXPECT_EQ(santa->health, santa->maxHealth);
}

TEST_F(GrommelTest, AimedAtTheSkyThePresentGoesWhereTheAimLastFoundGround) {
    prey->SetMaxHealth(100);
    const auto lob = [&] {
        Await([&] { return santa->IsFree(Santa::SHIFT); }, "the cooldown");
        Hold(Key::LeftShift);
        RunFor(0.3f);
        Release(Key::LeftShift);
        RunFor(1.5f);
    };
    lob();
    ASSERT_EQ(prey->health, 92);
    AimAt(santa->object.Position() + Vec3{0, 300, 20});
    lob();
    EXPECT_EQ(prey->health, 84);
}

TEST_F(GrommelTest, TheUltimateNeedsAFullBarAndSucksInEachBixelOnce) {
    const Ref<Character> second = Bot(1);
    Stand(*second, {6, 0, 45});
    Press(Key::Q);
    EXPECT_FALSE(santa->casting);

    Menu().ChangeUltimateBar(100);
    Press(Key::Q);
    EXPECT_EQ(Menu().ultCharge, 0);
    RunFor(3);
    EXPECT_TRUE(prey->dead && second->dead);
    EXPECT_EQ(santa->hungerLevel, 20);
    EXPECT_FALSE(santa->casting);
}

} // namespace
} // namespace tolvenar
