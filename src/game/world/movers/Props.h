#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

// The small behaviours of a map's props.

namespace tolvenar {

class Animator;
class AudioSource;
class Item;
class ParticleSystem;
class RigidBody;

/// Spins about its own up axis.
class Fan : public Component {
public:
    static constexpr float speed = 135; // degrees a second

    void OnFrame() override { object.Rotate(Vec3::up * (speed * Time::Delta())); }
};

/// Spins about its own right axis.
class HoopRotate : public Component {
public:
    float speed = 180; // degrees a second

    void OnFrame() override { object.Rotate(Vec3::right * (speed * Time::Delta())); }
};

/// Presses its object's body down with a steady force.
class ExtraGravity : public Component {
public:
    float gravity = 0;

    void OnStart() override;
};

/// Lays a circular track round the world's origin, wherever it stands itself.
class TrainTrackGenerator : public Component {
public:
    static constexpr int pieces = 30;
    static constexpr float radius = 20;

    Template track; // its rails run along z

    void OnStart() override;
};

/// Scatters items over spots, one to a spot, as a match begins. The owner of its object's view decides.
class MoveFindables : public Component {
public:
    List<Ref<SceneObject>> possibleMoveSpots;
    List<Ref<Item>> items;

    void OnStart() override;
};

/// Drives back and forth, with a bag on the way to `dropOffSpot`.
class MoveArmyBags : public Component {
public:
    Ref<SceneObject> pickUpSpot, dropOffSpot, cosmeticBag;
    Ref<RigidBody> rb;
    float speed = 5;
    bool pickingUp = true;

    void OnFrame() override { pickingUp ? MoveTowardsPickUp() : MoveTowardsDropOff(); }
    /// One frame of driving; the bag comes aboard at the pick-up spot and goes at the drop-off spot.
    void MoveTowardsPickUp();
    void MoveTowardsDropOff();

private:
    /// True once within reach of the spot.
    bool DriveTowards(const SceneObject& spot);
};

/// Pops up with a cheer whenever it is switched on.
class PlateBixel : public Component {
public:
    Ref<Animator> anim;
    std::string animTrigger;
    float timeToPop = 0, timeToYipee = 0; // seconds, one after the other
    Ref<ParticleSystem> sparkles;
    Ref<AudioSource> yipee;

    void OnEnable() override { Start(WaitThenPop()); }

private:
    Routine WaitThenPop();
};

/// Marks the grips of something that can be climbed. Climbing itself starts from the tag "Climbable".
class Climb : public Component {
public:
    Ref<SceneObject> leftHand, rightHand, bixelPos;
    float jumpForce = 25;
};

} // namespace tolvenar
