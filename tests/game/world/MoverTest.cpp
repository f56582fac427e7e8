/*
 * Builds one mover or water at a time on a plain floor and checks its timing and its effect on the
 * bodies that enter it. The fixture starts a game with the human as a Bixel; tests place that body
 * with Stand(), let simulated time pass and read position, velocity, health or parent. Times are
 * mostly bracketed, with one look shortly before the moment that counts and one shortly after. A
 * standing Bixel's position is 2 above its feet, which explains the 2 in many expected heights.
 */
#include "content/world/Movers.h"
#include "content/world/Waters.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/shapes/Shapes.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/world/hazards/SharkTrigger.h"
#include "support/PlayTest.h"

namespace tolvenar {
namespace {

struct MoverTest : PlayTest {
    void SetUp() override { me = PlayBixel(); }
    Vec3 Position() const { return me->object.Position(); }

    /// Shark water from z = 40 to 80.
    static SharkTrigger& AddSharkWater(float seconds) {
        SceneObject& water = SharkWaterOf({40, 6, 40}, seconds).Create({0, 3, 60});
        water.Get<NetworkView>()->SetId(Network::AllocateRoomViewId());
        return *water.Get<SharkTrigger>();
    }

    Ref<Bixel> me;
};

TEST_F(MoverTest, ATrampolineReplacesAnyVelocityAndDoublesTheSpeedForASecond) {
    TrampolineOf().Create({0, 0, 20});
    const float speed = me->rbMove->GetSpeed();
    Stand(*me, {0, 30, 20});
    // The body arrives falling, so the first upward speed is the bounce. It must be exactly 100
    // with nothing of the fall left in it.
    ASSERT_TRUE(RunUntil([&] { return me->rb->Velocity().y > 0; }));
    EXPECT_TRUE(IsNear(me->rb->Velocity(), {0, 100, 0}));
    // Looks at 0.9 and 1.1 seconds, on either side of the one second that the doubled speed lasts.
    RunFor(0.9f);
    EXPECT_FLOAT_EQ(me->rbMove->GetSpeed(), 2 * speed);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(me->rbMove->GetSpeed(), speed);
}

TEST_F(MoverTest, AVentLiftsAtASteadySpeedAsFarAsItReaches) {
    AirVentOf(40).Create();
    RunFor(0.2f);
    // Looks 0.5, 0.8, 1.1 and 1.4 seconds after the start. At 25 a second the body has then risen
    // some 35, still within the vent's 40.
    for (int look = 0; look < 4; ++look) {
        RunFor(0.3f);
        EXPECT_FLOAT_EQ(me->rb->Velocity().y, 25);
    }
    ASSERT_TRUE(RunUntil([&] { return me->rb->Velocity().y < 0; }));
    // The top lies above 40, as the body still moves upwards when it leaves the air stream.
    EXPECT_NEAR(Position().y, 46, 1.5f);
}

TEST_F(MoverTest, ASlideShovesAlongItsRightAxisAndTakesTheSteeringForAMoment) {
    // Turned by -90 degrees, the slide's right axis points along +z, which is where the expected
    // velocity of 50 points.
    SlideOf().Create({}, Quat::Yaw(-90));
    Hold(Key::S);
    ASSERT_TRUE(RunUntil([&] { return me->rbMove->disabled; }));
    Release(Key::S);
    RunFor(0.25f);
    EXPECT_TRUE(me->rbMove->disabled);
    RunFor(0.15f);
    EXPECT_FALSE(me->rbMove->disabled);

    // Steps off the slide for a moment, so that standing on it again counts as a new entry.
    Stand(*me, {0, 0, -20});
    RunFor(0.2f);
    Stand(*me, {});
    RunFor(0.2f);
    EXPECT_TRUE(IsNear(me->rb->Velocity(), {0, 0, 50}, 0.5f));
}

TEST_F(MoverTest, APlatformCarriesABixelOutAndBackAndHandsItToTheNext) {
    // Lowered by half its thickness, so that the deck's top lies at the platform's own height.
    const Shape deck = RoundedBox({10, 1, 10}, palette::wood, 0).At(0, -0.5f, 0);
    MovingPlatformOf(deck, {30, 6, 0}, 3).Create({0, 5, 0});
    Stand(*me, {0, 5, 0});
    RunFor(3);
    // Out after 3 seconds: 5 for the start, 6 for the rise and 2 for the body make 13. Back after
    // 3 more, 5 and 2 make 7.
    EXPECT_TRUE(IsNear(Position(), {30, 13, 0}, 0.7f));
    RunFor(3);
    EXPECT_TRUE(IsNear(Position(), {0, 7, 0}, 0.7f));

    // Two decks that stand still, each 10 deep, meet at z = 45. The Bixel thus steps onto the
    // second while it is leaving the first.
    SceneObject& first = MovingPlatformOf(deck, {}).Create({0, 1, 40});
    SceneObject& second = MovingPlatformOf(deck, {}).Create({0, 1, 50});
    Stand(*me, {0, 1, 40});
    RunFor(0.1f);
    EXPECT_TRUE(me->object.IsWithin(first));
    ASSERT_TRUE(WalkTo({0, 1, 52}, 1));
    EXPECT_TRUE(me->object.IsWithin(second)) << "leaving the first must not undo the second";
    ASSERT_TRUE(WalkTo({0, 0, 70}));
    EXPECT_FALSE(me->object.Parent());
}

TEST_F(MoverTest, ACannonShootsEachEntrantOnItsOwnArc) {
    const Vec3 mat{0, 0, 14}, end{0, 2, 100};
    LaunchCannonTo({0, 0, 80}).Create({0, 0, 20});
    Stand(*me, mat);
    ASSERT_TRUE(RunUntil([&] { return me->rb->IsKinematic(); }));
    const Vec3 muzzle = Position();
    // The shooter waits in the muzzle for about a second before it flies.
    RunFor(0.9f);
    EXPECT_TRUE(IsNear(Position(), muzzle));

    const Ref<Character> second = Bot(0);
    Stand(*second, mat);
    RunFor(1.6f);
    // 2.5 seconds after entry: one of waiting and 1.5 of a flight of 3, so halfway. The arc adds
    // 45 there to the straight line.
    EXPECT_TRUE(IsNear(Position(), Lerp(muzzle, end, 0.5f) + Vec3::up * 45, 1));
    RunFor(1.4f);
    EXPECT_TRUE(me->rb->IsKinematic());
    ASSERT_TRUE(RunUntil([&] { return !me->rb->IsKinematic(); }, 0.2f));
    EXPECT_TRUE(IsNear(Position(), end));
    // The bot entered about 0.9 seconds later and lands as much later, on its own clock and not
    // with the first.
    ASSERT_TRUE(RunUntil([&] { return second->agent->IsEnabled(); }, 1.1f));
    EXPECT_TRUE(IsNear(second->object.Position(), end, 1));
    EXPECT_TRUE(second->rb->IsKinematic()) << "a bot's body stays its agent's";
}

TEST_F(MoverTest, TheSharkGivesUpAsSlowlyAsItComesAndBitesWhoeverStays) {
    const SharkTrigger& water = AddSharkWater(4);
    Stand(*Bot(0), {10, 0, 60});
    RunFor(0.2f);
    EXPECT_FALSE(water.currentTarget) << "bots are not hunted";

    Stand(*me, {0, 0, 60});
    RunFor(2);
    EXPECT_TRUE(IsNear(water.sharkShadow->Position(), {0, 21, 125}, 1));
    Stand(*me, {});
    // Two seconds of hunting take two to undo: the target is still held after 1.8 and let go by
    // 2.2.
    RunFor(1.8f);
    EXPECT_TRUE(water.currentTarget);
    RunFor(0.4f);
    EXPECT_FALSE(water.currentTarget);

    Stand(*me, {0, 0, 60});
    RunFor(3);
    Stand(*me, {});
    RunFor(1);
    Stand(*me, {0, 0, 60});
    // 3 seconds in the water less 1 outside leave 2, and 1.8 more make 3.8 of the 4 that a bite
    // takes. Were the count reset on leaving, no bite would follow within the next 0.4.
    RunFor(1.8f);
    EXPECT_EQ(me->health, me->maxHealth);
    ASSERT_TRUE(RunUntil([&] { return me->dead; }, 0.4f));
    EXPECT_TRUE(IsNear(water.shark->Position(), {0, -4.5f, 80}, 0.5f));
    RunFor(5.1f);
    EXPECT_TRUE(IsNear(water.shark->Position(), {0, -20, 160}, 0.5f));
}

TEST_F(MoverTest, TheSharkLeavesTheDeadAlone) {
    const SharkTrigger& water = AddSharkWater(2);
    const Vec3 lair = water.shark->Position();
    Stand(*me, {0, 0, 60});
    RunFor(1.5f);
    Kill(*me);
    // Runs past the 2 seconds at which the bite was due, so a shark that still hunted would have
    // moved.
    RunFor(1);
    EXPECT_FALSE(water.currentTarget);
    EXPECT_EQ(water.shark->Position(), lair);
}

TEST_F(MoverTest, EachFallIntoDrowningWaterCostsTenHealth) {
    DrowningWaterOf({20, 6, 20}).Create({0, 1, 40});
    Stand(*me, {0, 0, 40});
    RunFor(2);
    EXPECT_EQ(me->health, me->maxHealth - 10);
    // Sets the health low and jumps, so that the player falls in a second time: 15 less 10 leaves
    // 5.
    me->health = 15;
    Press(Key::Space);
    RunFor(1.5f);
    EXPECT_EQ(me->health, 5);
}

TEST_F(MoverTest, WaterWithNoBedBesideTheMapDrownsWhoFallsIn) {
    // Reaches from y = -25 to 15 and from x = 280 to 320, beside the map's floor, so nothing below
    // stops the fall.
    DrowningWaterOf({40, 40, 40}).Create({300, -5, 0});
    RunFor(1); // it stands on the floor first
    Stand(*me, {300, 0, 0});
    // Each time that it sinks out of the map it comes back above the water, and falls in again.
    EXPECT_TRUE(RunUntil([&] { return me->IsOutOfAction(); }, 15)) << testing::PrintToString(Position());
}

TEST_F(MoverTest, OneWhoDriftsOutOverTheEdgeOfWaterWithNoBedComesBackAboveItAndDrowns) {
    DrowningWaterOf({40, 40, 40}).Create({300, -5, 0});
    RunFor(1); // it stands on the floor first
    // Only 5 inside the water's edge at x = 320. The speed of 40 given below carries him over it
    // in about an eighth of a second.
    Stand(*me, {315, 0, 0});
    RunFor(0.2f);
    me->rb->SetVelocity({40, me->rb->Velocity().y, 0}); // it sinks out of the map beside the water
    EXPECT_TRUE(RunUntil([&] { return me->IsOutOfAction(); }, 15)) << testing::PrintToString(Position());
}

TEST_F(MoverTest, OneWhoFallsBesideTheMapAfterAShoveIntoAWallComesBackWhereHeLastStoodOutsideIt) {
    RunFor(1); // it stands on the floor first
    const Vec3 stood = Position();
    // Fills z = 15 to 25 and y = 0 to 10, so the spot at {0, 2, 20} is inside it.
    SceneObject::Create("Wall", {0, 5, 20}).Add<BoxCollider>(Vec3{20, 10, 10});
    // Inside the wall for a frame, where the walker still tells of the floor that he stood on.
    me->object.SetPosition({0, 2, 20});
    RunFrames(1);
    me->object.SetPosition({300, -30, 0});
    RunFor(0.5f);
    EXPECT_LT(Distance(Position().Flat(), stood.Flat()), 1.5f) << testing::PrintToString(Position());
}

TEST_F(MoverTest, OneWhoFallsBesideTheMapAgainBeforeHeStandsComesBackOnGroundNearby) {
    // A post beside the map's floor, too narrow to walk on, where he stands, as one may on a slope that he slides off.
    SceneObject::Create("Post", {140, -20, 0}).Add<BoxCollider>(Vec3{2, 40, 2});
    me->object.SetPosition({140, 2, 0});
    RunFor(1);
    const Vec3 stood = Position();
    ASSERT_NEAR(stood.x, 140, 1);
    me->object.SetPosition({300, -30, 0});
    RunFrames(1);
    EXPECT_LT(Distance(Position().Flat(), stood.Flat()), 1) << "the first time, where he stood";
    // He falls again one frame after coming back. Sent to the post once more he would be near x =
    // 140, so an x below 120 shows that another place was chosen.
    me->object.SetPosition({300, -30, 0});
    RunFor(1.5f);
    EXPECT_LT(Position().x, 120) << testing::PrintToString(Position());
    EXPECT_NEAR(Position().y, stood.y, 0.5f) << "on the floor";
}

TEST_F(MoverTest, OnlyBotsAreFetchedOutOfARescueVolume) {
    BotRescueOf({30, 6, 30}, {{50, 0, 0}}).Create();
    // Bot and human are both inside the volume, which reaches 15 to each side; only the bot may
    // turn up at the exit.
    Stand(*Bot(0), {8, 0, 0});
    RunFor(0.2f);
    EXPECT_TRUE(IsNear(Position(), {0, 2, 0}, 0.1f));
    EXPECT_TRUE(IsNear(Bot(0)->object.Position(), {50, 2, 0}, 0.1f));
}

} // namespace
} // namespace tolvenar
