/*
 * Plays the settings pages as a player does, by clicks, key presses and passing time, and checks
 * the outcome in the pages' own labels, in live engine state and in stored preferences. Open
 * follows a path of labels from page to page, Slide sets a volume, and Scenery turns the effect of
 * a graphics switch into pixels that can be compared. Several tests launch a second time, some
 * after overwriting the live value, so that what they then find must have come out of storage.
 */
#include "content/match/DefaultControls.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/match/input/ActionNames.h"
#include "game/match/input/Controls.h"
#include "game/match/input/InputManager.h"
#include "game/match/modes/Map.h"
#include "game/world/pools/DecalPool.h"
#include "game/world/sound/MusicManager.h"
#include "support/PlayTest.h"
#include "support/TemporaryUserFolder.h"

namespace tolvenar {
namespace {

// These are control labels, so they must match the page letter for letter. A switch belongs here
// if pressing it alone alters a still picture of the title scene; decals and vertical sync are
// pressed by name elsewhere.
constexpr const char* pictureSwitches[] = {"Shadows", "Anti-aliasing", "Bloom", "Motion blur", "Ambient occlusion"};

class SettingsTest : public PlayTest {
protected:
    // The labels form a path: each has to be on the page that the clicks before it led to. The
    // pause after a click gives that page time to come up.
    void Open(std::initializer_list<const char*> way) {
        for (const char* label : way) {
            Click(label);
            RunFor(0.3f);
        }
    }
    void OpenSettings() {
        LaunchToTitle();
        Open({"Single Player", "Settings"});
    }
    static std::string Reading(std::string_view row) { return EventSystem::FindControl(row).As<Button>()->label->text; }
    /// Presses an arrow until it greys out or has had plenty; gives the number that it leaves.
    std::string Exhaust(std::string_view arrow) {
        // There is no early exit, so clicks past the end of the range go in too and must leave the
        // number where it stands. The widest range tried, 1 to 30, needs 29 steps of one.
        for (int i = 0; i < 40; ++i) Click(arrow);
        return EventSystem::FindControl(arrow)->object.Parent()->GetInChildren<Text>()->text;
    }

    // The share runs from 0 to 1 along the width: 0.2 of a slider 300 wide is a click at 60, at
    // mid height. The value lands near the share, not exactly on it, hence the tolerance of 0.05
    // in the checks.
    void Slide(std::string_view slider, float share) {
        const UiFrame frame = UiRect::FrameOf(EventSystem::FindControl(slider)->object);
        ClickAt(frame.ToScreen({frame.size.x * share, frame.size.y / 2}));
    }

