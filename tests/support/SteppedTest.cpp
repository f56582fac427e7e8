/*
 * Turns simulated seconds into whole frames and a player's actions into input events. Each `Send`
 * posts one event and then runs `StepOnce`, which the derived fixture supplies, so an action made
 * of several events spreads over as many frames.
 */
#include "support/SteppedTest.h"

#include "engine/platform/Preferences.h"
#include "engine/platform/UserFiles.h"

namespace tolvenar {
namespace {

// The plug event gets no step of its own; it goes in just ahead of the button or axis event,
// before the same `StepOnce`.
void EnsureGamepad() {
    if (!Input::GamepadConnected()) Input::Post(GamepadPlugEvent{true});
}

} // namespace

SteppedTest::SteppedTest() {
    UserFiles::UseFolder({});
    Preferences::Load();
}

// The counts must match exactly, so an expected error that never comes fails the test too.
void SteppedTest::TearDown() { EXPECT_EQ(Log::ErrorCount() - errorsBefore, expectedErrors) << "errors logged"; }

void SteppedTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) StepOnce();
}

// Rounded, since a quotient that falls just short of a whole number would otherwise lose a frame.
void SteppedTest::RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / frameLength))); }

testing::AssertionResult SteppedTest::RunUntil(const std::function<bool()>& done, float limit) {
    // `done` is also asked after the last step: a limit of 10 at 60 frames a second allows 600
    // steps and 601 checks.
    for (auto framesLeft = std::lround(limit / frameLength); !done(); --framesLeft) {
        if (framesLeft <= 0) return testing::AssertionFailure() << "not within " << limit << " simulated seconds";
        StepOnce();
    }
    return testing::AssertionSuccess();
}

void SteppedTest::Send(InputEvent event) {
    Input::Post(std::move(event));
    StepOnce();
}

void SteppedTest::Hold(GamepadButton button, bool down) {
    EnsureGamepad();
    Send(GamepadButtonEvent{button, down});
}

void SteppedTest::Tilt(GamepadAxis axis, float value) {
    EnsureGamepad();
    Send(GamepadAxisEvent{axis, value});
}

void SteppedTest::MoveMouseTo(Vec2 position) { Send(MouseMoveEvent{position, position - Input::MousePosition()}); }

void SteppedTest::ClickAt(Vec2 position) {
    MoveMouseTo(position);
    Press(MouseButton::Left);
}

void SteppedTest::TapAt(Vec2 position) {
    TouchDown(position);
    TouchUp(position);
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                       << testing::PrintToString(expected);
}

} // namespace tolvenar
