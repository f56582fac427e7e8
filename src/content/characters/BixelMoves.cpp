/*
 * Defines a Bixel's poses and motions as clips and wires them into an animator. A clip is a chain
 * of calls on named bones; its key and event times are fractions of its length, and its repeat
 * counts are cycles per clip. Paired limbs are written for the right side, and BothSides gives the
 * left the mirror image, in some clips half a cycle later. Shared puts the clips on layers:
 * conditions choose how the Bixel walks, triggers start actions and attacks, and the last two
 * layers hold still poses that are blended in by weight.
 */
#include "content/characters/BixelMoves.h"

#include "content/art/Faces.h"

namespace tolvenar::bixelMoves {
namespace {

/// Drives both hands' and feet's position and angle, so that nothing shows through from a lower layer, and a hand
/// that code has pinned comes back once it is let go.
Clip WholeBody(float seconds) {
    Clip clip(seconds);
    // An empty Keep claims the bone without shifting it, so a clip can join this to moves of its
    // own.
    for (const char* bone : {"Torso", "RightHand", "LeftHand", "RightFoot", "LeftFoot"}) clip.Keep(bone, {});
    return clip.Hide("GunMount");
}

// Two breaths fit into the 2.4 seconds, 1.2 seconds each. The torso's pulse takes from its width
// while it adds to its height, which reads as soft flesh rather than growth.
Clip Idle() {
    return Clip(2.4f)
        .Bob("RightHand", {0.04f, 0.12f, 0}, 2, -0.18f)
        .Sway("RightHand", {7, 0, 5}, 2, -0.3f)
        .BothSides(0.04f)
        .Bob("Torso", {0, 0.07f, 0}, 2)
        .Pulse("Torso", {-0.018f, 0.028f, 0}, 2, 0.1f)
        .Sway("Torso", {0, 4, 2.5f})
        .Bob("Brows", {0, 0.03f, 0}, 2, -0.1f);
}

// Hand and foot of one side swing against each other, 1 for the foot against -1 for the hand, and
// BothSides(0.5f) puts the left limbs half a cycle behind. The Step events fall where a foot's
// height reaches 0: the right one at 0.14 and the left at 0.14 + 0.5 = 0.64, which is 0.056 and
// 0.256 seconds into the clip. Move the events whenever that key moves.
Clip Run() {
    return Clip(0.4f)
        .Bob("RightFoot", {0, 0, 1}, 1, 0.25f)
        .Move("RightFoot",
              {{0, 0, 0.3f, 0}, {0.14f, 0, 0, 0}, {0.32f, 0, 0.02f, 0}, {0.6f, 0, 0.95f, 0}, {0.85f, 0, 0.6f, 0}})
        .Turn("RightFoot", {{0, -40, 0, 0}, {0.18f, 0, 0, 0}, {0.52f, 75, 0, 0}, {0.78f, 10, 0, 0}})
        .Keep("RightHand", {-0.05f, 0.2f, 0})
        .Bob("RightHand", {0.12f, -0.3f, -1}, 1, 0.25f)
        .Sway("RightHand", {45, 10, 0}, 1, 0.2f)
        .BothSides(0.5f)
        .Keep("Torso", {0, 0.15f, 0.15f}, {11, 0, 0})
        .Bob("Torso", {0, 0.18f, 0}, 2, 0.3f)
        .Bob("GunMount", {0, 0.1f, 0}, 2, 0.2f)
        .Pulse("Torso", {-0.04f, 0.06f, 0}, 2, 0.38f)
        .Sway("Torso", {0, 10, 0}, 1, 0.25f)
        .Sway("Torso", {0, 0, 5})
        .Event(0.14f, "Step")
        .Event(0.64f, "Step");
}

// The opposite signs of the hand's 0.55 and the foot's -0.4 make the two swing against each other,
// so with the half-cycle lag a hand travels with the foot of the other side.
Clip Crawl() {
    return Clip(0.55f)
        .Keep("RightHand", {-0.5f, -1.3f, 1.1f}, {0, 0, 30})
        .Bob("RightHand", {0, 0, 0.55f})
        .Bob("RightHand", {0, 0.14f, 0}, 1, 0.25f)
        .Keep("RightFoot", {0.1f, 0.75f, -1.5f}, {95, 0, 0})
        .Bob("RightFoot", {0, 0, -0.4f})
        .BothSides(0.5f)
        .Keep("Torso", {0, -1.35f, 0}, {26, 0, 0})
        .Size("Torso", {1.12f, 0.66f, 1.1f})
        .Sway("Torso", {0, 0, 8});
}

/// Calm enough to serve for hanging from a ledge and for riding too.
Clip Airborne() {
    return Clip(0.9f)
        .Keep("RightHand", {0.15f, 0.85f, 0}, {-35, 20, 25})
        .Bob("RightHand", {0, 0.12f, 0.1f})
        .Keep("RightFoot", {0.1f, 0.2f, 0.1f}, {14, 0, 0})
        .Bob("RightFoot", {0, 0.08f, 0.3f})
        .Sway("RightFoot", {-18, 0, 0})
        .BothSides(0.5f)
        .Keep("Brows", {0, 0.07f, 0});
}

// The last keys lead into Airborne: the hand ends at the very angle which that clip keeps, (-35,
// 20, 25), and at height 1 against its 0.85. Change one clip and the other has to follow, or the
// limbs jerk on the way over.
Clip Jump() {
    return Clip(0.45f)
        .Move("RightHand", {{0, 0, -0.4f, 0}, {0.35f, -0.1f, 1.9f, 0.2f}, {1, 0.15f, 1, 0}})
        .Turn("RightHand", {{0.35f, -80, 0, 0}, {1, -35, 20, 25}})
        .Move("RightFoot", {{0.2f, -0.15f, -0.35f, -0.2f}, {0.7f, 0.1f, 0.55f, 0}, {1, 0.1f, 0.25f, 0.1f}})
        .Turn("RightFoot", {{0.2f, 60, 0, 0}, {1, 10, 0, 0}})
        .BothSides()
        .Scale("Torso", {{0, 1.15f, 0.8f, 1.1f}, {0.22f, 0.84f, 1.22f, 0.9f}, {0.7f, 1.04f, 0.96f, 1}, {1, 1, 1, 1}})
        .Turn("Torso", {{0.3f, -10, 0, 0}})
        .Move("Brows", {{0.3f, 0, 0.14f, 0}});
}

// Thirteen cycles in 2.5 seconds make about five flaps a second. The counts 13, 9 and 11 share no
// factor, so limbs, torso and mouth drift in and out of step instead of beating as one.
Clip Panic() {
    return Clip(2.5f)
        .Keep("RightHand", {-0.15f, 1.6f, 0.2f}, {-80, 0, 0})
        .Bob("RightHand", {0.35f, -0.3f, 0}, 13)
        .Sway("RightHand", {0, 35, 0}, 13)
        .Keep("RightFoot", {0.15f, 0.35f, 0.1f})
        .Bob("RightFoot", {0, 0.25f, 0.5f}, 13)
        .Sway("RightFoot", {-40, 0, 0}, 13)
        .BothSides(0.5f)
        .Keep("Torso", {}, {-8, 0, 0})
        .Sway("Torso", {0, 9, 4}, 9)
        .Size("Torso", {0.95f, 1.08f, 1})
        .Size("Eyes", {1.1f, 1.18f, 1})
        .With(Gasping())
        .Size("Gasp", {1.3f, 1.35f, 1})
        .Pulse("Gasp", {-0.1f, 0.2f, 0}, 11);
}

/// Flat on its back, feet in the air.
Clip KnockedOut() {
    // The torso's size of one overrides any breathing or squash from the layers below. Brows and
    // Scowl are both hidden because either may be showing when this pose takes over.
    return Clip()
        .Keep("RightHand", {0.4f, -1.45f, -1.5f}, {0, 110, 80})
        .Keep("RightFoot", {0.25f, 0.5f, 1.3f}, {-80, 20, 0})
        .BothSides()
        .Keep("Torso", {0, -1.6f, -0.7f}, {-80, 0, 8})
        .Size("Torso", Vec3::one)
        .Keep("GunMount", {1, -1.1f, 1}, {0, 50, 0})
        .Hide("Eyes")
        .Hide("Brows")
        .Hide("Scowl")
        .Hide("Mouth")
        .Show("Crosses")
        .Show("Gasp");
}

Clip Sitting() {
    return Clip()
        .Keep("RightHand", {-0.1f, -1.3f, -0.4f}, {20, 30, 60})
        .Keep("RightFoot", {0.15f, 0.45f, 1.5f}, {-70, 10, 0})
        .BothSides()
        .Keep("Torso", {0, -0.8f, 0}, {-6, 0, 0});
}

// The zero keys at 0.25 and 0.75 keep the right foot planted except between them, with its lift at
// 0.5. The left foot runs half a cycle behind and lifts from 0.75 round to 0.25, so the two take
// turns and one foot stays down.
Clip Dance() {
    return Clip(0.9f)
        .Move("RightHand", {{0, -0.4f, -0.2f, 0.7f}, {0.5f, 0.2f, 2.1f, 0.2f}})
        .Turn("RightHand", {{0.5f, -75, 30, 0}})
        .Move("RightFoot", {{0.25f, 0, 0, 0}, {0.5f, 0.55f, 0.55f, 0.2f}, {0.75f, 0, 0, 0}})
        .Turn("RightFoot", {{0.25f, 0, 0, 0}, {0.5f, -25, 20, 25}, {0.75f, 0, 0, 0}})
        .BothSides(0.5f)
        .With(WholeBody(1))
        .Sway("Torso", {0, 12, -13}, 1, 0.25f)
        .Bob("Torso", {0.25f, 0, 0}, 1, 0.25f)
        .Bob("Torso", {0, 0.2f, 0}, 2, 0.25f)
        .Pulse("Torso", {-0.05f, 0.07f, 0}, 2, 0.25f);
}

// Both sides move together here, and Hips lifts the whole Bixel. The torso squashes at 0.1, the
// hips leave the ground at 0.15 and they peak at 0.55, which is 0.34 seconds in.
Clip Cheer() {
    return Clip(0.62f)
        .Move("RightHand", {{0, 0, 0.6f, 0.3f}, {0.45f, 0, 2.3f, 0.2f}})
        .Turn("RightHand", {{0, -50, 0, 0}, {0.45f, -85, 20, 0}})
        .Move("RightFoot", {{0.15f, 0, 0, 0}, {0.55f, 0.4f, 0.3f, 0}})
        .Turn("RightFoot", {{0.15f, 0, 0, 0}, {0.55f, 20, 15, 25}})
        .BothSides()
        .With(WholeBody(1))
        .Move("Hips", {{0.15f, 0, 0, 0}, {0.55f, 0, 1.1f, 0}})
        .Move("Torso", {{0.1f, 0, -0.3f, 0}, {0.35f, 0, 0.1f, 0}})
        .Scale("Torso", {{0.1f, 1.12f, 0.86f, 1}, {0.35f, 0.92f, 1.1f, 1}})
        .Size("Mouth", {1.2f, 1.3f, 1});
}

// Drives neither the feet nor the left hand, so those go on with what the lower layers play.
Clip Wave() {
    return Clip(1.2f)
        .Keep("RightHand", {0.1f, 1.6f, 0.3f}, {-80, 70, 0})
        .Bob("RightHand", {0.35f, -0.1f, 0}, 3)
        .Sway("RightHand", {25, 0, 0}, 3)
        .Keep("Torso", {}, {0, 0, 7})
        .Bob("Torso", {0, 0.06f, 0}, 3)
        .Keep("Brows", {0, 0.08f, 0});
}

// The half turn about z makes a downturned mouth out of the grin, so no mesh of its own is needed
// for it.
Clip Sulk() {
    return Clip(3)
        .Keep("RightHand", {-0.5f, -0.9f, 0.4f}, {60, 0, 0})
        .BothSides()
        .With(WholeBody(1))
        .Keep("Torso", {0, -0.35f, 0.1f}, {20, 0, 0})
        .Sway("Torso", {0, 12, 0}, 2)
        .Size("Eyes", {1, 0.6f, 1})
        .Keep("Mouth", {0, -0.35f, 0}, {0, 0, 180})
        .Size("Mouth", {0.7f, 0.45f, 1})
        .Keep("Brows", {0, -0.18f, 0});
}

// Meant for an additive layer: its turns and scales come on top of the pose below, so a hit shows
// in the middle of another move.
Clip Flinch() {
    return Clip(0.3f)
        .Turn("Torso", {{0.2f, -20, 0, 7}, {0.65f, 5, 0, -2}})
        .Scale("Torso", {{0.2f, 1.14f, 0.86f, 1}, {0.6f, 0.96f, 1.05f, 1}})
        .Scale("Eyes", {{0.15f, 1, 0.25f, 1}, {0.6f, 1, 0.3f, 1}});
}

} // namespace

// Brows and Scowl are two sets of brows for one face, so showing one means hiding the other.
Clip Scowling() { return Clip().Hide("Brows").Show("Scowl"); }

Clip Gasping() { return Clip().Hide("Mouth").Show("Gasp").Keep("Brows", {0, 0.14f, 0}); }

// Wind-up, release and follow-through lie at 0.22, 0.42 and 0.62 of half a second, so the hand is
// furthest forward at 0.21 seconds. The keys are fractions, so another length shifts the release
// too: stretched to one second it would come at 0.42.
Clip Throw() {
    return Clip(0.5f)
        .Move("RightHand", {{0.22f, 0.2f, 1.7f, -1.5f}, {0.42f, -1.2f, 0.9f, 2.1f}, {0.62f, -1.7f, -0.1f, 1.6f}})
        .Turn("RightHand", {{0.22f, -110, 0, 0}, {0.42f, 5, -15, 0}, {0.62f, 45, -40, 0}})
        .Move("LeftHand", {{0.22f, 0.5f, 0.5f, 1.1f}, {0.5f, 0, 0.1f, -0.9f}})
        .Turn("Torso", {{0.22f, -9, 28, 6}, {0.46f, 14, -26, -4}})
        .With(Scowling());
}

// The hand sweeps across the body, from 0.3 outward to -3.2. With the default look's hand at x =
// 2.05 it ends at -1.15, past the middle.
Clip Swing() {
    return Clip(0.45f)
        .Move(
            "RightHand",
            {{0.18f, 0.3f, 1.2f, -1}, {0.36f, -0.9f, 0.5f, 2.1f}, {0.56f, -3.2f, -0.2f, 1.5f}, {0.8f, -1.5f, 0, 1.4f}})
        .Turn("RightHand", {{0.18f, -30, 60, 0}, {0.36f, 5, -40, 0}, {0.56f, 20, -150, 0}})
        .Move("LeftHand", {{0.18f, 0.4f, 0.3f, 1}, {0.55f, 0.2f, 0.4f, -1.2f}})
        .Turn("Torso", {{0.18f, -5, 35, 0}, {0.55f, 10, -42, 0}})
        .With(Scowling());
}

Clip Punch() {
    return Clip(0.35f)
        .Move("RightHand", {{0.18f, 0, 0.3f, -0.9f}, {0.42f, -1.4f, 0.6f, 3}, {0.58f, -1.4f, 0.55f, 2.8f}})
        .Turn("RightHand", {{0.42f, 0, 0, 80}})
        .Scale("RightHand", {{0.18f, 1, 1, 1}, {0.45f, 1.5f, 1.5f, 1.5f}})
        .Move("LeftHand", {{0.45f, 0.2f, 0.4f, -0.7f}})
        .Turn("Torso", {{0.18f, -4, 18, 0}, {0.45f, 10, -28, 0}})
        .With(Scowling());
}

void Shared(AnimatorController& moves) {
    // Starting at 1 keeps a new Bixel out of Airborne, which plays while this value is 0.
    moves.initialValues["isGrounded"] = 1;
    moves.Rest(Idle());
    moves.While(Equals("Walking", 1), Run());
    moves.While(Not("isGrounded"), Airborne()).Fade(0.18f);
    moves.While(Equals("Walking", 2), Crawl());
    moves.On("Jump", Jump()).Fade(0.05f);
    // The spin is complete at 0.85 of the jump, and the second key holds it there to the end. As
    // 360 degrees faces the same way as 0, the next clip can take over without a visible turn.
    moves.On("DoubleJump", Jump().Turn("Hips", {{0.85f, 0, 360, 0}, {1, 0, 360, 0}})).Fade(0.05f);

    moves.Layer(blinking).Rest(Blinking());

    // Hold keeps the final pose and Loop repeats the clip; in both cases the Rest trigger ends it.
    // Panic has neither and plays through once.
    AnimatorLayer& act = moves.Layer(acting);
    act.On("Panic", Panic());
    act.On("Death", KnockedOut()).Hold().Fade(0.4f).Until("Rest");
    act.On("Dance", Dance()).Loop().Until("Rest");
    act.On("Cheer", Cheer()).Loop().Until("Rest");
    act.On("Wave", Wave()).Loop().Until("Rest");
    act.On("Sulk", Sulk()).Loop().Fade(0.4f).Until("Rest");

    moves.Layer(flinching).additive = true;
    moves.Layer(flinching).On("Hit", Flinch()).Fade(0.03f);

    AnimatorLayer& attack = moves.Layer(attacking);
    attack.On("AttackRight", Throw()).Fade(0.06f);
    attack.On("AttackLeft", Throw().Mirrored()).Fade(0.06f);
    attack.On("SwordSwingRight", Swing()).Fade(0.06f);
    attack.On("StarRight", Throw()).Fade(0.06f);
    attack.On("StarLeft", Throw().Mirrored()).Fade(0.06f);

    moves.Layer(dying).Rest(KnockedOut());
    moves.Layer(sitting).Rest(Sitting());
    // Both poses drive the whole body and would cover the layers before them, so they start
    // without weight until code raises one.
    moves.Layer(dying).weight = moves.Layer(sitting).weight = 0;
}

} // namespace tolvenar::bixelMoves
