#pragma once

#include "engine/animation/AnimatorController.h"

/// How every Bixel moves. The bones are "Hips" (all of it), "Torso", "RightHand", "LeftHand", "RightFoot" and
/// "LeftFoot", and on the torso "Eyes", "Brows" and "Mouth". Guns that both hands hold hang on "GunMount".
namespace tolvenar::bixelMoves {

enum Layers {
    walking, // "Walking" and "isGrounded"; triggers "Jump" and "DoubleJump"
    blinking,
    acting,    // the whole body: "Panic", "Death", and "Dance", "Cheer", "Wave" and "Sulk" until "Rest"
    flinching, // "Hit"; added on top
    handling,  // free for a variant's holds and reloads
    attacking, // "AttackRight", "AttackLeft", "SwordSwingRight", "StarRight" and "StarLeft"
    dying,     // by its weight
    sitting,   // by its weight
};

void Shared(AnimatorController& moves);

// Pieces for a variant's own moves. Attacks use the right hand: `Mirrored` gives the left, `Lasting` another pace.

/// Lets go 0.2 seconds in.
Clip Throw();
Clip Swing();
Clip Punch();
/// Faces, to go `With` any clip.
Clip Scowling();
Clip Gasping();

} // namespace tolvenar::bixelMoves
