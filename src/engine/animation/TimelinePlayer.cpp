/*
 * Plays a clip by hand: `Play` builds a disabled animator when there is none, and each `Evaluate`
 * scrubs it, sets which objects are active and runs the cues that have come due.
 */
#include "engine/animation/TimelinePlayer.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>

namespace tolvenar {

TimelinePlayer& TimelinePlayer::Show(SceneObject& shown, float from, float to) {
    shown.SetActive(false);
    appearances.push_back({shown, from, to});
    return *this;
}

TimelinePlayer& TimelinePlayer::At(float seconds, std::function<void()> cue) {
    cues.push_back({seconds, std::move(cue)});
    return *this;
}

void TimelinePlayer::Play() {
    if (!animator) {
        AnimatorController controller;
        controller.Rest(motion);
        animator = object.Add<Animator>(std::make_shared<AnimatorGraph>(controller));
        animator->SetEnabled(false);
    }
    for (Cue& cue : cues) cue.done = false;
    // Has to be set before `Evaluate`, which otherwise returns at once. Evaluating 0 also runs the
    // cues due at the start.
    playing = true;
    Evaluate(0);
}

void TimelinePlayer::Evaluate(float seconds) {
    if (!playing) return;
    animator->Scrub(seconds);
    ShowAt(std::min(seconds, Duration()));
    // A cue is marked done before its action runs, so an action that calls `Evaluate` does not set
    // itself off again.
    for (Cue& cue : cues)
        if (seconds >= cue.seconds && !std::exchange(cue.done, true)) cue.action();
}

void TimelinePlayer::Stop() {
    playing = false;
    ShowAt(0);
}

void TimelinePlayer::ShowAt(float seconds) {
    for (const Appearance& appearance : appearances) {
        // Looks at every span of the same object, so that one already over does not hide what
        // another shows. A span reaching the end still covers the last moment.
        const auto covers = [&](const Appearance& span) {
            return span.shown == appearance.shown && seconds >= span.from &&
                   (seconds < span.to || span.to >= Duration());
        };
        if (appearance.shown) appearance.shown->SetActive(playing && std::ranges::any_of(appearances, covers));
    }
}

} // namespace tolvenar
