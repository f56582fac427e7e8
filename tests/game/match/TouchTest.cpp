/*
 * Plays the game with simulated fingers and checks the movement stick, the on-screen buttons and a
 * whole match won by touch. Numbered fingers land, drag and lift, and the effect is then read from
 * the shared InputManager::instance->myInput, the menus or the player's position. Buttons are
 * looked up in the in-game panel, so each test starts a match first. Positions are in pixels, and
 * a drag towards larger y walks forward.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/match/input/InputManager.h"
#include "game/match/modes/CustomGameMode.h"
#include "support/PlayTest.h"

namespace tolvenar {
namespace {

class TouchTest : public PlayTest {
protected:
    static constexpr int leftThumb = 1, rightThumb = 2;

    static Ref<SceneObject> Pad(const std::string& action) {
        return Menu().Panel(MenuManager::INGAME)->Find("Touch " + action);
    }
    static Vec2 Spot(const std::string& action) { return UiRect::FrameOf(*Pad(action)).Center(); }
};

TEST_F(TouchTest, TheStickComesToTheThumbHasASquareRangeAndNeverSticks) {
    PlayBixel();
    Screen::SetSize(3840, 2160); // two pixels to the unit
    EXPECT_FALSE(Pad("Jump")->IsActiveInScene());
    TapAt({2000, 1200});
    const Controls& input = *InputManager::instance->myInput;
    // Each pair is a drag in units and the axes it must give. A drag of 150 is cut to 1, (-110,
    // 110) gives full strength on both axes at once, and the slight (3, -3) counts as no push.
    const std::pair<Vec2, Vec2> drags[] = {
        {{30.5f, 0}, {0.3f, 0}}, {{150, 0}, {1, 0}}, {{-110, 110}, {-1, 1}}, {{3, -3}, {}}};
    for (Vec2 landing{500, 800}; const auto& [drag, axes] : drags) {
        landing += {100, 60};
        TouchDown(landing);
        TouchMove(landing + drag * 2);
        RunFrames(1);
        EXPECT_EQ(Vec2(input.right, input.forward), axes);
        TouchUp(landing + drag * 2);
        RunFrames(1);
        EXPECT_EQ(Vec2(input.right, input.forward), Vec2());
    }

    TouchDown({600, 900}, leftThumb);
    TouchMove({600, 1200}, leftThumb);
    TouchDown(Spot("Left Click"), rightThumb);
    TapAt(Spot("Pause"));
    RunFrames(1);
    TouchUp({600, 1200}, leftThumb);
    TouchUp({}, rightThumb);
    Tap("Resume");
    RunFrames(2);
    EXPECT_TRUE(input.forward == 0 && !input.attackLeft) << "both thumbs lifted during the pause";
    Press(Key::W);
    EXPECT_FALSE(Pad("Jump")->IsActiveInScene());
}

TEST_F(TouchTest, AFixedStickWithAShortReachIsKeptAcrossRestarts) {
    LaunchToTitle();
    for (const char* label : {"Single Player", "Settings", "Phone Controls", "Raise Stick"}) Tap(label);
    for (int presses = 0; presses < 6; ++presses) Tap("Lower Stick reach"); // it stops at 25
    LaunchWithArena();
    PlayBixel();
    Screen::SetSize(1920, 1080);
    TapAt({300, 700});
    const Vec2 knob = UiRect::FrameOf(*Menu().Panel(MenuManager::INGAME)->Find("Knob")).Center();
    // Landing 300 to the side must do nothing, since the stick now stays in its place. On the
    // knob, a drag of 26 just passes the reach of 25 and gives full strength.
    for (const Vec2 landing : {knob + Vec2{300, 0}, knob}) {
        TouchDown(landing);
        TouchMove(landing + Vec2{0, 26});
        RunFrames(1);
        EXPECT_EQ(InputManager::instance->myInput->forward, landing == knob ? 1 : 0);
        TouchUp(landing);
    }
}

TEST_F(TouchTest, AMatchIsWonByTouchAlone) {
    LaunchWithArena();
    for (const char* label : {"Single Player", "Bot Game", "Bixel Battle", "Add Bot", "Map", arena}) Tap(label);
    for (int lives = Lobby().rules.GetSelectedGameMode().teams[1].team_lives; lives > 1; --lives)
        Tap("Fewer " + Lobby().rules.GetSelectedGameMode().teams[1].name + " lives");
    Tap("Start");
    AwaitMatch();
    HaltBots();
    RunFor(1);
    const Character &player = *Human(), &enemy = *Bot(0);

    const float ground = player.object.Position().y;
    TapAt(Spot("Jump"));
    RunFor(0.2f);
    EXPECT_GT(player.object.Position().y, ground + 2);
    TouchDown(Spot("Tab"));
    RunFrames(1);
    EXPECT_TRUE(Menu().IsShown(MenuManager::INGAMEINFO));
    TouchUp(Spot("Tab"));

    // The left thumb walks while the right one holds the attack and steers the crosshair onto the enemy.
    Vec2 thumb = Spot("Left Click");
    TouchDown({200, 300}, leftThumb);
    TouchDown(thumb, rightThumb);
    for (int turn = 0; turn < 600 && Manager().IsPlaying(); ++turn) {
        const Vec3 off = player.cam->object.ToLocal(enemy.object.Position());
        // Yaw and pitch still missing to the enemy, moved as one pixel to the degree. An offset of
        // (10, 0, 10) gives 45 sideways. The absolute z keeps the pitch within 90 degrees when the
        // enemy is behind: (0, 5, -5) gives 45, not 135.
        const Vec2 degrees{Degrees(std::atan2(off.x, off.z)), Degrees(std::atan2(off.y, std::abs(off.z)))};
        TouchMove(thumb += degrees, rightThumb);
        // Beyond 30 the thumb is 100 pixels above its landing and walks; nearer, it returns to the
        // landing and stops.
        TouchMove({200, off.Length() > 30 ? 400 : 300}, leftThumb);
    }
    EXPECT_TRUE(Shows("VICTORY!"));
}

} // namespace
} // namespace tolvenar
