/*
 * Checks how raw input becomes named actions: events are posted or simulated, frames are run, and
 * the button state or axis value is read back. The actions and bindings are shared static state,
 * so the fixture defines the same set again before each test. Some tests then change bindings,
 * through a capture or a direct rebind, and check that nothing but the intended element moved.
 * Posted events take effect as frames run, so the order of posting, running and reading matters.
 */
#include "engine/input/InputActions.h"
#include "engine/input/InputMapper.h"
#include "engine/input/VirtualInput.h"
#include "support/EngineTest.h"
#include "support/TemporaryUserFolder.h"

namespace tolvenar {
namespace {

using enum AxisRange;

class InputTest : public EngineTest {
protected:
    InputTest() { DefineActions(); }

    // Static and repeatable, because the store test calls it again to wipe remaps from memory
    // before it loads them from the file.
    static void DefineActions() {
        using Kind = TouchControl::Kind;
        InputActions::Define(
            {.buttons = {"Jump", "Fire", "Pause"},
             .axes = {"Move", "Look"},
             .defaults = {.bindings = {{"Jump", Key::Space},
                                       {"Jump", GamepadButton::A},
                                       {"Jump", TouchControl{Kind::Button, "Hop"}},
                                       {"Fire", MouseButton::Left},
                                       {"Fire", GamepadAxis::RightTrigger},
                                       {.action = "Pause", .element = Key::Escape, .isProtected = true},
                                       {"Move", Key::W, Positive},
                                       {"Move", Key::S, Negative},
                                       {"Move", GamepadAxis::LeftY, Full},
                                       {"Look", MouseAxis::Y, Full},
                                       {"Look", TouchControl{Kind::Motion, "Drag"}, Full}}}});
    }

    // An unbound action gives "none", so a missing binding shows up as a readable mismatch instead
    // of a read through an empty result.
    static std::string NameOf(Device device, const char* action, AxisRange range = Full) {
        const auto binding = InputActions::Find(device, action, range);
        return binding ? binding->ElementName() : "none";
    }

    /// Whether the action is pressed (P), held (H), released (R) or idle (-) in each of the next frames.
    std::string Trace(const char* action, int frames) {
        std::string trace;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            const ButtonState state = InputActions::Button(action);
            // The first flag that is set wins, so a frame on which the button goes down counts as
            // P even if held is set too.
            trace += state.pressed ? 'P' : state.held ? 'H' : state.released ? 'R' : '-';
        }
        return trace;
    }

