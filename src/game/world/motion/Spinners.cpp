/*
 * One endless routine turns the object and, unless reloading, draws the speed back to its starting
 * value.
 */
#include "game/world/motion/Spinners.h"

namespace tolvenar {

void RotateAround1::OnStart() {
    startSpeed = speed;
    Start(Turn());
}

Routine RotateAround1::Turn() {
    while (true) {
        object.Rotate(dir * (Time::Delta() * speed));
        if (!reloading) speed = Lerp(speed, startSpeed, Time::Delta());
        co_await Seconds(stepTime);
    }
}

void RotateAround1::ChangeSpeed(float input, float lerpSpeed) {
    co.Stop();
    // A lerpSpeed of 4 takes a quarter of a second; it must be above 0.
    co = Start(Over(1 / lerpSpeed, [this, input](float t) { speed = Lerp(speed, input, t); }));
}

} // namespace tolvenar
