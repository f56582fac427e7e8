/*
 * Walks the menus with mouse, gamepad and touch, as a player would, and checks that pages fit the
 * window and can be entered and left. For the gamepad, a search over d-pad steps finds a route
 * from the selection to each control in reach. Tests replay such a route as presses, or compare
 * the routes with the page's controls to find one that is left out. Routes hold only for the
 * current selection and layout, so they are worked out anew whenever either changes.
 */
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Reach.h"
#include "engine/ui/UiGroup.h"
#include "game/match/input/InputManager.h"
#include "support/MatchTest.h"

#include <map>

namespace tolvenar {
namespace {

// The y axis points up here, so (0, 1) belongs to Up.
constexpr std::pair<Vec2, GamepadButton> dpad[] = {{{0, 1}, GamepadButton::Up},
                                                   {{0, -1}, GamepadButton::Down},
                                                   {{-1, 0}, GamepadButton::Left},
                                                   {{1, 0}, GamepadButton::Right}};

/// The d-pad presses that lead from the selection to each control that it can get to.
std::map<Selectable*, List<GamepadButton>> Routes() {
    const Reach reach;
    // The list is the queue of a breadth-first search and grows while the loop runs over it. A
    // control without a target ends the whole search, not just its own turn.
    List<Ref<Selectable>> open{EventSystem::Selected()};
    std::map<Selectable*, List<GamepadButton>> routes{{open[0].Get(), {}}};
    for (int i = 0; i < open.Count() && reach.Find(open[i]); ++i) {
        for (const auto& [direction, button] : dpad) {
            const Ref<Selectable> next = reach.Next(reach.Find(open[i])->area, direction);
            // The first route to a control is a shortest one, so later ones are dropped. A control
            // below and to the right may thus get Down, Right, and keeps it when Right, Down leads
            // there too.
            if (!next || routes.contains(next.Get())) continue;
            (routes[next.Get()] = routes[open[i].Get()]).Add(button);
            open.Add(next);
        }
    }
    return routes;
}

enum class Hands { Mouse, Gamepad, Touch };

class MenusTest : public MatchTest {
protected:
    void Use(std::string_view label, Hands hands) {
        if (hands == Hands::Mouse) return Click(label);
        if (hands == Hands::Touch) return Tap(label);
        // The routes depend on where things are, so a frame runs after the label is located and
        // before they are worked out.
        Locate(label);
        RunFrames(1);
        // Kept in a variable because the loop refers into the map; before C++23 a temporary would
        // be gone by the first press.
        const auto routes = Routes();
        // When the d-pad cannot get to the control, at throws, so that A is never pressed on
        // something else.
        for (const GamepadButton button : routes.at(EventSystem::FindControl(label).Get())) Press(button);
        Press(GamepadButton::A);
    }

