/*
 * Checks small screen parts at two levels. The WidgetsTest cases hang a component on a bare
 * object, fill in its public fields by hand, and then call its methods or let time run. The
 * HudTest cases launch the game and look at buff icons, notifications and the respawn overlay
 * where they live. Many checks sample just before and just after a moment, or midway between two,
 * so the run times are chosen to fit the widgets' own timing.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/match/menu/InputGuards.h"
#include "game/match/menu/RespawnTimeEnforce.h"
#include "game/screens/SceneLoader.h"
#include "game/screens/hud/BuffIcons.h"
#include "game/screens/hud/OnScreenNotification.h"
#include "game/screens/settings/Pickers.h"
#include "game/screens/widgets/ScaleButton.h"
#include "game/screens/widgets/SmallWidgets.h"
#include "support/EngineTest.h"
#include "support/MatchTest.h"

namespace tolvenar {
namespace {

// Google Test builds a new fixture for each test, so the object starts without components. The
// engine base is constructed before this member, which lets the object be created in its
// initialiser.
class WidgetsTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("Widget");
};

TEST_F(WidgetsTest, GuardsTurnAnyTextIntoANumberInRange) {
    auto& field = object.Add<InputField>();
    auto& positive = object.Add<ClampPositive>();
    auto& value = object.Add<ClampValue>();
    // Both guards write to the one field, so it is read straight after each call, before the other
    // overwrites it.
    positive.myField = value.inputField = field;
    // Typed text, then the result of each guard. The first keeps to 0 to 1000 and the second to 1
    // to 99. Text that is no number gives 10 and 30 instead, and so does one too large to read: it
    // is not cut to the maximum. A trailing space is forgiven, a trailing letter is not.
    const std::array<const char*, 3> cases[] = {{"-5", "0", "1"}, {"4000", "1000", "99"}, {"20 ", "20", "20"},
                                                {"", "10", "30"}, {"7x", "10", "30"},     {"99999999999", "10", "30"}};
    for (const auto& [typed, asPositive, asValue] : cases) {
        positive.OnChanged(typed);
        EXPECT_EQ(field.GetText(), asPositive) << typed;
        value.Clamp(typed);
        EXPECT_EQ(field.GetText(), asValue) << typed;
    }
}

TEST_F(WidgetsTest, ATextPickerWrapsRoundOnlyWhenItLoops) {
    struct Case {
        bool loop;
        const char* presses; // '+' raises, '-' lowers
        std::vector<std::string> shown;
    };
    // Without looping, "-+++" stays on Small at the first press, climbs to Middle and Large, and
    // stays there. With looping, a press down from Small lands on Large.
    const Case cases[] = {
        {false, "-+++", {"Small", "Middle", "Large", "Large"}},
        {false, "++--", {"Middle", "Large", "Middle", "Small"}},
        {true, "-+", {"Large", "Small"}},
        {true, "+++", {"Middle", "Large", "Small"}},
    };
    for (const Case& c : cases) {
        SceneObject& picker = SceneObject::Create("Picker");
        auto& pick = picker.Add<TextUiSwitch>();
        pick.t = AddText(picker, "", place::Fill());
        pick.loop = c.loop;
        pick.options = {"Small", "Middle", "Large"};
        // The first option is written to the empty label once a frame has run.
        RunFrames(1);
        EXPECT_EQ(pick.t->text, "Small");
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            // One index walks both lists, so a case needs exactly one shown text for each press.
            c.presses[i] == '+' ? pick.Increase() : pick.Decrease();
            EXPECT_EQ(pick.t->text, c.shown[i]) << c.presses << " press " << i;
        }
        picker.Destroy();
    }
}

TEST_F(WidgetsTest, ANumberPickerNeverStepsDownToZero) {
    auto& pick = object.Add<IntUiSwitch>();
    // The label's text is also the starting value: the first step down from 200 shows 150.
    pick.t = AddText(object, "200", place::Fill());
    pick.increment = 50;
    // From 50 a further step would reach 0, so it is refused and 50 stays.
    for (const char* shown : {"150", "100", "50", "50"}) {
        pick.Decrease();
        EXPECT_EQ(pick.t->text, shown);
    }
    for (const char* shown : {"100", "150", "200", "250"}) {
        pick.Increase();
        EXPECT_EQ(pick.t->text, shown);
    }
}

TEST_F(WidgetsTest, DotsComeRoundToThePlainText) {
    Text& text = AddText(object, "Wait", place::Fill());
    text.object.Add<Dots>();
    // The samples fall from 0.37 to 1.85 seconds, and each must be one step further on. An even
    // step therefore has to last between about 0.31 and 0.37 seconds.
    for (const char* expected : {"Wait.", "Wait..", "Wait...", "Wait", "Wait."}) {
        RunFor(0.37f);
        EXPECT_EQ(text.text, expected);
    }
}

TEST_F(WidgetsTest, AButtonGrowsByAQuarterFromItsOwnSizeAndIsItselfAgainWhenSwitchedOff) {
    // A starting size of 2 tells growth by a quarter, to 2.5, from growth to a fixed 1.25.
    object.SetLocalScale(Vec3::one * 2);
    auto& button = object.Add<ScaleButton>();
    // The button takes note of its own size in this frame, before anything scales it.
    RunFrames(1);
    button.LerpUp();
    RunFor(0.25f);
    EXPECT_TRUE(IsNear(object.LocalScale(), Vec3::one * 2.5f));
    button.LerpDown();
    RunFor(0.05f);
    const float halfway = object.LocalScale().x;
    EXPECT_GT(halfway, 2.2f);
    button.LerpUp(); // a grow always starts from the button's own size
    RunFrames(1);
    // The shrink had not yet come below 2.2, so a clear drop in one frame shows that the grow
    // began again from 2.
    EXPECT_LT(object.LocalScale().x, halfway - 0.1f);
    RunFor(0.25f);
    EXPECT_TRUE(IsNear(object.LocalScale(), Vec3::one * 2.5f));
    button.LerpDown();
    RunFor(0.25f);
    EXPECT_TRUE(IsNear(object.LocalScale(), Vec3::one * 2));

    button.LerpUp();
    RunFor(0.08f);
    // Switched off in mid-grow, the button must be at its exact size at once, with no frame run in
    // between.
    button.SetEnabled(false);
    EXPECT_EQ(object.LocalScale(), Vec3::one * 2);
}

TEST_F(WidgetsTest, ASlideshowShowsOneGroupAtATimeInTurnAndComesRound) {
    auto& show = object.Add<AdShot>();
    List<Ref<SceneObject>> groups;
    for (const char* name : {"First", "Second", "Third"}) {
        SceneObject& group = SceneObject::Create(name);
        group.SetActive(false);
        groups.Add(group);
        show.ads.Add({.toActivate = {group}});
    }
    // A group shows for five seconds, and the check falls in the middle of its turn, at 2.5, 7.5,
    // 12.5 and so on.
    for (const int shown : {0, 1, 2, 0, 1}) {
        RunFor(2.5f);
        for (int each = 0; each < groups.Count(); ++each)
            EXPECT_EQ(groups[each]->IsActive(), each == shown) << "group " << each << " while " << shown << " shows";
        RunFor(2.5f);
    }
}

TEST_F(WidgetsTest, TheFirstBarCreepsAheadOfTheMenusLoadByATwentiethEachSecond) {
    constexpr int frames = 480; // the menu builds one step a frame, over eight seconds
    // Empty steps stand in for the real menu, so the load advances evenly and is half done after
    // four seconds.
    Scenes::Register(GameManager::MENU_SCENE, List<SceneStep>(frames, [](Scene&) {}));
    Image& bar = AddPanel(object, "Bar", place::Fill(), Color::white);
    object.Add<SceneLoader>().pic = bar;
    RunFor(4);
    // Half the load plus four seconds of creep: 0.5 + 0.2 = 0.7.
    EXPECT_NEAR(bar.Fill(), 0.5f + 4 * 0.05f, 0.01f);
    ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoading(); }));
    EXPECT_EQ(Scenes::Current(), GameManager::MENU_SCENE);
}

TEST_F(WidgetsTest, BlockerHoldsItsControlsBackEachTimeItShows) {
    // Inactive while it is put together, so that the hold does not begin before its fields are
    // filled in.
    object.SetActive(false);
    auto& button = object.Add<Button>();
    auto& block = object.Add<RespawnTimeEnforce>();
    block.toDisable = {button};
    block.countDown = object.Add<Text>();
    // The second round shows that the three seconds start afresh; the checks fall at 2.9 and 3.1.
    for (int shown = 0; shown < 2; ++shown) {
        object.SetActive(true);
        RunFor(2.9f);
        EXPECT_FALSE(button.IsInteractable());
        RunFor(0.2f);
        EXPECT_TRUE(button.IsInteractable());
        object.SetActive(false);
    }
}

using HudTest = MatchTest;

TEST_F(HudTest, BuffsCloseRanksAndARenewedOneKeepsItsSlot) {
    using enum BuffIcons::BUFFICONS;
    LaunchToTitle();
    BuffIcons& buffs = *Menu().buffIcons;
    buffs.Icon(water).duration = 30;
    // Fire, water and star power take slots 0, 1 and 2, and the second water stays in slot 1. Once
    // fire goes, water moves to 0 and star power to 1, and slot 2 empties. No frame runs, so
    // water's time is still the full 30.
    for (const auto kind : {fire, water, starPower, water}) buffs.ActivateBuff(kind);
    buffs.DeactivateBuff(fire);
    EXPECT_EQ(buffs.Icon(water).curImage, buffs.images[0]);
    EXPECT_EQ(buffs.Icon(water).curTime, 30);
    EXPECT_EQ(buffs.images[1]->picture, buffs.Icon(starPower).mainSprite);
    EXPECT_FALSE(buffs.backgroundImages[2]->object.IsActive());
}

TEST_F(HudTest, NotificationsMoveUpAndAreReusedEvenWhileTheHudIsHidden) {
    LaunchToTitle();
    // Asked for anew at each check, as banners come and go in between.
    const auto banners = [] { return Manager().notificationParent->GetAllInChildren<OnScreenNotification>(); };
    Manager().SpawnNotification({}, {}, {}, "first");
    RunFor(2);
    Manager().SpawnNotification({}, {}, {}, "second");
    // The newcomer starts 100 below the first banner, which is still up.
    EXPECT_EQ(banners()[1]->MyRectum()->position.y, -100);
    // The first banner is gone after five seconds in all, and the second has slid up into its
    // place.
    RunFor(3);
    ASSERT_EQ(banners().Count(), 1);
    EXPECT_NEAR(banners()[0]->MyRectum()->position.y, 0, 1);
    Manager().SpawnNotification({}, {}, {}, "third");
    // Two children, not three: the third notification has taken over the object that the first one
    // left.
    EXPECT_EQ(Manager().notificationParent->ChildCount(), 2);
}

TEST_F(HudTest, RespawnOverlayBringsThePlayerBackAfterFifteenSeconds) {
    StartMatch(ModeId::BixelBattle, 1);
    HaltBots();
    Kill(*Human());
    RunFor(0.5f);
    EXPECT_TRUE(Shows("Back in"));
    // The checks fall 14.8 and 15.2 seconds after the fall, on either side of the fifteen.
    RunFor(14.3f);
    EXPECT_FALSE(Human());
    RunFor(0.4f);
    EXPECT_TRUE(Human());
    EXPECT_FALSE(Shows("Back in"));
}

} // namespace
} // namespace tolvenar
