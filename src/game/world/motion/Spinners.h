#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Spins about its own up axis.
class RotateY : public Component {
public:
    float amount = 720; // degrees a second

    void OnFrame() override { object.Rotate(Vec3::up * (amount * Time::Delta())); }
};

/// The same at a gentler pace.
class RotateLocalY : public Component {
public:
    float amountPerSec = 360;

    void OnFrame() override { object.Rotate(Vec3::up * (amountPerSec * Time::Delta())); }
};

/// The slow, fixed turn of a thing on display.
class Rotato : public Component {
public:
    static constexpr Vec3 amount{0, 45, 0}; // degrees a second, backwards

    void OnFrame() override { object.Rotate(-amount * Time::Delta()); }
};

/// Tumbles about a random axis.
class RandomRotation : public Component {
public:
    float rotatoPotatoSpeed = 69; // degrees a frame, at most

    void OnStart() override { derection = Random::InsideUnitSphere(); }
    void OnFrame() override { object.Rotate(derection * rotatoPotatoSpeed); }

private:
    Vec3 derection;
};

/// Turns in visible steps, like a ratchet; its speed drifts back to what it started with.
class RotateAround1 : public Component {
public:
    Vec3 dir;
    float speed = 5;
    /// Holds the speed against the drift.
    bool reloading = false;
    float stepTime = 0.15f; // seconds

    /// Eases `speed` to `input` in 1 / `lerpSpeed` seconds, in place of any change under way.
    void ChangeSpeed(float input, float lerpSpeed);

    void OnStart() override;

private:
    Routine Turn();

    float startSpeed = 0;
    RoutineHandle co;
};

} // namespace tolvenar
