/*
 * Checks how copies of characters and platforms follow the states that their owner streams. No
 * second machine is needed: Feed writes a state by hand and gives it to the synchroniser, frames
 * are run, and the copy's place is compared with where the owner would be. Walk repeats this for
 * an owner in motion. The last test also takes over a room, to see a platform change from
 * following to moving by itself.
 */
#include "content/world/Movers.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/shapes/Shapes.h"
#include "engine/scene/Template.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/match/sync/RigidbodyMovementSync.h"
#include "game/match/sync/TransformSync.h"
#include "game/world/movers/Platforms.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"
#include "net/client/StateStream.h"
#include "net/protocol/Wire.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

/// Outside a room no view is this machine's, so every synchroniser follows what it is fed.
class StateSyncTest : public EngineTest {
protected:
    static constexpr int framesPerState = 6;
    static constexpr Vec3 start{40, 2, 40};

    // The body is kinematic and the movement switched off, so what moves the copy is the
    // synchroniser under test.
    template <class Sync>
    static Sync& MakeCopy() {
        const Template recipe("Copy", [](SceneObject& root) {
            root.Add<NetworkView>();
            root.Add<RigidBody>().SetKinematic(true);
            root.Add<RigidbodyMovement>().SetEnabled(false);
            root.Add<Sync>();
        });
        return *recipe.Create(start).Get<Sync>();
    }

    // The items must be those that the synchroniser reads, in its order. A state that is not read
    // to its end fails at ExpectEnd, so this checks the format too.
    static void Feed(StateSynchroniser& sync, auto... items) {
        Bytes state;
        WireWriter writer(state);
        StateStream out(writer);
        (out.Sync(items), ...);
        WireReader reader(state);
        StateStream in(reader);
        sync.OnSerializeState(in);
        reader.ExpectEnd();
    }

    /// Streams an owner that walks on from `owner`, and gives where it ends up.
    Vec3 Walk(StateSynchroniser& sync, Vec3 owner, Vec3 velocity, int states) {
        // The owner is moved on after the frames have run, so the result lies one interval beyond
        // the last state sent. A copy that just went to the received places would lag behind by
        // that much.
        for (int state = 0; state < states; ++state) {
            Feed(sync, owner, velocity, Quat::identity);
            RunFrames(framesPerState);
            owner += velocity * (framesPerState * frameLength);
        }
        return owner;
    }
};

TEST_F(StateSyncTest, ACopyStaysPutUntilItHearsFromItsOwnerAlsoWhenRevived) {
    for (StateSynchroniser* sync : std::initializer_list<StateSynchroniser*>{&MakeCopy<RigidbodyMovementSync>(),
                                                                             &MakeCopy<RigidbodyMovementSyncSpecific>(),
                                                                             &MakeCopy<TransformSync>()}) {
        RunFor(1);
        EXPECT_TRUE(IsNear(sync->object.Position(), start));

        // Moved while switched off, the copy must take its new place as its own and not slide back
        // to where it was before.
        sync->SetEnabled(false);
        sync->object.MoveTo({-9, 30, 5}, Quat::Yaw(90));
        sync->SetEnabled(true);
        RunFor(1);
        EXPECT_TRUE(IsNear(sync->object.Position(), {-9, 30, 5}));
        EXPECT_TRUE(IsNear(sync->object.Forward(), Vec3::right));
    }
}

TEST_F(StateSyncTest, ARunnerKeepsUpWithoutAnyPingAndStopsWhereItsOwnerDid) {
    auto& sync = MakeCopy<RigidbodyMovementSync>();
    // At 30 units a second, the tolerance of 1 is a thirtieth of a second of running.
    Vec3 owner = Walk(sync, start, {30, 0, 0}, 50);
    EXPECT_TRUE(IsNear(sync.object.Position(), owner, 1));

    // The owner stopped just after its last state, so the copy has overshot.
    owner = Walk(sync, owner - Vec3{2.5, 0, 0}, {}, 5);
    EXPECT_TRUE(IsNear(sync.object.Position(), owner, 0.5f));
}

TEST_F(StateSyncTest, ARunnerThatIsFarOffCatchesUpOnTheWay) {
    auto& sync = MakeCopy<RigidbodyMovementSync>();
    // The copy starts 50 to the side and 10 below, and has ten states to close that while the
    // owner runs on at 45.
    const Vec3 owner = Walk(sync, start + Vec3{0, 10, 50}, {45, 0, 0}, 10);
    EXPECT_TRUE(IsNear(sync.object.Position(), owner, 1.5f));
}

