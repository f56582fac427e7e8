/*
 * Runs bodies over floors, walls, ramps and lifts and checks where they end up, how high and low
 * they went and how many collisions began. A driver component sits on most of the bodies, sets
 * their walking speed and presses them down on each physics step, and records their extremes
 * there. Expected positions follow from speed, time and shape sizes. Frames last 1/60 of a second
 * and physics steps 0.02, so the two do not line up.
 */
#include "support/Blocks.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

/// Moves its body as a character does, and notes what happens to it.
struct Driver : Component {
    // Empty leaves the velocity to physics, while a zero vector stops sideways movement on each
    // step. Crates start with the first, standing characters use the second.
    std::optional<Vec3> walk;
    float highest = -1e9f, lowest = 1e9f;
    int bumps = 0;
    // Looked up and dereferenced during construction, so the body must be on the object before the
    // driver is added.
    RigidBody& body = *object.Get<RigidBody>();

    void OnPhysicsStep() override {
        if (walk) body.SetFlatVelocity(*walk);
        body.AddForce(Vec3::down * 70);
        // Taken per physics step and not per frame, so a short hop between two frames is not
        // missed.
        highest = std::max(highest, object.Position().y);
        lowest = std::min(lowest, object.Position().y);
    }
    void OnCollisionEnter(const Collision&) override { ++bumps; }
};

struct RigidBodyTest : EngineTest {
    template <class T>
    static Driver& Make(Vec3 position, Freeze constraints, auto... size) {
        // The order matters: the collider and the body come first, and the driver last because it
        // looks up the body.
        SceneObject& object = SceneObject::Create("Body", position);
        object.Add<T>(size...);
        object.Add<RigidBody>(1, constraints);
        return object.Add<Driver>();
    }
    static Driver& Character(Vec3 feet, Vec3 walk) {
        // The capsule is 4 high and placed by its middle, so feet at y = 0 put the object at y =
        // 2.
        Driver& driver = Make<CapsuleCollider>(feet + Vec3::up * 2, Freeze::Rotation, 1, 4);
        driver.walk = walk;
        return driver;
    }
    static Driver& Crate(Vec3 position) { return Make<BoxCollider>(position, Freeze::None, Vec3::one * 2); }
};

TEST_F(RigidBodyTest, NothingHopsAtTheSeamsOfLevelGround) {
    blocks::TiledFloor(50, 2);
    // The boxes carry on from the tiles at x = 50, with tops level at 0, up to x = 150. The bodies
    // thus cross seams between tiles and between separate colliders.
    for (int i = 0; i < 20; ++i) blocks::Box({52.5f + 5 * i, -1, 0}, {5, 2, 100});
    Driver& character = Character({-45, 0, -20}, {45, 0, 9});
    Driver& crate = Crate({-45, 1, -30});
    crate.walk = Vec3{45, 0, 0};
    // Friction at the base would work against the driven speed and could tip the crate.
    crate.object.Get<Collider>()->material.friction = 0;
    RunFor(4);
    // -45 + 45 * 4 = 135, so even a brief snag on a seam would show as lost distance.
    EXPECT_NEAR(character.object.Position().x, 135, 1.5f);
    EXPECT_LT(character.highest - character.lowest, 0.01f);
    EXPECT_NEAR(crate.object.Position().x, 135, 3);
    EXPECT_LT(crate.highest - crate.lowest, 0.1f);
}

TEST_F(RigidBodyTest, ACharacterSlidesAlongWallsAndCannotClimbCliffsOrSqueezeUnderBeams) {
    blocks::Floor();
    blocks::Box({5, 10, -100}, {0.1f, 20, 100});
    // Leaning back by 25 degrees makes a slope of 65 degrees, which has to act as a wall.
    blocks::Box({10, 0, 0}, {2, 80, 20}, Quat::Euler(0, 0, -25));
    blocks::Box({20, 4.5f, 50}, {20, 2, 20});
    Driver &slider = Character({0, 0, -140}, {30, 0, 30}), &climber = Character({}, {45, 0, 0});
    Driver& squeezer = Character({0, 0, 50}, {45, 0, 0});
    RunFor(2);
    // The wall's face is at x = 4.95, less the radius of 1. Along the wall no speed is lost: -140
    // + 30 * 2 = -80.
    EXPECT_TRUE(IsNear(slider.object.Position(), {3.95f, 2, -80}, 1));
    // One for the ground and one for the wall, so contact is not lost and found again while
    // sliding.
    EXPECT_EQ(slider.bumps, 2);
    EXPECT_LT(climber.highest, 2.1f);
    // The beam's underside is at 3.5 and the character is 4 high, so it must stop before x = 10
    // without being pressed into the floor.
    EXPECT_LT(squeezer.object.Position().x, 10);
    EXPECT_GT(squeezer.lowest, 1.9f);
}

