/*
 * Puts the review question in front of the player once, at a quiet moment. Enabling the panel
 * checks two stored values and may start a routine that waits for a stretch without input, shows
 * the prompt and records that it was shown.
 */
#include "game/screens/services/RequestReview.h"

#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"

namespace tolvenar {
namespace {

constexpr const char* askedKey = "RequestedReview";

bool PlayerIsBusy() {
    bool mouse = Input::MouseDelta() != Vec2{} || Input::ScrollNotches() != 0;
    // A release counts as well, so the frame in which a button comes up still restarts the wait.
    for (int button = 0; button < static_cast<int>(MouseButton::Count); ++button)
        mouse =
            mouse || Input::Held(static_cast<MouseButton>(button)) || Input::Released(static_cast<MouseButton>(button));
    bool gamepad = false;
    for (int axis = 0; axis < static_cast<int>(GamepadAxis::Count); ++axis)
        gamepad = gamepad || std::abs(Input::Axis(static_cast<GamepadAxis>(axis))) > 0.3f;
    for (int button = 0; button < static_cast<int>(GamepadButton::Count); ++button)
        gamepad = gamepad || Input::Held(static_cast<GamepadButton>(button));
    return mouse || gamepad || !Input::Typing().empty() || !Input::Touches().empty();
}

} // namespace

void RequestReview::OnEnable() {
    if (Preferences::GetInt("GamesPlayed") > 0 && Preferences::GetInt(askedKey) == 0) Start(AskOnceStill());
    Preferences::Save();
}

Routine RequestReview::AskOnceStill() {
    // Leaving the page first puts the question off until a page that asks shows again.
    for (float still = 0; still < stillTime;) {
        co_await UnscaledSeconds(0);
        // Any input starts the count again: after 0.6 quiet seconds, one mouse movement costs a
        // further full stillTime.
        still = PlayerIsBusy() ? 0 : still + Time::UnscaledDelta();
    }
    ShowReviewPrompt();
    Preferences::SetInt(askedKey, 1);
    Preferences::Save();
}

void RequestReview::SetClickedYes() {
    Preferences::SetInt("DidLeaveReview", 1);
    Preferences::Save();
}

} // namespace tolvenar