    static void ExpectAllWithinReach(const std::string& page) {
        const auto routes = Routes();
        for (const Reach::Target& target : Reach().targets) {
            if (!target.CanHoldSelection()) continue;
            EXPECT_TRUE(routes.contains(target.control.Get())) << page << ": " << target.object->name;
            // The clip comes first, so a partly hidden control is judged by the part that shows,
            // and one clipped away entirely passes. Two opposite corners settle it for a
            // rectangle.
            const Area shown = target.area.Within(target.clip), window{{}, Screen::Size()};
            EXPECT_TRUE(shown.IsEmpty() || (window.Contains(shown.min) && window.Contains(shown.max)))
                << page << ": " << target.object->name;
        }
    }
};

class MenuPathTest : public MenusTest, public testing::WithParamInterface<Hands> {};

TEST_P(MenuPathTest, OneDeviceLeadsThroughTwoBotGames) {
    const Hands hands = GetParam();
    LaunchWithArena();
    // The routes start from the selected control, so a gamepad needs this press to get a
    // selection.
    if (hands == Hands::Gamepad) Press(GamepadButton::Down);
    for (const char* label : {"Single Player", "Bot Game", "Add Bot", "Map", arena}) Use(label, hands);

    for (int round = 1; round <= 2; ++round) {
        // Read anew in each round, before the click, because the second round starts from whatever
        // the lobby holds after the first.
        const int lives = Lobby().rules.GetSelectedGameMode().teams[0].team_lives;
        Use("More Bixel lives", hands);
        Use("Start", hands);
        // Start does not begin the match at once: after 4 s the game must still not be on.
        RunFor(4);
        EXPECT_FALSE(Manager().inGame);
        AwaitMatch();
        EXPECT_TRUE(Shows(std::to_string(lives + 1)));

        hands == Hands::Gamepad ? Press(GamepadButton::Start) : Press(Key::Escape);
        EXPECT_EQ(Time::scale, 0);
        Use("Resume", hands);
        EXPECT_EQ(Time::scale, 1);

        Kill(*Bot(0));
        ASSERT_TRUE(RunUntil([] { return Shows("VICTORY!"); }));
        // The match leads back to the lobby by itself, so the second round can go straight to the
        // lives button.
        ASSERT_TRUE(RunUntil([] { return Shows("Bot Game"); }, 20));
    }
}

INSTANTIATE_TEST_SUITE_P(, MenuPathTest, testing::Values(Hands::Mouse, Hands::Gamepad, Hands::Touch));

class ResumeTest : public MenusTest, public testing::WithParamInterface<Hands> {};

// The press that ends the pause is the menu's, and the fire and jump buttons do the menu's work on the pause page.
TEST_P(ResumeTest, ThePressOnResumeIsNeitherAShotNorAJump) {
    const bool mouse = GetParam() == Hands::Mouse;
    StartMatch(ModeId::FreeForAll, 1);
    HaltBots();
    if (!mouse) {
        Tilt(GamepadAxis::LeftX, 0.5f); // so that the gamepad is in use
        Tilt(GamepadAxis::LeftX, 0);
    }
    mouse ? Press(Key::Escape) : Press(GamepadButton::Start);
    ASSERT_TRUE(Menu().IsShown(MenuManager::PAUSE));

    // A reference to the live controls, so each check below sees their present state.
    const Controls& input = *InputManager::instance->myInput;
    // Use would press and let go in one call. Here the pointer or the selection is only brought to
    // Resume, so that the two halves of the press can be checked apart.
    if (mouse) {
        MoveMouseTo(Locate("Resume"));
    } else {
        Locate("Resume");
        RunFrames(1);
        const auto routes = Routes();
        for (const GamepadButton button : routes.at(EventSystem::FindControl("Resume").Get())) Press(button);
    }
    for (const bool down : {true, false}) {
        mouse ? Hold(MouseButton::Left, down) : Hold(GamepadButton::A, down);
        EXPECT_FALSE(input.attackLeftDown || input.attackLeft || input.attackLeftUP || input.jump || input.jumpUP)
            << (down ? "pressed" : "released");
    }
    EXPECT_FALSE(Menu().IsShown(MenuManager::PAUSE));
    // The release could also show up a frame late, when the pause page is already gone.
    RunFrames(1);
    EXPECT_FALSE(input.attackLeftUP || input.jumpUP);
}

INSTANTIATE_TEST_SUITE_P(, ResumeTest, testing::Values(Hands::Mouse, Hands::Gamepad));

TEST_F(MenusTest, EveryPageFitsTheSmallestWindowAndAGamepadGetsToAllOfItAndOut) {
    LaunchWithArena();
    Screen::SetSize(800, 480);
    Press(GamepadButton::Down);
    ExpectAllWithinReach("Title");
    Use("Single Player", Hands::Gamepad);
    const auto pages = Menu().Panel(MenuManager::TITLE)->Parent();
    for (int id = 1; id < Menu().menus.Count(); ++id) {
        // Only pages beside the title page that have a focus scope of their own are visited; ids
        // without a panel are skipped.
        const auto page = Menu().Panel(id);
        if (!page || page->Parent() != pages || !page->Get<FocusScope>() || id == MenuManager::CHALLENGECOMPLETE)
            continue;
        // The custom page is opened as a bot lobby, so that it is checked with its list filled.
        id == MenuManager::CUSTOM ? OpenBotLobby(ModeId::Classic, 7) : Menu().LoadMenu(id);
        RunFor(0.3f);
        if (!page->IsActive()) continue; // it only leads on to another
        ExpectAllWithinReach(page->name);
        Press(GamepadButton::B);
        EXPECT_FALSE(page->IsActive()) << page->name;
    }
}

TEST_F(MenusTest, AGamepadGetsIntoAndOutOfTheSelectScreensAndSettingsAtBothExtremesOfSize) {
    const List<List<const char*>> ways{{"Characters", "Change Bixel"},     {"Characters", "Change Santa"},
                                       {"Settings", "Keyboard and Mouse"}, {"Settings", "Gamepad"},
                                       {"Settings", "Phone Controls"},     {"Achievements"}};
    LaunchToTitle();
    Press(GamepadButton::Down);
    Use("Single Player", Hands::Gamepad);
    // The size changes without a new launch, so the same pages must adapt while the game runs.
    for (const auto& [width, height] : {std::pair{800, 480}, {3840, 2160}}) {
        Screen::SetSize(width, height);
        for (const auto& way : ways) {
            for (const char* label : way) {
                Use(label, Hands::Gamepad);
                RunFor(0.3f);
                ExpectAllWithinReach(label);
            }
            // One B for each label on the way in. The check after it stops the test on failure,
            // because the next way starts from this page.
            for (int step = 0; step < way.Count(); ++step) Press(GamepadButton::B);
            ASSERT_TRUE(Menu().IsShown(MenuManager::SINGLEPLAYER)) << way.back();
        }
    }
}

TEST_F(MenusTest, StatisticsShowStoredCountsAndRatios) {
    LaunchToTitle();
    const std::pair<const char*, int> stored[] = {{"ClassicBixelWins", 3},   {"ClassicBixelLosses", 1},
                                                  {"ClassicBixelDeaths", 6}, {"BixelBattleBixelKOs", 7},
                                                  {"BixelFFABixelKOs", 1},   {"BixelFFABixelDeaths", 3}};
    // Written after the launch, so the page has to read the store when it opens.
    for (const auto& [key, value] : stored) Preferences::SetInt(key, value);
    Click("Single Player");
    Click("Statistics");
    EXPECT_TRUE(Shows("1.5"));
    Click("Battles");
    EXPECT_FALSE(Shows("1.5"));
    // One KO over three deaths in the free-for-all counts.
    EXPECT_TRUE(Shows("0.3333333"));
    EXPECT_EQ(std::ranges::count(EventSystem::VisibleTexts(), "7"), 2) << "without deaths, the ratio is the count";
}

} // namespace
} // namespace tolvenar
