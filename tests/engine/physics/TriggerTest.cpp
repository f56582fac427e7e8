/*
 * Checks that trigger volumes report enter, stay and exit correctly, and that raycasts and overlap
 * queries find shapes at the right distance. The fixture gives one probe object a trigger sphere
 * and a listener. Tests move either side, run frames and read the listener's counters, which keep
 * adding up until a test resets them. The raycast tests query the scene directly, without frames
 * or listeners.
 */
#include "support/Blocks.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

struct Listener : Component {
    int enters = 0, stays = 0, exits = 0;
    List<std::string> met;
    std::function<void()> onEnter;

    void OnTriggerEnter(Collider& other) override {
        ++enters;
        met.Add(other.object.name);
        // Called last, because a handler may destroy this very listener, after which no member may
        // be touched.
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

struct TriggerTest : EngineTest {
    SceneObject& probe = SceneObject::Create("Probe");
    // Built from the probe, so it has to be declared after it.
    SphereCollider& volume = AddTrigger<SphereCollider>(probe, 0.5f);
    Listener& heard = probe.Add<Listener>();
};

TEST_F(TriggerTest, MeetsEveryKindOfColliderWhenItsParentMoves) {
    SceneObject& carrier = SceneObject::Create("Carrier", {0, 50, 0});
    // The probe keeps its local position of zero and so starts 50 above the origin, out of reach.
    // Later only the carrier moves.
    probe.SetParentKeepingLocal(carrier);
    for (const std::string kind : {"static", "kinematic", "dynamic", "trigger"}) {
        SCOPED_TRACE(kind);
        SceneObject& other = SceneObject::Create(kind);
        SceneObject& part = other.AddChild("Part");
        part.Add<BoxCollider>().SetTrigger(kind == "trigger");
        const bool hasBody = kind == "kinematic" || kind == "dynamic";
        if (hasBody) other.Add<RigidBody>(1, Freeze::All).SetKinematic(kind == "kinematic");
        Listener &onPart = part.Add<Listener>(), &onBody = other.Add<Listener>();
        // A disabled listener still has to receive trigger events, which is why it is checked
        // below along with the others.
        onPart.SetEnabled(false);
        heard.enters = heard.stays = heard.exits = 0;

        RunFor(1);
        carrier.SetPosition({});
        RunFor(1);
        carrier.SetPosition({0, 50, 0});
        RunFor(1);
        // One second holds about 50 steps. Dividing by 45 in whole numbers gives 1 for 45 to 89
        // stays, so a few steps more or less do not matter.
        for (const Listener* side : {&heard, &onPart})
            EXPECT_EQ((std::array{side->enters, side->stays / 45, side->exits}), (std::array{1, 1, 1}));
        // The events reach the parent object only if it carries the body that the collider belongs
        // to.
        EXPECT_EQ(onBody.enters, hasBody ? 1 : 0);
        // Removed at once, so the next kind is met alone.
        other.DestroyNow();
    }
}

TEST_F(TriggerTest, OnlySwitchingOffAndOnReportsAnOverlapAfresh) {
    blocks::Box({}, Vec3::one);
    RigidBody& body = probe.Add<RigidBody>(1, Freeze::All);
    RunFrames(3);
    // Changing the radius or the kind of body during an overlap must not look like a new meeting.
    volume.SetRadius(2);
    body.SetKinematic(true);
    RunFrames(3);
    EXPECT_EQ(heard.enters, 1);
    // Off and on with no frame between: the overlap is forgotten without an exit and then reported
    // as new.
    volume.SetEnabled(false);
    volume.SetEnabled(true);
    RunFrames(3);
    EXPECT_EQ(heard.enters, 2);
    EXPECT_EQ(heard.exits, 0);
}

TEST_F(TriggerTest, FollowsTheMatrixAndLeavesOutItsOwnBodyAndWhatIsParked) {
    Physics::SetLayersMeet(Layer{0}, Layer{3}, false);
    probe.Add<RigidBody>().SetKinematic(true);
    // Overlaps the volume throughout, but hangs on the same body and so must not be counted.
    probe.AddChild("Own").Add<BoxCollider>();
    SceneObject& other = blocks::Box({}, Vec3::one).object;
    other.SetLayer({3});
    RunFrames(3);
    EXPECT_EQ(heard.enters, 0);
    other.SetLayer({1});
    RunFrames(3);
    EXPECT_EQ(heard.enters, 1);
    // Both go to the same spot and would still overlap there, so the exit comes from being parked
    // so far down.
    for (SceneObject* parked : {&probe, &other}) parked->SetPosition({0, -10000, 0});
    RunFrames(3);
    EXPECT_EQ(heard.exits, 1);
}

TEST_F(TriggerTest, AFastShotMeetsThinThingsInOrderHoweverItIsMoved) {
    volume.SetRadius(0.1f);
    // The farther wall is created first, so creation order would give the wrong answer.
    blocks::Box({0, 0, 20.9f}, {9, 9, 0.05f}).object.name = "Second";
    blocks::Box({0, 0, 20.5f}, {9, 9, 0.05f}).object.name = "First";
    blocks::TiledFloor(4, 1).object.MoveTo({0, 0, 31.1f}, Quat::Euler(90, 0, 0));
    const List<std::string> all{"First", "Second", "Tiles"};
    for (int frame = 0; frame < 30; ++frame) {
        // About 1.67 per frame, while the walls are 0.4 apart and 0.05 thick. The shot can pass
        // both within one frame, so the whole path has to be swept and sorted by distance.
        probe.Translate(Vec3::forward * (100 * frameTime));
        RunFrames(1);
    }
    EXPECT_EQ(heard.met, all);
    EXPECT_EQ(heard.exits, 3);

    probe.SetPosition({}); // a teleport meets nothing
    RunFrames(3);
    heard.met.clear();
    RigidBody& body = probe.Add<RigidBody>();
    // Keeps the shot level on its line through the three walls.
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 100});
    RunFor(0.5f);
    EXPECT_EQ(heard.met, all);

