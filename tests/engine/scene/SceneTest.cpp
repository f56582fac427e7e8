/*
 * Records the life-cycle steps of components in a shared diary and compares them, in order, with
 * what creation, frames, destruction and scene loads should produce. Taking the diary also empties
 * it, so each comparison covers just the steps since the one before. The remaining tests check
 * poses under reparenting, the sense of rotations, and what survives a load. Objects are watched
 * through Ref, which turns false once its object is gone.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

/// Writes every step that it is given into a shared diary.
class Diarist : public Component {
public:
    static inline std::string diary;
    static std::string Take() { return std::exchange(diary, ""); }

    explicit Diarist(std::string name) : name(std::move(name)) {}

private:
    void Note(const char* step) const { diary += name + "." + step + " "; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string name;
};

class SceneTest : public EngineTest {
    // The diary is static and outlives a test, so whatever the test before left in it has to go.
    void SetUp() override { Diarist::Take(); }
};

TEST_F(SceneTest, ComponentsComeAliveInOrderOnceTheRecipeIsDone) {
    const Template family("Family", [](SceneObject& root) {
        root.Add<Diarist>("a");
        root.AddChild("Off").Add<Diarist>("b").SetEnabled(false);
        SceneObject& hidden = root.AddChild("Hidden");
        hidden.Add<Diarist>("c");
        hidden.SetActive(false);
        // No step may run while the recipe is still building, or a component would wake among
        // half-made siblings.
        EXPECT_EQ(Diarist::diary, "");
    });
    EXPECT_TRUE(family.Read<Diarist>());
    const Ref root = family.Create();
    EXPECT_EQ(root->name, "Family(Clone)");
    // Disabled "b" is created but not enabled, and "c" under an inactive object is not even
    // created. The exact text also shows that Read above left no steps behind.
    EXPECT_EQ(Diarist::Take(), "a.create b.create a.enable ");
    RunFrames(1);
    EXPECT_EQ(Diarist::Take(), "a.start a.frame a.after ");

    root->Find("Hidden")->SetActive(true);
    // Enabling anew repeats enable but not start, as the next diary entry shows.
    root->Get<Diarist>()->SetEnabled(false);
    root->Get<Diarist>()->SetEnabled(true);
    EXPECT_EQ(Diarist::Take(), "c.create c.enable a.disable a.enable ");

    const auto child = root->Find("Off");
    root->Destroy();
    // Destroy only marks the tree. Everything in it lives on until the end of the frame, so both
    // get their frame and after steps below.
    EXPECT_TRUE(child);
    RunFrames(1);
    // All disables come before the first destroy. "b" was never enabled and so has no disable.
    EXPECT_EQ(Diarist::Take(),
              "c.start a.frame c.frame a.after c.after a.disable c.disable a.destroy b.destroy c.destroy ");
    EXPECT_FALSE(root);
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, AFailingStepIsLoggedAndTheOthersStillRun) {
    struct Clumsy : Component {
        Ref<SceneObject> missing;
        void OnFrame() override { missing->SetActive(false); }
    };
    SceneObject& object = SceneObject::Create("Object");
    object.Add<Clumsy>();
    // Added after the failing component, so its steps show that an error in one does not cut the
    // frame short for the next.
    object.Add<Diarist>("a");
    RunFrames(1);
    expectedErrors = 1;
    EXPECT_EQ(Diarist::Take(), "a.create a.enable a.start a.frame a.after ");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    SceneObject& parent = SceneObject::Create("Parent", {1, 2, 3}, Quat::Euler(20, 90, 0));
    parent.SetLocalScale(4);
    SceneObject& child = SceneObject::Create("Child", {5, 0, 0}, Quat::Yaw(30));
    child.SetParent(parent);
    EXPECT_TRUE(IsNear(child.Position(), {5, 0, 0}));
    // Keeping a world scale of one under a parent scaled by 4 takes a local scale of a quarter.
    EXPECT_TRUE(IsNear(child.Scale(), Vec3::one));
    EXPECT_NEAR(Angle(child.Rotation(), Quat::Yaw(30)), 0, 1e-3);
    parent.Move(Vec3::up);
    EXPECT_TRUE(IsNear(child.Position(), {5, 1, 0}));
    // The parent under its own child would close a loop, so the call changes nothing and the
    // parent stays a root.
    parent.SetParent(child);
    EXPECT_FALSE(parent.Parent());
}

TEST_F(SceneTest, RotationsAreLeftHandedAndReadBackWrapped) {
    EXPECT_TRUE(IsNear(Quat::Yaw(90) * Vec3::forward, Vec3::right));
    EXPECT_TRUE(IsNear(Quat::Euler(90, 0, 0) * Vec3::forward, Vec3::down));
    // Angles come back within 0 to 360: -30 as 330 and -100 as 260.
    EXPECT_TRUE(IsNear(Quat::Euler(-30, -100, 45).EulerAngles(), {330, 260, 45}));
    // Up and down are the hard cases, as they run parallel to the usual up vector and leave the
    // turn about it open.
    for (const Vec3 direction : {Vec3{1, 2, 3}, Vec3{-3, 0.2, -1}, Vec3::back, Vec3::up, Vec3::down})
        EXPECT_TRUE(IsNear(Quat::LookRotation(direction) * Vec3::forward, direction.Normalized()));
    EXPECT_EQ(Quat::LookRotation(Vec3::zero), Quat::identity);
}

/// Lets go of what it carries as it goes, as a Bixel does of its item.
class Carrier : public Component {
public:
    Ref<SceneObject> carried;

    // The carried object becomes a root in the middle of the teardown, after the load has begun to
    // clear the old roots.
    void OnDestroy() override { carried->SetParent(nullptr); }
};

TEST_F(SceneTest, ALoadSpansFramesAndSparesOnlyKeptObjects) {
    const Ref old = SceneObject::Create("Old"), kept = SceneObject::Create("Kept");
    const Ref<SceneObject> carried = old->AddChild("Carried");
    old->Add<Carrier>().carried = carried;
    kept->KeepAcrossScenes();
    Scenes::Register("Next", {[](Scene& scene) { scene.Add("First").Add<Diarist>("a"); },
                              [](Scene& scene) { scene.Add("Second").Add<Diarist>("b"); }});
    Scenes::Load("Next");
    RunFrames(2);
    // Two recipe steps and the change of scenes make three parts, one a frame. After two frames
    // everything is built but the old scene still stands.
    EXPECT_NEAR(Scenes::Progress(), 2 / 3.f, 1e-6);
    EXPECT_TRUE(old);
    // Even a search through everything must not find the new objects before the change.
    EXPECT_FALSE(World::FindNamed("First", Search::All));
    RunFrames(1);
    // All components of the new scene are created before the first is enabled, across the separate
    // steps too.
    EXPECT_EQ(Diarist::Take(), "a.create b.create a.enable b.enable ");
    EXPECT_EQ(Scenes::Current(), "Next");
    EXPECT_FALSE(old);
    EXPECT_FALSE(carried) << "what the old scene set free goes with it";
    EXPECT_TRUE(kept);
}

/// Reaches as it goes for something under another root, as a Bixel for its camera when it lets go of an item.
class Reacher : public Component {
public:
    Ref<SceneObject> other;

    void OnDestroy() override {
        Diarist::diary += other ? "there " : "gone ";
        if (other) other->SetActive(false);
    }
};

TEST_F(SceneTest, ALoadDestroysTheOldRootsAsOneWhicheverGoesFirst) {
    const Ref older = SceneObject::Create("Older"), younger = SceneObject::Create("Younger");
    older->Add<Reacher>().other = younger;
    younger->Add<Reacher>().other = older;
    Scenes::Register("Next", {[](Scene& scene) { scene.Add("New"); }});
    Scenes::LoadNow("Next");
    // Each finds the other still there, though one of them must go first. So no root may be freed
    // until every old root has had its destroy step.
    EXPECT_EQ(Diarist::Take(), "there there ");
    EXPECT_FALSE(older);
    EXPECT_FALSE(younger);
    EXPECT_TRUE(World::FindNamed("New"));
}

} // namespace
} // namespace tolvenar
