/*
 * Builds complete character models and checks what a rig does with skins, animation layers, body
 * resets and aim. A test gets its model from Make, pushes on the rig's handles, lets a few frames
 * or a moment pass so that the rig can answer, and then reads scale, position or direction back
 * from the parts.
 */
#include "content/characters/bixels/ChoccyModel.h"
#include "content/characters/santas/GrommelModel.h"
#include "engine/scene/Template.h"
#include "game/world/looks/MaterialEffects.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

class RigTest : public EngineTest {
protected:
    template <class Model>
    Model Make(Model (*recipe)(SceneObject&)) {
        // The recipe runs inside Create, so its result is caught here and copied out. The optional
        // also spares Model a default constructor.
        std::optional<Model> model;
        Template("Model", [&](SceneObject& root) { model.emplace(recipe(root)); }).Create();
        return *model;
    }
};

TEST_F(RigTest, ASkinChangesOneCopyAndABadNumberGivesTheFirst) {
    const ChoccyModel dressed = Make(AddChoccyModel), plain = Make(AddChoccyModel);
    const auto look = [](const ChoccyModel& model) {
        SceneObject& torso = model.rig.armatureBody;
        return std::tuple(torso.Get<MeshRenderer>()->mesh, model.leftChip.mesh,
                          torso.Get<MeshRenderer>()->GetMaterial(), torso.Get<TextureOffsetor>()->IsEnabled());
    };
    dressed.rig.skins.SetSkin(1);
    RunFrames(2);
    EXPECT_NE(std::get<0>(look(dressed)), std::get<0>(look(plain)));
    EXPECT_NE(dressed.leftChip.mesh, plain.leftChip.mesh);
    EXPECT_TRUE(std::get<3>(look(dressed)));
    // No frame runs before the comparison, so the fall back to the first skin has to show at once.
    dressed.rig.skins.SetSkin(7);
    EXPECT_EQ(look(dressed), look(plain));
}

TEST_F(RigTest, ABixelIsWholeAgainAfterDeathAndPinnedHands) {
    const BixelRig rig = Make(AddChoccyModel).rig;
    const auto size = [&](const char* part) { return rig.body.Find(part)->LocalScale().x; };
    rig.anim.SetTrigger("AttackLeft");
    rig.anim.SetLayerWeight(6, 1);
    RunFor(0.2f);
    EXPECT_TRUE(rig.anim.IsInState(5, "AttackLeft"));
    EXPECT_EQ(size("Eyes"), 0);
    EXPECT_EQ(size("Crosses"), 1);

    // The hand is pulled away and turned about on purpose: switching the body off and on, plus one
    // frame, must undo that as well as the face.
    rig.rightHand.MoveTo({9, 9, 9}, Quat::Yaw(180));
    rig.body.SetActive(false);
    rig.anim.SetLayerWeight(6, 0);
    rig.body.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(size("Eyes"), 1);
    EXPECT_EQ(size("Crosses") + size("Scowl") + size("Gasp"), 0);
    EXPECT_LT(rig.rightHand.Position().Length(), 3);
    EXPECT_GT(rig.rightHand.Forward().z, 0.9f);
}

TEST_F(RigTest, ASantaHoldsItsCatchUprightAndBendsWithItsAim) {
    const SantaRig rig = Make(AddGrommelModel).rig;
    SceneObject& caught = rig.rightHand.AddChild("Caught", {-0.13f, -0.1f, -0.06f}, Quat::Euler(-205, 30, 0));
    RunFrames(1);
    EXPECT_GT(caught.Up().y, 0.9f);
    EXPECT_LT(caught.Forward().z, -0.8f);

    rig.cameraPoint.SetLocalEuler({25, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(Angle(rig.headBone.Parent()->Forward(), rig.cameraPoint.Forward()), 0, 1);
    // A pitch of 25 was followed in full, but 80 goes past the limit, and the bend stops at 30.
    rig.cameraPoint.SetLocalEuler({80, 0, 0});
    RunFrames(1);
    EXPECT_NEAR(Angle(rig.headBone.Parent()->Forward(), Vec3::forward), 30, 1);
}

} // namespace
} // namespace tolvenar
