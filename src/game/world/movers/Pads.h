#pragma once

#include "engine/scene/Component.h"

// Trigger volumes that move Bixels. Only a Bixel's owner moves it; its state stream tells the others.

namespace tolvenar {

class AudioSource;

/// Throws a Bixel straight up and doubles its speed. An animator on its object gets the trigger "Bounce".
class Trampoline : public Component {
public:
    float time = 1; // seconds of double speed
    float speed = 100;
    Ref<AudioSource> sound;

    void OnTriggerEnter(Collider& other) override;
};

/// Rising air.
class AirVent : public Component {
public:
    static constexpr float riseSpeed = 25;

    void OnTriggerStay(Collider& other) override;
};

/// Shoves a Bixel along the slide's right axis.
class Slide : public Component {
public:
    static constexpr float impulse = 50;
    static constexpr float lockTime = 0.35f; // seconds without steering

    Ref<AudioSource> sound; // optional

    void OnTriggerEnter(Collider& other) override;
};

/// Fetches bots out of a place that they cannot leave by themselves.
class TeleportBixelBots : public Component {
public:
    List<Ref<SceneObject>> possibleSpots;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace tolvenar