TEST_F(RigidBodyTest, ACharacterKeepsToRampsAndStepsAndStandsStillOnThem) {
    blocks::Floor();
    for (const float tilt : {30.f, -30.f}) {
        const Quat rotation = Quat::Euler(0, 0, tilt); // a ridge 10 high at x = 30
        // The offset is turned with the box, which puts the upper end of each ramp's top surface
        // exactly at (30, 10).
        blocks::Box(Vec3{30, 10, 0} + rotation * Vec3{-20 * Sign(tilt), -0.5f, 0}, {40, 1, 20}, rotation);
    }
    blocks::Box({30, 0, 50}, {20, 1.4f, 20});
    Driver &runner = Character({}, {40, 0, 0}), &stepper = Character({0, 0, 50}, {40, 0, 0});
    Driver& stander = Character({22, 6, 5}, {});
    RunFor(1.5f);
    EXPECT_TRUE(IsNear(runner.object.Position(), {60, 2, 0}, 1));
    EXPECT_NEAR(runner.highest, 12, 0.3f);
    EXPECT_TRUE(IsNear(stepper.object.Position(), {60, 2, 50}, 1.5f));
    // The step's top is at 0.7, so the middle of the capsule rises from 2 to 2.7 and no higher.
    EXPECT_NEAR(stepper.highest, 2.7f, 0.05f);
    EXPECT_NEAR(stander.object.Position().x, 22, 0.01f);
    // Asleep on a slope of 30 degrees, although the driver still sets its speed and pushes it down
    // on each step.
    EXPECT_TRUE(stander.body.IsSleeping());
    stander.body.AddImpulse({0, 30, 0});
    RunFor(0.3f);
    // The impulse gives a mass of 1 a speed of 30, or 9 units in 0.3 seconds, less about 3 for the
    // driver's downward push. Starting near 7.5, it passes 11 only if the impulse wakes the body.
    EXPECT_GT(stander.object.Position().y, 11);
}

TEST_F(RigidBodyTest, AKinematicGiantShovesACharacterButNotThroughAWall) {
    blocks::Floor();
    blocks::Box({10, 10, 0}, {0.1f, 20, 100});
    SceneObject& character = Character({}, {}).object;
    SceneObject& giant = SceneObject::Create("Giant", {-10, 7.5f, 0});
    giant.Add<BoxCollider>(Vec3{6, 15, 6});
    giant.Add<RigidBody>().SetKinematic(true);
    RunFor(1);
    for (int frame = 0; frame < 60; ++frame) {
        // Stops with its front face at 9.5, which leaves 0.45 before the wall at 9.95, far less
        // than the character's width of 2.
        giant.SetPosition(MoveTowards(giant.Position(), {6.5f, 7.5f, 0}, 45 * frameTime));
        RunFrames(1);
    }
    // 9.95 - 1 = 8.95: squeezed from both sides, the character stays in front of the wall and
    // overlaps the giant instead.
    EXPECT_TRUE(IsNear(character.Position(), {8.95f, 2, 0}, 0.1f));
}

TEST_F(RigidBodyTest, ACharacterThatIsPlacedHalfInTheGroundComesUp) {
    blocks::TiledFloor(10, 2);
    const SceneObject& character = Character({0.5f, -2.3f, 0.8f}, {}).object;
    RunFor(0.5f);
    // It comes straight up, with x and z kept, and is not pushed out sideways or downwards.
    EXPECT_TRUE(IsNear(character.Position(), {0.5f, 2, 0.8f}, 0.05f));
}

TEST_F(RigidBodyTest, NoBodyTunnels) {
    blocks::Floor();
    // A floor of tiles stood on end makes a wall without thickness, the hardest thing for a fast
    // body to hit.
    blocks::TiledFloor(40, 10).object.MoveTo({0, 0, 33.3f}, Quat::Euler(-90, 0, 0));
    const std::array fast{&Character({}, {0, 0, 150}), &Crate({10, 5, 0}),
                          &Make<SphereCollider>({20, 5, 0}, Freeze::None, 0.3f)};
    for (Driver* driver : fast) driver->body.SetVelocity({0, 0, 150});
    RunFor(1);
    for (const Driver* driver : fast) {
        EXPECT_LT(driver->object.Position().z, 33.3f);
        // Even the small ball rests at 0.3, so a lower value means sinking into the floor.
        EXPECT_GT(driver->lowest, 0.2f);
        // The floor and the wall at least. Bouncing may add more.
        EXPECT_GE(driver->bumps, 2);
    }
}

