#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

#include <gtest/gtest.h>

namespace tolvenar {

/// A stepped clock and a player's hands. An error in the log that the test did not expect fails it.
/// Positions are pixels from the bottom left corner of the screen. Settings live only in memory.
class SteppedTest : public testing::Test {
protected:
    static constexpr float frameTime = 1 / 60.f;

    /// Starts from nothing stored, as a new player does, also after other tests in the same process.
    SteppedTest();

    void TearDown() override;
    virtual void StepOnce() = 0;

    void RunFrames(int frames);
    void RunFor(float seconds);
    /// Steps until `done` holds, for at most `limit` simulated seconds: `ASSERT_TRUE(RunUntil(...))`.
    [[nodiscard]] testing::AssertionResult RunUntil(const std::function<bool()>& done, float limit = 10);

    // Each of these runs the frames in which the game takes its input.

    void Send(InputEvent event);
    void Hold(Key key, bool down = true) { Send(KeyEvent{key, down}); }
    void Hold(MouseButton button, bool down = true) { Send(MouseButtonEvent{button, down}); }
    void Hold(GamepadButton button, bool down = true);
    void Release(auto button) { Hold(button, false); }
    /// Down for one frame, then up.
    void Press(auto button) {
        Hold(button);
        Release(button);
    }
    void Type(std::string text) { Send(TextEvent{std::move(text)}); }

    void MoveMouseTo(Vec2 position);
    /// As a locked mouse does: the pointer stays where it is.
    void MoveMouseBy(Vec2 travel) { Send(MouseMoveEvent{Input::MousePosition(), travel}); }
    void ClickAt(Vec2 position);

    /// Like a gamepad's buttons, plugs one in first when there is none.
    void Tilt(GamepadAxis axis, float value);

    void TouchDown(Vec2 position, int finger = 0) { Send(TouchEvent{finger, TouchPhase::Began, position}); }
    void TouchMove(Vec2 position, int finger = 0) { Send(TouchEvent{finger, TouchPhase::Moved, position}); }
    void TouchUp(Vec2 position, int finger = 0) { Send(TouchEvent{finger, TouchPhase::Ended, position}); }
    void TapAt(Vec2 position);

    /// How much time each frame takes: a slow machine's frames are longer.
    float frameLength = frameTime;
    int errorsBefore = Log::ErrorCount();
    int expectedErrors = 0;
};

inline void PrintTo(const Vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }

/// For `EXPECT_TRUE(IsNear(a, b))`.
testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);

} // namespace tolvenar