    /// The scene without the menus, at the end of a turn of the camera.
    Pixels Scenery() {
        const auto canvas = Manager().object.GetInChildren<Canvas>();
        SceneObject& camera = Camera::Showing()->object;
        const Quat rest = camera.Rotation();
        // With the canvas off, the changed look of the pressed switch itself cannot pass for a
        // changed scene.
        canvas->SetEnabled(false);
        game->Step(0);
        // Motion blur needs two differing views in a row, so one frame is drawn 2 degrees aside
        // and thrown away, and the frame returned is drawn back at rest.
        camera.Rotate({0, 2, 0});
        Renderer::Current()->Capture(320, 180);
        game->Step(0);
        // Restoring the saved rotation keeps repeated calls from adding up to a drift, which would
        // spoil the byte-for-byte comparison.
        camera.SetRotation(rest);
        Pixels picture = Renderer::Current()->Capture(320, 180);
        canvas->SetEnabled(true);
        return picture;
    }
};

TEST_F(SettingsTest, EachGraphicsSwitchChangesThePicture) {
    DrawOffscreen(800, 480);
    OpenSettings();
    const Pixels before = Scenery();
    for (const char* label : pictureSwitches) {
        EventSystem::FindControl(label)->Submit(); // no time passes, so nothing else moves
        EXPECT_TRUE(Scenery().rgba != before.rgba) << label;
        // The second press puts the switch back, so the next one is again compared with the same
        // starting picture.
        EventSystem::FindControl(label)->Submit();
        EXPECT_TRUE(Scenery().rgba == before.rgba) << label;
    }
}

TEST_F(SettingsTest, ShotsLeaveMarksOnlyWithDecalsOn) {
    PlayBixel();
    AimAt({0, 0, 20});
    // The match starts with decals off. The way through the menu at the end of a pass flips the
    // switch for the next one, and off comes first so that no mark from an earlier shot can be
    // lying about.
    for (const bool on : {false, true}) {
        Press(MouseButton::Left);
        RunFor(1);
        EXPECT_EQ(!World::FindAll<DecalHelper>().empty(), on);
        Press(Key::Escape);
        Open({"Settings", "Decals", "Back", "Resume"});
    }
}

TEST_F(SettingsTest, StoredSwitchesHoldFromTheStartOnEveryMap) {
    OpenSettings();
    EXPECT_FALSE(Renderer::shadows) << "there is no graphics card";
    // A click flips a switch, so this turns them all on only because they start off.
    for (const char* label : pictureSwitches) Click(label);
    Open({"Vertical sync", "Decals", "Back"});
    // Spoils the live value: if it is true after the next launch, the launch has set it from
    // storage.
    Renderer::shadows = false;

    LaunchToTitle();
    EXPECT_TRUE(Renderer::shadows && Screen::VSync());
    EXPECT_EQ(Manager().USEDECALS, "On");
    for (const auto& map : Manager().object.GetAllInChildren<Map>()) {
        const EffectsProfile& on = *map->effects;
        EXPECT_TRUE(on.antiAliasing && on.bloom && on.motionBlur && on.ambientOcclusion) << map->name;
    }
}

TEST_F(SettingsTest, ADisplayChangeWaitsForApplyAlsoInAPausedMatch) {
    PlayBixel();
    Press(Key::Escape);
    // The raised size is left without Apply, so the page must show the current size when it opens
    // again.
    Open({"Settings", "Raise Size", "Back", "Settings"});
    EXPECT_TRUE(Shows("1280x720")) << "closing drops the choice";
    // With 5 sizes this makes 6 clicks: five come back round to 1280x720 and the sixth goes one
    // below it.
    for (std::size_t i = 0; i <= Screen::Resolutions().size(); ++i) Click("Lower Size"); // once round, and one more
    Open({"Full screen"});
    // Both choices are still pending here, so the real width has not moved.
    EXPECT_EQ(Screen::Width(), 1280);
    Open({"Apply"});
    EXPECT_LT(Screen::Width(), 1280);
    EXPECT_TRUE(Screen::FullScreen());
    EXPECT_FALSE(EventSystem::FindControl("Apply")->IsInteractable());

    // Neither the settings pages nor Apply may set a paused match going; that is left to Resume.
    EXPECT_EQ(Time::scale, 0);
    Open({"Back", "Resume"});
    EXPECT_EQ(Time::scale, 1);
    EXPECT_TRUE(Menu().IsShown(MenuManager::INGAME) && !Menu().IsShown(MenuManager::PAUSE));
}

TEST_F(SettingsTest, EachSliderSetsItsOwnVolumeForGood) {
    OpenSettings();
    // The three shares lie far apart, so a slider that set another's volume would miss by more
    // than the tolerance.
    const std::pair<const char*, float> shares[] = {{"Effects", 0.2f}, {"Menu music", 0.9f}, {"Game music", 0.6f}};
    for (const auto& [slider, share] : shares) Slide(slider, share);
    EXPECT_NEAR(AudioListener::volume, 0.2f, 0.05f);
    EXPECT_NEAR(MusicManager::instance->music->volume, 0.9f, 0.05f);
    // Overwritten so that the 0.2 found below has to be restored by the new launch.
    AudioListener::volume = 1;
    LaunchWithArena();
    PlayBixel();
    EXPECT_NEAR(AudioListener::volume, 0.2f, 0.05f);
    // The same music source carries the menu share on the title and the game share in a match.
    EXPECT_NEAR(MusicManager::instance->music->volume, 0.6f, 0.05f);
}

TEST_F(SettingsTest, EachSliderChangesWhatIsHeardOfItsOwnSoundOnly) {
    // Has to be set before the launch, as the recordings below are taken from the mixer's output.
    options.engine.sound = SoundOutput::Loopback;
    // Of the tune and the menu's noises, with only that slider up.
    const auto loudnessWith = [this](std::string_view raised) {
        for (const char* slider : {"Effects", "Menu music", "Game music"})
            Slide(slider, slider == raised ? 0.9f : 0.001f);
        Mixer::instance->Record(0.3f); // what was already on its way
        // Moving the Effects slider again sets off a menu noise inside the recorded second. The
        // shares differ a little from those above so that the value does change.
        Slide("Effects", raised == "Effects" ? 0.8f : 0.002f);
        float peak = 0;
        for (const float sample : Mixer::instance->Record(1)) peak = std::max(peak, std::abs(sample));
        return peak;
    };
    const auto expectHeard = [&](const char* tune, const char* otherTune) {
        // The tune that is not playing here gives the measure of silence. The floor of 0.001 keeps
        // the comparison meaningful when nothing at all is heard: the playing tune must then still
        // peak above 0.01.
        const float silence = std::max(loudnessWith(otherTune), 0.001f);
        EXPECT_LT(silence, 0.01f) << otherTune;
        EXPECT_GT(loudnessWith(tune), silence * 10) << tune;
        EXPECT_GT(loudnessWith("Effects"), silence * 10) << "beside " << tune;
    };
    OpenSettings();
    expectHeard("Menu music", "Game music");

    LaunchWithArena();
    PlayBixel();
    Press(Key::Escape);
    Open({"Settings"});
    expectHeard("Game music", "Menu music");
}

TEST_F(SettingsTest, ADamagedFileIsSaidOnceOnTheTitleWhenItIsInSight) {
    const TemporaryUserFolder folder;
    // The text breaks off inside a key, so it cannot be parsed as JSON.
    folder.Write("preferences.json", R"({"NickName": "Holly", "Stars)");
    Preferences::Load();
    LaunchToTitle();
    const auto said = [] { return Shows("Your saved settings were damaged, so the defaults are used."); };
    ASSERT_TRUE(RunUntil(said, 5));
    EXPECT_FALSE(Scenes::IsLoading() || Menu().IsShown(MenuManager::LOADSCREEN)) << "lost behind a load";
    EXPECT_TRUE(Menu().IsShown(MenuManager::TITLE));
    RunFor(2);
    EXPECT_TRUE(said()) << "long enough to be read";

    // The notice must stay away for the whole five seconds, as long as the first launch was given
    // to show it.
    LaunchToTitle();
    EXPECT_FALSE(RunUntil(said, 5)) << "told once";
}

TEST_F(SettingsTest, AReboundKeyWorksAfterARestart) {
    OpenSettings();
    Open({"Keyboard and Mouse", "Jump"});
    Press(Key::Escape); // protected
    EXPECT_EQ(Reading("Jump"), "Space");
    Click("Jump");
    // With no key pressed for just over five seconds, the wait for a new binding lapses and the
    // old one stays.
    RunFor(5.1f);
    EXPECT_EQ(Reading("Jump"), "Space");
    Click("Jump");
    // E belongs to Pick up until now. A key serves one of these two actions at a time, so Pick up
    // is left with none.
    Press(Key::E);
    EXPECT_EQ(Reading("Jump"), "E");
    EXPECT_EQ(Reading("Pick up"), "NONE!");
    Click("Back");

    LaunchWithArena();
    const Bixel& bixel = PlayBixel();
    RunFor(0.5f);
    // Space goes first, while the Bixel still stands on the ground: it must no longer lift it, and
    // then E must.
    for (const Key key : {Key::Space, Key::E}) {
        Press(key);
        RunFor(0.2f);
        EXPECT_EQ(bixel.object.Position().y > 4, key == Key::E);
    }
    Press(Key::Escape);
    Open({"Settings", "Keyboard and Mouse", "Restore Defaults"});
    EXPECT_EQ(Reading("Pick up"), "E");
}

TEST_F(SettingsTest, SensitivitiesStopAtTheirEndsAndInversionsReachTheControls) {
    OpenSettings();
    Open({"Gamepad"});
    EXPECT_TRUE(Shows("No gamepad"));
    Send(GamepadPlugEvent{true});
    EXPECT_FALSE(Shows("No gamepad"));
    Open({"Jump"});
    // B is taken as the new binding here and must not also act as a way back.
    Press(GamepadButton::B);
    EXPECT_EQ(Reading("Jump"), "B") << "and the page stays open";
    Press(Key::Escape);

    const Controls& input = *InputManager::instance->myInput;
    // Page, lowest and highest number shown.
    const std::array<const char*, 3> ranges[] = {
        {"Keyboard and Mouse", "1", "10"}, {"Gamepad", "1", "30"}, {"Phone Controls", "1", "21"}};
    for (const auto& [page, least, most] : ranges) {
        Open({page});
        EXPECT_EQ(Exhaust("Lower Sensitivity"), least) << page;
        EXPECT_EQ(Exhaust("Raise Sensitivity"), most) << page;
        Click("Invert up and down");
        EXPECT_TRUE(EventSystem::FindControl("Invert up and down").As<Toggle>()->IsOn()) << page;
        Press(Key::Escape);
    }
    // The page shows 30 at the top of the gamepad's range, but the controls hold half of that.
    EXPECT_EQ(input.controllerLookSensitivity, 15);
    // An inversion is held as -1 and the plain direction as 1, so the sum is -2 when both are
    // inverted and 2 when neither is.
    EXPECT_EQ(input.controllerInvert + input.touchInvert, -2);
    for (const auto& range : ranges) {
        Open({range[0], "Restore Defaults"});
        EXPECT_TRUE(EventSystem::VisibleTexts().Contains("3")) << range[0];
        EXPECT_FALSE(EventSystem::FindControl("Invert up and down").As<Toggle>()->IsOn()) << range[0];
        Press(Key::Escape);
    }
    EXPECT_EQ(input.controllerInvert + input.touchInvert, 2);
}

TEST_F(SettingsTest, ThePhoneInversionIsKeptOnlyWhileTouchHasAVerticalLook) {
    OpenSettings();
    const Controls& input = *InputManager::instance->myInput;
    // Another action takes the look's motion, which leaves the look without a touch binding.
    InputActions::Rebind({actions::lookHorizontal, TouchControl{TouchControl::Kind::Motion, touch::lookVertical}});
    Open({"Phone Controls"});
    Click("Invert up and down");
    // With no touch binding for the vertical look, the press is neither stored nor passed on to
    // the controls.
    EXPECT_EQ(Preferences::GetInt(Controls::touchInvertKey), 0);
    EXPECT_EQ(input.touchInvert, 1);
    // Restoring the defaults also gives the look its touch binding back, so the same press now
    // counts.
    Click("Restore Defaults");
    Click("Invert up and down");
    EXPECT_EQ(Preferences::GetInt(Controls::touchInvertKey), 1);
    EXPECT_EQ(input.touchInvert, -1);
}

} // namespace
} // namespace tolvenar
