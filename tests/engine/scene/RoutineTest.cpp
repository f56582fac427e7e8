/*
 * Starts coroutines on components and counts how far they get while their object is disabled,
 * deactivated, paused or destroyed. A routine runs up to its first wait inside Start, so a count
 * of 1 is there before any frame has run.
 */
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

struct Counter : Component {
    int count = 0;

    Routine CountEvery(float seconds) {
        while (true) {
            ++count;
            co_await Seconds(seconds);
        }
    }
    Routine Do(std::function<void()> action) {
        // Waiting a frame lets Start return first, so the action finds the caller suspended and
        // its handle assigned.
        co_await NextFrame();
        action();
    }
    Routine DoThenCount(std::function<void()> action) {
        co_await Do(action);
        ++count;
    }
};

struct RoutineTest : EngineTest {
    Counter& counter = SceneObject::Create("Counter").Add<Counter>();
};

TEST_F(RoutineTest, GoesOnWhileDisabledAndEndsForGoodOnDeactivation) {
    counter.SetEnabled(false);
    const RoutineHandle counting = counter.Start(counter.CountEvery(1));
    EXPECT_EQ(counter.count, 1);
    RunFor(2);
    EXPECT_EQ(counter.count, 3);

    counter.object.SetActive(false);
    EXPECT_FALSE(counting);
    // The count stays 3 to the end, so on an inactive object not even the first step of the
    // routine runs.
    EXPECT_FALSE(counter.Start(counter.CountEvery(1)));
    counter.object.SetActive(true);
    RunFor(2);
    EXPECT_EQ(counter.count, 3);
}

TEST_F(RoutineTest, TimeScaleZeroStopsWaitsButNotFrames) {
    Counter& everyFrame = counter.object.Add<Counter>();
    Time::scale = 0;
    counter.Start(counter.CountEvery(0.1f));
    everyFrame.Start(everyFrame.CountEvery(0));
    RunFrames(30);
    EXPECT_EQ(counter.count, 1);
    // One count from Start and one for each of 30 frames: a wait of zero seconds still ends in the
    // next frame with time standing still.
    EXPECT_EQ(everyFrame.count, 31);
}

TEST_F(RoutineTest, AnAwaitedRoutineMayStopDeactivateOrFailItsCaller) {
    RoutineHandle self;
    self = counter.Start(counter.DoThenCount([&] { self.Stop(); }));
    counter.Start(counter.DoThenCount([] { throw std::runtime_error("expected"); }));
    // This is the one routine that gets to count. It must start before the deactivating one, which
    // ends everything on the counter.
    const RoutineHandle whole = counter.Start(counter.DoThenCount([] {}));
    counter.Start(counter.DoThenCount([&] { counter.object.SetActive(false); }));
    EXPECT_TRUE(whole);
    RunFrames(2);
    expectedErrors = 1;
    EXPECT_EQ(counter.count, 1);
    EXPECT_FALSE(whole);
}

TEST_F(RoutineTest, AHostedRoutineOutlivesItsOwnersDeactivationButNotItsDestruction) {
    Counter& guest = SceneObject::Create("Guest").Add<Counter>();
    const RoutineHandle hosted = counter.Start(guest.CountEvery(0));
    guest.object.SetActive(false);
    RunFrames(2);
    EXPECT_EQ(guest.count, 3);
    // The routine works on the guest's fields, so it has to end with the guest although the
    // counter hosts it.
    guest.object.DestroyNow();
    RunFrames(2);
    EXPECT_FALSE(hosted);
}

} // namespace
} // namespace tolvenar