    InputMapper mapper;
};

TEST_F(InputTest, TapsShorterThanAFrameAreNotLost) {
    // All four events arrive before a frame runs. Each change must get a frame of its own, so
    // down, up, down, up reads P, R, P, R and the fifth frame is idle.
    for (const bool down : {true, false, true, false}) Input::Post(KeyEvent{Key::Space, down});
    EXPECT_EQ(Trace("Jump", 5), "PRPR-");

    VirtualInput::SetButton("Hop", true);
    VirtualInput::SetButton("Hop", false);
    EXPECT_EQ(Trace("Jump", 3), "PR-");

    Input::Post(TouchEvent{3, TouchPhase::Began, {10, 10}});
    TouchUp({14, 10}, 3);
    // The finger is already up here, yet the touch first reports Began, then Ended a frame later,
    // and only then leaves the list.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    RunFrames(1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    RunFrames(1);
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, UnpluggingAGamepadLetsGoOfEverything) {
    Tilt(GamepadAxis::LeftY, 1);
    Tilt(GamepadAxis::RightTrigger, 1);
    // H rather than P: the press frame has already gone by within the Tilt calls.
    EXPECT_EQ(Trace("Fire", 1), "H");
    Input::Post(GamepadPlugEvent{false});
    // Unplugging counts as an ordinary release, with one R frame, so code that waits for a release
    // is not left hanging.
    EXPECT_EQ(Trace("Fire", 2), "R-");
    EXPECT_EQ(InputActions::Axis("Move"), 0);
    EXPECT_FALSE(Input::GamepadConnected());
}

TEST_F(InputTest, AxesFollowTheDeviceInUse) {
    Hold(Key::S);
    Tilt(GamepadAxis::LeftY, 0.1f);
    MoveMouseBy({0, 4});
    EXPECT_EQ(InputActions::Axis("Move"), -1) << "a drifting stick adds nothing";
    Tilt(GamepadAxis::LeftY, 0.5f);
    EXPECT_EQ(Input::LastActiveDevice(), Device::Gamepad);
    // S is still held, but the stick is now the device in use and replaces the keyboard instead of
    // adding to it: 0.5, not -1 + 0.5 = -0.5.
    EXPECT_EQ(InputActions::Axis("Move"), 0.5f);
}

TEST_F(InputTest, SensitivityAndInversionScaleOneFrameOfLook) {
    MoveMouseBy({0, 10});
    const float plain = InputActions::Axis("Look");
    EXPECT_GT(plain, 0);
    InputActions::SetMouseSensitivity(0.5f);
    InputActions::SetInverted(Device::Mouse, "Look", true);
    MoveMouseBy({0, 10});
    // The same 10 units of movement, halved and turned round. Comparing with the first reading
    // keeps the mouse's base scale out of the test.
    EXPECT_EQ(InputActions::Axis("Look"), -plain / 2);

    InputActions::SetTouchSensitivity(2);
    VirtualInput::AddMotion("Drag", 0.25f);
    TouchDown({5, 5});
    // 0.25 * 2 = 0.5, still positive because the inversion was set for the mouse alone.
    EXPECT_EQ(InputActions::Axis("Look"), 0.5f);
    RunFrames(1);
    // Motion belongs to a single frame and must not linger as a held stick would.
    EXPECT_EQ(InputActions::Axis("Look"), 0);
}

TEST_F(InputTest, ACaptureTakesTheKeyFromAnotherActionAndSwallowsThePress) {
    InputMapper mouse;
    mapper.Start(Device::Keyboard, "Jump", Full);
    mouse.Start(Device::Mouse, "Jump", Full);
    MoveMouseBy({30, 30});
    Input::Post(KeyEvent{Key::W, true});
    // The W press that completes the capture is bound to Jump from now on, but must not itself
    // fire Jump.
    EXPECT_EQ(Trace("Jump", 2), "--");
    EXPECT_FALSE(mouse.Listening());
    EXPECT_EQ(NameOf(Device::Keyboard, "Jump"), "W");
    // No conflict handler is set, so W simply moves over from Move. Only that half of the axis is
    // lost, and S stays.
    EXPECT_EQ(NameOf(Device::Keyboard, "Move", Positive), "none");
    EXPECT_EQ(NameOf(Device::Keyboard, "Move", Negative), "S");

    // W is still down from the capture and has to come up before it can count as a fresh press.
    Release(Key::W);
    Hold(Key::Space);
    EXPECT_EQ(Trace("Jump", 1), "-");
    Input::Post(KeyEvent{Key::W, true});
    EXPECT_EQ(Trace("Jump", 2), "PH");
}

TEST_F(InputTest, ACaptureEndsWithoutChangeOnAProtectedKeyACancelOrATimeout) {
    int gaveUp = 0;
    mapper.onGaveUp = [&] { ++gaveUp; };
    mapper.Start(Device::Keyboard, "Jump", Full);
    // Escape belongs to the protected Pause action, so it ends the capture, and Pause does not see
    // the press either.
    Input::Post(KeyEvent{Key::Escape, true});
    EXPECT_EQ(Trace("Pause", 2), "--");

    mapper.onConflictFound = [](const InputMapper::Conflict&) { return InputMapper::Answer::Cancel; };
    mapper.Start(Device::Keyboard, "Jump", Full);
    // S is bound to Move, which raises a conflict that the handler above answers with Cancel.
    Press(Key::S);

    // With game time stopped, the timeout has to run on real time. Control is held before the
    // capture starts, so C arrives as a modified key and is refused, while the capture goes on
    // listening.
    Time::scale = 0;
    mapper.refuseModifiedKeys = true;
    Hold(Key::LeftControl);
    mapper.Start(Device::Keyboard, "Jump", Full);
    Press(Key::C);
    RunFor(4.8f);
    EXPECT_TRUE(mapper.Listening());
    // Still listening after 4.8 seconds and done after 0.3 more, which brackets the time limit.
    RunFor(0.3f);

    EXPECT_EQ(gaveUp, 3);
    EXPECT_EQ(NameOf(Device::Keyboard, "Jump"), "Space");
    EXPECT_EQ(NameOf(Device::Keyboard, "Pause"), "Escape");
    EXPECT_EQ(NameOf(Device::Keyboard, "Move", Negative), "S");
}

TEST_F(InputTest, CapturingHalfAStickLeavesTheOtherHalfBound) {
    Tilt(GamepadAxis::RightTrigger, 1);
    mapper.Start(Device::Gamepad, "Jump", Full);
    RunFrames(2);
    EXPECT_TRUE(mapper.Listening()) << "a trigger held from before does not count";
    Tilt(GamepadAxis::LeftY, -1);
    EXPECT_EQ(NameOf(Device::Gamepad, "Jump"), "Left Stick Down");
    // The lower half now belongs to Jump, so a full tilt down no longer moves. The former Full
    // binding of Move keeps its upper half, as the 0.75 below shows.
    EXPECT_EQ(InputActions::Axis("Move"), 0);
    Tilt(GamepadAxis::LeftY, 0.75f);
    EXPECT_EQ(InputActions::Axis("Move"), 0.75f);
}

TEST_F(InputTest, TheStoreKeepsRemapsAndSetsADamagedFileAside) {
    const TemporaryUserFolder folder;
    InputActions::Rebind({"Jump", Key::J});
    InputActions::Rebind({"Jump", GamepadButton::Y});
    // Restoring one device must leave the others alone: the gamepad goes back from Y to A while
    // the keyboard keeps J.
    InputActions::RestoreDefaultMap(Device::Gamepad);
    InputActions::SetInverted(Device::Mouse, "Look", true);
    InputActions::SetMouseSensitivity(0.7f);
    // A copy, taken before the bindings are reset, so the comparison after Load is not with the
    // live list itself.
    const std::vector saved(InputActions::Bindings().begin(), InputActions::Bindings().end());
    InputActions::Save();

    DefineActions();
    InputActions::Load();
    EXPECT_TRUE(std::ranges::equal(InputActions::Bindings(), saved));
    EXPECT_EQ(NameOf(Device::Keyboard, "Jump"), "J");
    EXPECT_EQ(NameOf(Device::Gamepad, "Jump"), "A");
    EXPECT_EQ(InputActions::MouseSensitivity(), 0.7f);

    std::string text = folder.Read("controls.json");
    // The offset 8 is the length of the searched text, so the digits land in front of the value: a
    // code of 44 would become 99944.
    text.insert(text.find("\"code\": ") + 8, "999");
    folder.Write("controls.json", text);
    DefineActions();
    InputActions::Load();
    EXPECT_EQ(NameOf(Device::Keyboard, "Jump"), "Space");
    // The defaults are in force again, and the damaged text is kept word for word under another
    // name.
    EXPECT_EQ(folder.Read("controls.json.damaged"), text);
}

} // namespace
} // namespace tolvenar