    heard.met.clear();
    // Switching the volume off in the first handler must also drop the hits already found farther
    // along the same path. The body still has its speed of 100 from before.
    heard.onEnter = [&] { volume.SetEnabled(false); };
    probe.SetPosition({});
    RunFor(0.5f);
    EXPECT_EQ(heard.met, List<std::string>{"First"});
}

TEST_F(TriggerTest, AHandlerMayDestroyEitherSide) {
    for (int i = 0; i < 3; ++i) blocks::Box({}, Vec3::one).object.Add<Listener>();
    int calls = 0;
    heard.onEnter = [&] {
        // Counted before the destruction, because the handler itself is stored in the listener
        // that goes with the probe.
        ++calls;
        probe.DestroyNow();
    };
    RunFrames(5);
    // The other two boxes overlap as well, but once the probe is gone they must not be reported.
    EXPECT_EQ(calls, 1);
}

using RaycastTest = EngineTest;

TEST_F(RaycastTest, HitsEachShapeFromOutsideOnly) {
    const auto wedge = std::make_shared<Mesh>();
    for (const Vec3 corner : {Vec3{-1, -1, -1}, Vec3{3, -1, -1}, Vec3{-1, 3, -1}, Vec3{0, 0, 3}})
        wedge->vertices.push_back({corner});
    // The triangle leaves out the fourth corner, so the convex form has to be built from all the
    // vertices and not from the faces.
    wedge->indices = {0, 1, 2};
    const std::vector<std::function<void(SceneObject&)>> shapes{
        [](SceneObject& on) { on.Add<BoxCollider>(Vec3::one * 2); },
        [](SceneObject& on) { AddTrigger<SphereCollider>(on, 1); },
        [](SceneObject& on) { on.Add<CapsuleCollider>(1, 6); },
        [](SceneObject& on) { on.Add<CapsuleCollider>(0.5f, 2, Vec3{}, CapsuleCollider::Axis::Z); },
        [&](SceneObject& on) { on.Add<MeshCollider>(wedge, MeshCollider::Form::Convex); }};
    for (const auto& addShape : shapes) {
        SceneObject& target = SceneObject::Create("Target");
        addShape(target);
        // Each shape reaches 1 towards its local -z. The turn points that side at the ray and the
        // scale doubles it, so the surface lies at 10 - 2 = 8. Moving after the collider is added
        // checks that it follows.
        target.MoveTo({10, 0, 0}, Quat::Yaw(90));
        target.SetLocalScale(2);
        // The direction is 5 long on purpose: its length must not change the hit point.
        const RaycastHit hit = Physics::Raycast({}, {5, 0, 0});
        EXPECT_TRUE(IsNear(hit.point, {8, 0, 0}, 0.01f));
        EXPECT_TRUE(IsNear(hit.normal, Vec3::left, 0.01f));
        EXPECT_FALSE(Physics::Raycast({}, Vec3::right, 7.9f));
        EXPECT_FALSE(Physics::Raycast({}, Vec3::right, 20, Layer{1}));
        // This ray starts inside the shape, and the far side must not count as a hit.
        EXPECT_FALSE(Physics::Raycast({9.5f, 0, 0}, Vec3::right));
        // From x = 7 the surface is 1 away, so a radius of 1.1 touches it and 0.9 does not.
        EXPECT_EQ(Physics::OverlapSphere({7, 0, 0}, 1.1f).Count(), 1);
        EXPECT_EQ(Physics::OverlapSphere({7, 0, 0}, 0.9f).Count(), 0);
        target.DestroyNow();
    }
    blocks::TiledFloor(10, 1);
    EXPECT_TRUE(IsNear(Physics::Raycast({1, 5, 1}, Vec3::down).point, {1, 0, 1})) << "on a corner of six triangles";
}

} // namespace
} // namespace tolvenar
