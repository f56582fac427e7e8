/*
 * Keeps one scale change running at a time, since each new one first stops the last.
 */
#include "game/screens/widgets/ScaleButton.h"

namespace tolvenar {

void ScaleButton::LerpUp() {
    constexpr float growth = 1.25f;
    Restart(startScale, startScale * growth);
}

// Starts from the present scale, so leaving a button halfway through its growth does not make it
// jump.
void ScaleButton::LerpDown() { Restart(object.LocalScale(), startScale); }

void ScaleButton::Restart(Vec3 from, Vec3 to) {
    blending.Stop();
    blending = Start(Blend(from, to));
}

Routine ScaleButton::Blend(Vec3 from, Vec3 to) {
    for (float t = 0; t < 1; co_await NextFrame()) {
        t += Time::UnscaledDelta() * lerpSpeed; // buttons also move while the game is paused
        object.SetLocalScale(Lerp(from, to, t));
    }
}

} // namespace tolvenar