TEST_F(RigidBodyTest, APileSleepsUnderASteadyForceAndWakesWhenDisturbed) {
    blocks::Floor();
    BoxCollider& table = blocks::Box({0, 5, 0}, {20, 10, 20});
    Driver &low = Crate({0, 12, 0}), &high = Crate({0.3f, 16, 0}), &tilted = Crate({30, 9, 0});
    tilted.object.SetEuler({30, 20, 40});
    RunFor(4);
    for (const Driver* crate : {&low, &high, &tilted}) EXPECT_TRUE(crate->body.IsSleeping());
    EXPECT_TRUE(IsNear(high.object.Position(), {0.3f, 13, 0}, 0.2f));
    // Whichever face it lands on, a crate 2 wide that lies flat has its middle at 1.
    EXPECT_NEAR(tilted.object.Position().y, 1, 0.05f);

    // The crates on the table are asleep and must wake when their support goes. Stacked on the
    // floor, the upper one is at 3.
    table.SetEnabled(false);
    const float before = tilted.object.Position().x;
    Character(tilted.object.Position().Flat() - Vec3::right * 6, {10, 0, 0});
    RunFor(1.5f);
    EXPECT_LT(high.object.Position().y, 3.2f);
    EXPECT_GT(tilted.object.Position().x, before + 1);
}

TEST_F(RigidBodyTest, ABallBouncesAndBodiesRideLiftsAndParents) {
    blocks::Floor();
    Driver& ball = Make<SphereCollider>({0, 11, 0}, Freeze::None, 1);
    ball.object.Get<Collider>()->material.bounciness = 0.7f;
    RunFor(0.6f);
    // Forgets the drop from 11, so that only the rebound is measured. With a push of 70 besides
    // gravity, the fall of 10 takes at most about 0.53 seconds, so the ball has bounced by now.
    ball.highest = 0;
    RunFor(0.6f);
    // Speed after the bounce is 0.7 of the speed before, and height goes with its square: 10 *
    // 0.49 = 4.9 above the resting height of 1.
    EXPECT_NEAR(ball.highest, 1 + 10 * 0.7f * 0.7f, 1);

    SceneObject& lift = blocks::Box({50, 1, 0}, {20, 2, 20}).object;
    lift.Add<RigidBody>().SetKinematic(true);
    Driver &rider = Character({50, 2, 0}, {}), &cargo = Crate({50, 3, 5});
    // A child is moved by its parent and also stands on it, and must not be carried twice.
    rider.object.SetParent(lift);
    RunFor(1);
    for (int frame = 0; frame < 120; ++frame) {
        lift.Move(Vec3{3, 5, 0} * frameTime);
        RunFrames(1);
    }
    // 120 frames are 2 seconds, so the lift moves by (6, 10, 0). The cargo is carried by contact
    // alone and gets a wider margin.
    EXPECT_TRUE(IsNear(rider.object.Position(), {56, 14, 0}, 0.2f));
    EXPECT_TRUE(IsNear(cargo.object.Position(), {56, 13, 5}, 0.7f));
}

TEST_F(RigidBodyTest, ForceModesDragLocksAndGoingKinematic) {
    const std::pair<ForceMode, float> cases[]{{ForceMode::Force, 1},
                                              {ForceMode::Acceleration, 2},
                                              {ForceMode::Impulse, 50},
                                              {ForceMode::VelocityChange, 100}};
    // Locking y takes out gravity and the upward half of each push.
    RigidBody& body = SceneObject::Create("Body").Add<RigidBody>(2, Freeze::PositionY);
    for (const auto& [mode, speed] : cases) {
        body.SetVelocity({});
        // Two pushes of 50 add up to 100 and last for one step of 0.02 seconds. With a mass of 2,
        // Force gives 100 * 0.02 / 2 = 1, Acceleration 100 * 0.02 = 2, Impulse 100 / 2 = 50 and
        // VelocityChange 100.
        for (int twice = 0; twice < 2; ++twice) body.AddForce({50, 50, 0}, mode);
        RunFrames(6);
        EXPECT_TRUE(IsNear(body.Velocity(), {speed, 0, 0}));
    }
    body.drag = 1;
    RunFor(1);
    // Starts from the 100 left by the last case. A drag of 1 for one second divides it by e, to
    // about 36.8.
    EXPECT_NEAR(body.Velocity().x, 100 / std::numbers::e, 1.5);
    body.SetKinematic(true);
    body.AddImpulse({9, 0, 0});
    body.SetKinematic(false);
    // Neither the old speed nor an impulse given while kinematic may come back later.
    EXPECT_EQ(body.Velocity(), Vec3::zero);
}

TEST_F(RigidBodyTest, IsDrawnSmoothlyWhileItsRotationIsWrittenAndTeleportsWhenItsPositionIs) {
    blocks::Floor();
    SceneObject& character = Character({}, {30, 0, 0}).object;
    RunFrames(5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = character.Position().x;
        character.Rotate({0, 3, 0});
        RunFrames(1);
        // A step moves the body by 0.6, and some frames contain no step, so an even 0.5 per frame
        // needs blending between steps. Writing the rotation must not disturb that.
        EXPECT_NEAR(character.Position().x - before, 30 * frameTime, 0.01f);
    }
    EXPECT_NEAR(character.Euler().y, 90, 0.01f);
    character.SetPosition({0, 2, 80});
    RunFrames(1);
    // One frame later it is at the new place, with at most a step of walking added, and not
    // blended from the old one.
    EXPECT_TRUE(IsNear(character.Position(), {0, 2, 80}, 0.7f));
}

} // namespace
} // namespace tolvenar
