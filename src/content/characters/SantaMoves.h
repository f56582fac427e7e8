#pragma once

#include "engine/animation/AnimatorController.h"

/// How every Santa moves. The bones are "Belly", "Chest", "Head", "Jaw", "Eyes", "Brows", "RightLeg", "LeftLeg", "Arms"
/// (both together) and "RightForearm" and "LeftForearm", which are placed by the elbow: the sleeves follow.
namespace tolvenar::santaMoves {

enum Layers {
    walking, // "Walking" or "Speed", and "isGrounded"; trigger "Jump"; event "Step"
    blinking,
    holding,   // how the arms are carried; "HoldingObject"
    handling,  // "CanGrab"; free for a variant's shots, reloads and throws
    grabbing,  // "Grab", which ends in the state "GrabMiss" unless "GrabBixel" or "GrabObject" comes first; "Drink"
    acting,    // "SantaSuck", and "Cheer" until "Rest"
    dying,     // by its weight
    flinching, // "Hit"; added on top
};

void Shared(AnimatorController& moves);

// Pieces for a variant's own moves.

/// The right hand brings its catch to the mouth, which closes on it 1.25 seconds in.
Clip Eat();
Clip Suck();
/// Ho, ho, ho.
Clip Laugh();
/// A wide open mouth, to go `With` any clip.
Clip Gaping();

} // namespace tolvenar::santaMoves
