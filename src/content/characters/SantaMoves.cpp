/*
 * Holds the clips that Santas have in common and wires them into an animator controller. The small
 * functions each return a fresh clip, so one can be built on another, as Jump is on Airborne, or
 * merged into it, as Gaping is into Laugh. Shared then assigns the clips to layers and names the
 * parameters and triggers that start them. Key times are fractions of a clip's length, so a clip
 * given another length keeps its proportions.
 */
#include "content/characters/SantaMoves.h"

#include "content/art/Faces.h"

namespace tolvenar::santaMoves {
namespace {

// The head looks to one side from 0.2 to 0.45 of the clip and to the other from 0.65 to 0.85,
// which is 0.64 to 1.44 and 2.08 to 2.72 seconds. Offsets between belly, arms and head keep them
// from moving as one block.
Clip Idle() {
    return Clip(3.2f)
        .Keep("RightForearm", {}, {12, -8, 0})
        .Sway("RightForearm", {3, 0, 0}, 1, -0.2f)
        .BothSides()
        .Pulse("Belly", {0.015f, 0.012f, 0.025f})
        .Bob("Belly", {0, 0.08f, 0})
        .Bob("Arms", {0, 0.08f, 0}, 1, -0.12f)
        .Sway("Head", {-2, 0, 0}, 1, -0.1f)
        .Turn("Head", {{0.2f, 0, 7, 2}, {0.45f, 0, 7, 2}, {0.65f, 0, -6, -1}, {0.85f, 0, -6, -1}});
}

/// A heavy waddle.
Clip Walk() {
    // One clip is two steps. The left side runs half a cycle after the right, and the two Step
    // events lie half a cycle apart as well, so a change to one offset needs the other. Belly, jaw
    // and arms bounce twice a cycle, once for each step, while belly and chest twist against each
    // other.
    return Clip(0.7f)
        .Sway("RightLeg", {-36, 0, 0}, 1, 0.25f)
        .Bob("RightLeg", {0, 0, 1}, 1, 0.25f)
        .Move("RightLeg", {{0.45f, 0, 0, 0}, {0.72f, 0, 1, 0}})
        .Keep("RightForearm", {}, {8, -8, 0})
        .Bob("RightForearm", {0, -0.2f, -0.9f}, 1, 0.25f)
        .Sway("RightForearm", {12, 0, 0}, 1, 0.2f)
        .BothSides(0.5f)
        .Keep("Belly", {0, 0.1f, 0}, {4, 0, 0})
        .Bob("Belly", {0, 0.3f, 0}, 2, -0.3f)
        .Sway("Belly", {0, -5, -4.5f})
        .Pulse("Belly", {-0.02f, 0.025f, -0.02f}, 2, -0.4f)
        .Sway("Chest", {0, 5, 2})
        .Sway("Head", {3, 0, 2}, 2, -0.5f)
        .Bob("Jaw", {0, 0.08f, 0}, 2, -0.6f)
        .Bob("Arms", {0.14f, 0, 0})
        .Bob("Arms", {0, 0.12f, 0}, 2, -0.45f)
        .Event(0.05f, "Step")
        .Event(0.55f, "Step");
}

Clip Airborne() {
    return Clip(0.8f)
        .Keep("RightLeg", {0.2f, 0.4f, 0.3f}, {-12, 0, 10})
        .Sway("RightLeg", {14, 0, 0})
        .Keep("RightForearm", {0.4f, 1.2f, 0}, {-20, 15, 0})
        .BothSides(0.5f)
        .Keep("Brows", {0, 0.25f, 0});
}

// Squashes the belly, stretches it at 0.3 of half a second, or 0.15 seconds in, and brings it back
// to its normal size by the end, so that no jolt shows when another clip takes over.
Clip Jump() {
    return Airborne()
        .Lasting(0.5f)
        .Scale("Belly", {{0, 1.08f, 0.9f, 1.08f}, {0.3f, 0.94f, 1.08f, 0.94f}, {1, 1, 1, 1}})
        .Move("Arms", {{0.3f, 0, -0.5f, 0}});
}

/// The right hand opens and twitches.
Clip Greedy() {
    return Clip(0.5f)
        .Keep("RightForearm", {-0.2f, 1, 1}, {-22, -6, 35})
        .Sway("RightForearm", {3, 0, 7}, 2)
        .Keep("Brows", {0, 0.22f, 0})
        .Size("Eyes", {1.12f, 1.15f, 1});
}

Clip Carry() {
    return Clip(1.4f).Keep("RightForearm", {-0.6f, 0.4f, 1.4f}, {-12, -10, 0}).Bob("RightForearm", {0, 0.1f, 0});
}

// A still pose. The empty entries for belly and arms are deliberate: they hold those bones at rest
// instead of leaving them out of the clip. Crosses has a scale of 0 on the model and so must be
// shown when the eyes are hidden.
Clip KnockedOut() {
    return Clip()
        .Keep("RightForearm", {1.2f, 1.5f, -1.2f}, {-20, 75, 0})
        .Keep("RightLeg", {0.3f, 0.2f, 0.3f}, {-20, 15, 14})
        .BothSides()
        .Keep("Belly", {})
        .Keep("Arms", {})
        .Keep("Head", {}, {-12, 14, 10})
        .With(Gaping())
        .Hide("Eyes")
        .Show("Crosses");
}

} // namespace

Clip Gaping() { return Clip().Keep("Jaw", {0, -1.4f, 0.1f}, {-6, 0, 0}).Show("Maw").Keep("Brows", {0, 0.25f, 0}); }

Clip Eat() {
    const Vec3 held{-0.6f, -0.4f, 2.6f}, atMouth{-2.6f, -0.9f, 0.9f}, open{0, -1.6f, 0.1f}, chewing{0, -0.45f, 0};
    return Clip(1.9f)
        .Move("RightForearm", {{0, 0, 0.5f, 2}, {0.2f, held}, {0.48f, held}, {0.66f, atMouth}, {1, 0, 0, 0}})
        .Turn("RightForearm", {{0.2f, -12, -8, 0}, {0.48f, -16, -12, 0}, {0.66f, -24, -36, 0}})
        .Move("Jaw", {{0.2f, 0, 0, 0},
                      {0.42f, open},
                      {0.63f, open},
                      {0.68f, 0, 0, 0},
                      {0.75f, chewing},
                      {0.81f, 0, 0, 0},
                      {0.88f, chewing}})
        .Scale("Maw", {{0, 0, 0, 0}, {0.2f, 0, 0, 0}, {0.42f, 1.1f, 1.1f, 1}, {0.63f, 1.1f, 1.1f, 1}, {0.68f, 0, 0, 0}})
        .Turn("Head", {{0.25f, 6, 12, 0}, {0.55f, -14, 5, 0}, {0.67f, 12, 0, 0}})
        .Move("Brows", {{0.4f, 0, 0.3f, 0}, {0.7f, 0, -0.1f, 0}})
        .Scale("Eyes", {{0.45f, 1.15f, 1.2f, 1}, {0.62f, 1.15f, 1.2f, 1}, {0.7f, 1, 0.2f, 1}, {0.9f, 1, 0.2f, 1}});
}

Clip Suck() {
    return Clip(2.3f)
        .Keep("RightForearm", {1, 1.2f, -0.4f}, {-25, 35, 0})
        .Sway("RightForearm", {3, 0, 0}, 16)
        .BothSides()
        .Scale("Belly", {{0.6f, 1.18f, 1.05f, 1.22f}, {0.8f, 1.18f, 1.05f, 1.22f}})
        .Turn("Chest", {{0.12f, 14, 0, 0}, {0.65f, -10, 0, 0}})
        .Sway("Head", {0, 0, 1.5f}, 18)
        .With(Gaping());
}

// Cheer loops this clip, so its motions run a whole number of times, three, and end where they
// began.
Clip Laugh() {
    return Clip(1.1f)
        .Keep("RightForearm", {0.2f, -0.2f, 0.6f}, {18, -42, 0})
        .BothSides()
        .Keep("Chest", {}, {-12, 0, 0})
        .Sway("Head", {5, 0, 0}, 3)
        .Bob("Belly", {0, 0.22f, 0}, 3)
        .Pulse("Belly", {0.035f, -0.025f, 0.035f}, 3, 0.2f)
        .With(Gaping())
        .Bob("Jaw", {0, 0.25f, 0}, 3)
        .Size("Eyes", {1.05f, 0.35f, 1});
}

void Shared(AnimatorController& moves) {
    // Parameters that start at 0 would put a new Santa in the airborne pose until something
    // reported the ground.
    moves.initialValues["isGrounded"] = 1;
    moves.Rest(Idle()).Fade(0.25f);
    moves.While(Equals("Walking", 1), Walk()).Fade(0.2f);
    moves.While(Above("Speed", 0.01f), Walk()).Fade(0.2f);
    moves.While(Not("isGrounded"), Airborne());
    moves.On("Jump", Jump());

    moves.Layer(blinking).Rest(Blinking());
    moves.Layer(holding).While("HoldingObject", Carry());
    moves.Layer(handling).While("CanGrab", Greedy());

    AnimatorLayer& grab = moves.Layer(grabbing);
    // Eat plays to its end and passes to GrabMiss unless another trigger on this layer cuts in.
    // The state is a short empty clip: what counts is that it can be recognised by its name.
    grab.On("Grab", Eat()).Then("GrabMiss");
    grab.State("GrabMiss", Clip(0.1f));
    grab.On("GrabBixel", Eat());
    // The same motion over three seconds, so the hand reaches the mouth after about two.
    grab.On("Drink", Eat().Lasting(3));
    grab.On("GrabObject", Carry().Lasting(0.3f));

    moves.Layer(acting).On("SantaSuck", Suck()).Fade(0.25f);
    moves.Layer(acting).On("Cheer", Laugh()).Loop().Fade(0.25f).Until("Rest");

    // The pose is this layer's resting state and needs no trigger. With a weight of 0 it stays
    // unseen until the weight is raised.
    moves.Layer(dying).Rest(KnockedOut());
    moves.Layer(dying).weight = 0;

    moves.Layer(flinching).additive = true;
    moves.Layer(flinching)
        .On("Hit", Clip(0.3f)
                       .Turn("Head", {{0.25f, -9, 0, 4}})
                       .Scale("Belly", {{0.2f, 1.04f, 0.98f, 0.95f}, {0.6f, 0.98f, 1, 1.03f}}))
        .Fade(0.03f);
}

} // namespace tolvenar::santaMoves
