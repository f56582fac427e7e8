/*
 * Drives a small puppet through the Animator and reads the result from its scene objects. The
 * body's height tells which state or mixture is showing, so most checks are a single number. The
 * tests set parameters or triggers, run frames and compare; the later ones cover snapshots sent to
 * a copy, the sampling of a Clip, and TimelinePlayer.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/TimelinePlayer.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

// The body's heights tell the states apart: 1 at rest, 3 walking, -2 at the end of Die, 11 on
// layer 2. That layer has no weight until a test raises it.
void PuppetMoves(AnimatorController& moves) {
    moves.Rest(Clip().Keep("Body", {0, 1, 0}));
    moves.While(Equals("Walking", 1), Clip(0.5f).Keep("Body", {0, 3, 0}).Event(0.5f, "Step")).Fade(0.5f);
    moves.On("Die", Clip(0.5f).Move("Body", {{1, 0, -2, 0}})).Hold().Until("Live");
    moves.Layer(1).On("Punch", Clip(0.5f).Keep("RightHand", {0, 0, 2}).Size("RightHand", {2, 2, 2})).Then("Miss");
    moves.Layer(1).State("Miss", Clip(0.25f));
    moves.Layer(2).Rest(Clip().Keep("Body", {0, 11, 0}));
    moves.Layer(2).weight = 0;
}

struct Puppet {
    SceneObject& root = SceneObject::Create("Puppet");
    // Clip positions add to the object's own place: x stays 5 while the resting clip lifts y from
    // 0 to 1.
    SceneObject& body = root.AddChild("Body", {5, 0, 0});
    SceneObject& hand = body.AddChild("RightHand");
    Animator& animator = Animate(root, PuppetMoves);

    float Height() const { return body.LocalPosition().y; }
};

// EngineTest comes first among the bases, so the engine is set up before Puppet creates its
// objects.
class AnimatorTest : public EngineTest, protected Puppet {};

TEST_F(AnimatorTest, ParametersPickStatesAndAnInterruptedFadeNeverJumps) {
    // A name in the wrong case, an unknown trigger and a layer that does not exist must all leave
    // the puppet at rest.
    animator.SetInt("walking", 1);
    animator.SetTrigger("Unknown");
    animator.SetLayerWeight(9, 1);
    RunFrames(1);
    EXPECT_TRUE(IsNear(body.LocalPosition(), {5, 1, 0}));

    animator.SetInt("Walking", 1);
    // Half of the 0.5 s fade from 1 to 3 gives 2. Turning back now has to start from there,
    // without a jump to either end.
    RunFor(0.25f);
    EXPECT_NEAR(Height(), 2, 0.05f);
    animator.SetInt("Walking", 0);
    RunFrames(1);
    EXPECT_NEAR(Height(), 2, 0.1f);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Height(), 1);

    // Half the weight between 1 and 11: 1 + 0.5 * 10 = 6.
    animator.SetLayerWeight(2, 0.5f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Height(), 6);
}

TEST_F(AnimatorTest, AOneShotWritesOnlyItsOwnChannelsAndGivesThemBack) {
    int misses = 0;
    animator.OnEnter("Miss", [&] { ++misses; });
    body.SetLocalScale(3);
    animator.SetTrigger("Punch");
    RunFor(0.3f);
    EXPECT_TRUE(animator.IsInState(1, "Punch"));
    EXPECT_TRUE(IsNear(hand.LocalScale(), {2, 2, 2}));
    EXPECT_TRUE(IsNear(body.LocalScale(), {3, 3, 3}));

    // Long enough for the rest of Punch and the 0.25 s of Miss. After that the hand is back in its
    // own pose, and a scale set from outside must last.
    RunFor(1);
    EXPECT_EQ(misses, 1);
    EXPECT_EQ(hand.LocalPose(), Pose{});
    hand.SetLocalScale(4);
    animator.SetInt("Walking", 1);
    RunFor(0.1f);
    EXPECT_TRUE(IsNear(hand.LocalScale(), {4, 4, 4}));
}

TEST_F(AnimatorTest, EventsFollowSpeedAndPauseWhileDisabled) {
    int steps = 0;
    animator.OnEvent("Step", [&] { ++steps; });
    animator.SetInt("Walking", 1);
    animator.speed = 2;
    // At double speed one second plays 2 s of a 0.5 s clip: four rounds, four steps. The disabled
    // second adds none, the last half second two.
    RunFor(1);
    animator.SetEnabled(false);
    RunFor(1);
    EXPECT_EQ(steps, 4);
    animator.SetEnabled(true);
    RunFor(0.5f);
    EXPECT_EQ(steps, 6);
}

TEST_F(AnimatorTest, AHeldStateLastsUntilItsEndTriggerOrDeactivation) {
    for (const bool byTrigger : {true, false}) {
        animator.SetTrigger("Die");
        RunFor(2);
        EXPECT_FLOAT_EQ(Height(), -2);
        if (byTrigger) animator.SetTrigger("Live");
        // The first pass ends Die by its trigger and this changes nothing; the second has no
        // trigger and ends it by switching the object off and on.
        root.SetActive(byTrigger);
        root.SetActive(true);
        RunFor(0.2f);
        EXPECT_FLOAT_EQ(Height(), 1);
    }
}

TEST_F(AnimatorTest, ACopyFollowsSnapshotsWithoutSpoilingWhatItStartedItself) {
    Puppet copy;
    int punches = 0;
    copy.animator.OnEnter("Punch", [&] { ++punches; });
    const auto stream = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.1f, RunFor(0.1f)) copy.animator.Apply(animator.Snapshot());
    };
    copy.animator.SetTrigger("Punch"); // the network call outruns the stream
    RunFrames(1);
    // The streamed snapshot does not show the punch yet and must not cut short the copy's own.
    // When the original's punch follows, it must not count as a second one.
    stream(0.1f);
    animator.SetTrigger("Punch");
    stream(1.5f);
    EXPECT_EQ(punches, 1);

    animator.SetTrigger("Punch"); // known only through the stream
    animator.SetInt("Walking", 1);
    stream(1.5f);
    EXPECT_EQ(punches, 2);
    EXPECT_FLOAT_EQ(copy.Height(), 3);

    // Values that are not numbers or are out of range, and then an empty snapshot, must leave the
    // copy walking at height 3.
    copy.animator.Apply({{NAN}, {{200, 99, NAN}, {200, 99, NAN}, {200, 99, NAN}}});
    copy.animator.Apply({});
    RunFrames(1);
    EXPECT_FLOAT_EQ(copy.Height(), 3);
}

TEST(ClipTest, BothSidesMirrorsAndCurvesNeverOvershoot) {
    const Clip clip = Clip().Move("LeftFoot", {{0.2f, 1, 2, 0}, {0.25f, 1, 2.1f, 0}}).BothSides(0.5f);
    EXPECT_EQ(clip.tracks.at(1).part, "RightFoot");
    // The right foot runs 0.5 behind, mirrored in x: at 0.7 it is where the left is at 0.2, {1, 2,
    // 0} turned to {-1, 2, 0}.
    EXPECT_TRUE(IsNear(clip.tracks[1].Sample(0.7f), {-1, 2, 0}));
    for (float at = 0; at < 1; at += 0.01f) EXPECT_LE(clip.tracks[0].Sample(at).y, 2.1001f);
}

TEST_F(AnimatorTest, ATimelineMovesOnlyByHand) {
    SceneObject& shot = SceneObject::Create("Shot");
    SceneObject& sleigh = shot.AddChild("Sleigh");
    int cues = 0;
    auto& timeline = shot.Add<TimelinePlayer>(Clip(4).Move("Sleigh", {{1, 8, 0, 0}}));
    timeline.Show(sleigh, 1, 4).At(2, [&] { ++cues; });
    timeline.Play();
    RunFor(3);
    EXPECT_FALSE(sleigh.IsActive());
    // Playing for 3 s moved nothing; only this does. The key at 1 is the clip's end, 4 s, so 2 s
    // is halfway to x = 8.
    timeline.Evaluate(2);
    EXPECT_TRUE(sleigh.IsActive());
    EXPECT_TRUE(IsNear(sleigh.Position(), {4, 0, 0}));
    timeline.Evaluate(5);
    timeline.Stop();
    EXPECT_TRUE(IsNear(sleigh.Position(), {8, 0, 0}));
    EXPECT_FALSE(sleigh.IsActive());
    EXPECT_EQ(cues, 1);
}

} // namespace
} // namespace tolvenar
