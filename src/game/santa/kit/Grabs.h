#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Bixel;
class Santa;
class Stelf;

// The volumes by which a Santa takes hold of things without a lock-on. They act on the owner's machine.

/// On the object of a Santa's `grabCol`: eats, drinks or picks up the first thing that the open hand touches.
class BixelGrab : public Component {
public:
    Ref<Santa> mySanta;

    void OnTriggerEnter(Collider& other) override;
};

/// The same for a moment, on an object of its own.
class SantaGrab : public Component {
public:
    Ref<Santa> mySanta;
    float lifeTime = 0.5f; // seconds
    bool takesBixels = true;
    bool mine = false;

    void OnCreate() override { object.DestroyAfter(lifeTime); }
    void OnTriggerEnter(Collider& other) override;
};

/// Beside a Santa's animator: closes `grabCol` when the grab's animation ends empty-handed.
class GrabMiss : public Component {
public:
    void OnCreate() override;
};

/// The tip of Stelf's grapple.
class Hook : public Component {
public:
    Ref<Stelf> stelf;
    Ref<Collider> trigger;
    Ref<Bixel> bixelHit;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace tolvenar