TEST_F(StateSyncTest, ACopyClosesAGapTooSmallToCatchUpOn) {
    // As a turn that the states told late leaves it, ahead of an owner that goes straight on across ice, or beside one
    // that stands.
    for (const auto [gap, velocity] :
         {std::pair{Vec3{2.5f, 0, 0}, Vec3{4, 0, 0}}, {Vec3{0, 0, -2.5f}, Vec3{4, 0, 0}}, {Vec3{0.4f, 0, 0}, Vec3{}}}) {
        auto& sync = MakeCopy<RigidbodyMovementSync>();
        const Vec3 owner = Walk(sync, start + gap, velocity, 30);
        EXPECT_TRUE(IsNear(sync.object.Position(), owner, 0.2f)) << testing::PrintToString(gap);
        // The next copy is made at the same spot, so this one is removed at once.
        sync.object.DestroyNow();
    }
}

TEST_F(StateSyncTest, ACopyFarFromAnOwnerThatStandsStillComesToIt) {
    auto& sync = MakeCopy<RigidbodyMovementSync>();
    // Without velocity there is nothing to run along with, so the gap of 6 has to be closed for
    // its own sake.
    const Vec3 owner = Walk(sync, start + Vec3{6, 0, 0}, {}, 20);
    EXPECT_TRUE(IsNear(sync.object.Position(), owner, 0.1f));
}

TEST_F(StateSyncTest, ACopyThatOnlyTurnsTakesOneTurnOrTwoWithAnAimAndStaysWhereItIs) {
    for (const bool withAim : {false, true}) {
        auto& sync = MakeCopy<RigidbodyMovementSync>();
        // In this mode a state holds one rotation, or two once there is a camera point. Position
        // and velocity are not sent.
        sync.syncRotOnly = true;
        const Quat aim = Quat::AngleAxis(20, Vec3::right);
        if (withAim) {
            sync.cameraPoint = sync.object.AddChild("Aim");
            Feed(sync, Quat::Yaw(90), aim);
        } else {
            Feed(sync, Quat::Yaw(90));
        }
        RunFor(1);
        EXPECT_TRUE(IsNear(sync.object.Position(), start));
        EXPECT_TRUE(IsNear(sync.object.Forward(), Vec3::right, 0.01f));
        if (withAim) EXPECT_LT(Angle(sync.cameraPoint->Rotation(), aim), 1);
    }
}

TEST_F(StateSyncTest, ABotIsNotExtrapolatedAndARiderOnlyTurns) {
    auto &bot = MakeCopy<RigidbodyMovementSync>(), &rider = MakeCopy<RigidbodyMovementSync>();
    bot.SetBot(true);
    rider.SyncMove(false);
    // One state and then silence. Extrapolated at 30 a second, the bot would be 60 further on
    // after 2 seconds; it must stay at the place it was told.
    for (auto* sync : {&bot, &rider}) Feed(*sync, Vec3{0, 0, 7}, Vec3{30, 0, 0}, Quat::Yaw(90));
    RunFor(2);
    EXPECT_TRUE(IsNear(bot.object.Position(), {0, 0, 7}));
    EXPECT_TRUE(IsNear(rider.object.Position(), start));
    // The rider is fed the same full state but takes just the turn from it.
    EXPECT_TRUE(IsNear(rider.object.Forward(), Vec3::right, 0.01f));
}

TEST_F(StateSyncTest, ADeckGoesByItsOwnersStreamAndOnFromThereWhenItsTurnComes) {
    const Vec3 base{0, 5, 0};
    auto& platform =
        *MovingPlatformOf(RoundedBox({10, 1, 10}, palette::wood, 0), {30, 0, 0}, 3).Create(base).Get<MovingPlatform>();
    const Ref<SceneObject> deck = platform.toMove;
    RunFor(1);
    EXPECT_TRUE(IsNear(deck->Position(), base)) << "only the owner's clock moves it";

    auto& stream = *platform.object.Get<RigidbodyMovementSyncSpecific>();
    // This synchroniser's state has no velocity, so the deck is to rest at the place it was given.
    Feed(stream, base + Vec3{12, 0, 0}, Quat::identity);
    RunFor(2);
    EXPECT_TRUE(IsNear(deck->Position(), base + Vec3{12, 0, 0}, 0.1f));
    const Vec3 streamed = base + Vec3{9, 0, 0}; // on the way back
    // Going from 12 to 9 tells the copy that the deck is on its way back, which it has to remember
    // for when it takes over.
    Feed(stream, streamed, Quat::identity);
    RunFor(2);

    // Taking the room over, this machine goes on back, from where the deck stands.
    Network::SetOffline(true);
    // Creating the room makes this machine the master, and from then on its own clock moves the
    // deck.
    Network::CreateRoom("Platform");
    ASSERT_TRUE(RunUntil([] { return Network::IsMaster(); }));
    EXPECT_TRUE(IsNear(deck->Position(), streamed, 0.6f));
    RunFor(0.5f);
    // 30 units in 3 seconds is 10 a second, so half a second brings the deck 5 further back, from
    // 9 to 4.
    EXPECT_TRUE(IsNear(deck->Position(), streamed - Vec3{5, 0, 0}, 0.6f));
    // The fixture counts on being outside a room, so the room is not left open for the next test.
    Network::LeaveRoom();
}

} // namespace
} // namespace tolvenar
