/*
 * Assembles a Santa's model from a SantaLook and keeps its aim and arms right while it plays.
 * AddSantaRig builds two places for the arms, on the chest and before the camera, but just one
 * pair of arms, on a mount that SantaPosture moves between them each frame. Which place is used
 * depends on whether the headless object is active. Joints in the look are measured from the
 * Santa's origin, so each is turned into an offset from its parent by subtraction.
 */
#include "content/characters/SantaRig.h"

#include "content/characters/SantaMoves.h"
#include "engine/render/Light.h"
#include "game/characters/BendChest.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr float eyeHeight = 12.8f;
constexpr Vec3 belowCamera{3.4f, eyeHeight - 5, 0}; // where the sleeves come from in first person
constexpr Vec3 palm{0, 0, 3.5f};                    // from the elbow

/// Bends the chest with the aim, carries the arms on the body or before the camera, and keeps each sleeve stretched
/// from its shoulder to its elbow.
class SantaPosture : public Component {
public:
    // Both shoulders are in the space of the Arms object, which is also the parent of sleeve and
    // forearm, so positions can be subtracted directly.
    struct Arm {
        Ref<SceneObject> sleeve, forearm;
        Vec3 shoulder, shoulderOutOfView;

        // The sleeve's shape is one unit long along z, so its z scale is simply the distance to
        // the elbow. With the default joints the span is (1.8, -2.2, 0.9) and the scale about
        // 2.98.
        void Stretch(bool firstPerson) const {
            const Vec3 from = firstPerson ? shoulderOutOfView : shoulder, span = forearm->LocalPosition() - from;
            sleeve->SetLocalPose({from, Quat::LookRotation(span), {1, 1, span.Length()}});
        }
    };

    Ref<SceneObject> cameraPoint, chest, back, armsOnBody, armsInView, armsMount;
    Arm right, left;
    Quat upright; // the back's rotation at rest

    void OnAfterFrame() override {
        constexpr float furthestBack = -22, furthestForward = 30; // degrees
        // Euler angles may come as 350 instead of -10; DeltaAngle gives the signed angle that the
        // clamp needs.
        const float pitch = DeltaAngle(0, cameraPoint->LocalEuler().x);
        // The chest follows the full aim, and the back below then turns by the clamped pitch minus
        // the pitch. At 50 degrees that is 30 - 50 = -20, leaving a bend of 30; within the limits
        // it is 0.
        BendChest(*chest, *cameraPoint);
        // The back takes back whatever is more than a round belly allows.
        back->SetLocalRotation(upright * Quat::Euler(Clamp(pitch, furthestBack, furthestForward) - pitch, 0, 0));
        const bool firstPerson = armsInView->IsActive();
        // The arms are moved as a whole rather than swapped, so the same clips and whatever hangs
        // from the hands serve both views. The sleeves come after, as their starting point depends
        // on the view.
        armsMount->MoveTo(firstPerson ? *armsInView : *armsOnBody);
        right.Stretch(firstPerson);
        left.Stretch(firstPerson);
    }
};

SceneObject& AddHead(SceneObject& chest, const SantaLook& look) {
    SceneObject& head = AddPart(chest, "Head", look.neck - look.waist, look.head);
    AddPart(head, "Jaw", look.mouth - look.neck, look.jaw);
    // Stays at a scale of 0 until a clip such as Gaping or Eat shows it; the Crosses below work
    // the same way.
    AddPart(head, "Maw", look.mouth - look.neck, Gasp(look.mouthWidth).At(0, -0.3f * look.mouthWidth, 0))
        .SetLocalScale(0);
    AddPart(head, "Eyes", look.face - look.neck, look.eyes, finish::satin);
    AddPart(head, "Brows", look.face - look.neck, look.brows);
    AddPart(head, "Crosses", look.face - look.neck, CrossedEyes(0.6f, 0.85f)).SetLocalScale(0);
    return head;
}

// A sign of -1 mirrors the positions and the forearm's shape alike, so a look describes just the
// right arm.
SantaPosture::Arm AddArm(SceneObject& arms, const std::string& side, float sign, const SantaLook& look) {
    const Vec3 mirror{sign, 1, 1};
    const Shape sleeve = Lathe({{look.sleeveRadius, 0}, {look.sleeveRadius * 0.92f, 1}}, look.sleeve).Turned(90, 0, 0);
    // In first person the arms sit at firstPersonShift from the Santa's origin while the aim is
    // level. Taking the shift off here cancels it: with the defaults (3.4, 5.4, -1.8) plus (0,
    // 2.4, 1.8) gives (3.4, 7.8, 0), which is belowCamera again whatever shift a look chooses.
    const SantaPosture::Arm arm{AddPart(arms, side + "Sleeve", look.shoulder * mirror, sleeve),
                                AddPart(arms, side + "Forearm", look.elbow * mirror, look.forearm.Scaled(mirror)),
                                look.shoulder * mirror, belowCamera * mirror - look.firstPersonShift};
    // Gives the sleeve a proper length before the posture's first frame.
    arm.Stretch(false);
    return arm;
}

} // namespace

Shape SantaForearm(Color sleeve, Color mitten, Color fur) {
    const Shape arm = Tube({{0, 0, 0}, {0, 0, 1.6f}}, {1.08f, 1}, sleeve) +
                      FurRing(0.95f, 0.48f, fur).Turned(90, 0, 0).At(0, 0, 2.1f);
    const Shape fingers = Ellipsoid({0.85f, 1.15f, 1.3f}, mitten).Turned(0, -14, 0).At(palm + Vec3(0.1f, 0, 0));
    const Shape thumb = Capsule({-0.3f, 0.4f, 3}, {-0.9f, 0.85f, 3.5f}, 0.46f, mitten);
    return arm + (fingers + thumb).Dusted(mitten * 1.15f);
}

// The boot is lowered by 3.8, the default height of the hip, to stand on the ground. A look that
// changes the hip's height needs a leg to match, or its boots float or sink.
Shape SantaLeg(Color trousers, Color boot, Color fur) {
    const Shape shoe =
        Dome(1.3f, boot).Scaled(1, 1.15f, 1.5f).At(0, 0.3f, 0.7f) + Capsule(1.1f, 2.4f, boot).At(0, 1.3f, 0);
    const Shape sole = Cylinder(1.36f, 0.4f, darkWood).Scaled(1, 1, 1.52f).At(0, 0.2f, 0.65f);
    return Ball(1.4f, trousers).At(0, -0.5f, 0) +
           (shoe + sole + FurRing(1.05f, 0.42f, fur).At(0, 2.05f, 0)).Turned(0, 14, 0).At(0, -3.8f, 0).Detail(0.85f);
}

SantaRig AddSantaRig(SceneObject& santa, const SantaLook& look) {
    SceneObject& cameraPoint = santa.AddChild("CameraPoint", {0, eyeHeight, 0});
    // Lowering by the eye height undoes the camera point's own height, so arms placed from the
    // Santa's origin land in view. As a child of the camera point it also pitches with the aim.
    SceneObject& headless = cameraPoint.AddChild("Headless", look.firstPersonShift - Vec3(0, eyeHeight, 0));
    headless.SetActive(false);

    SceneObject& model = santa.AddChild("Model");
    model.Add<BlobShadow>(5.5f);
    SceneObject& headful = model.AddChild("Headful");
    AddPartPair(headful, "Leg", look.hip, look.leg, finish::satin);
    SceneObject& belly = AddPart(headful, "Belly", look.waist, look.belly);

    // The aiming bone lies on its side, so that its yaw is the body's pitch; the bone below it stands upright again.
    const Quat onItsSide = Quat::Euler(0, 0, -90), atRest = Quat::Yaw(chestRestAngle);
    SceneObject& chest = belly.AddChild("Spine", {}, onItsSide).AddChild("Aim", {}, atRest);
    // The inverse of both rotations above, so that the upper body's shapes and joints can be given
    // upright.
    SceneObject& back = chest.AddChild("Back", {}, (onItsSide * atRest).Inverse());
    SceneObject& upperBody = AddPart(back, "Chest", {}, look.chest);
    SceneObject& head = AddHead(upperBody, look);

    auto& posture = model.Add<SantaPosture>();
    posture.cameraPoint = cameraPoint;
    posture.chest = chest;
    posture.back = back;
    posture.upright = back.LocalRotation();
    // This bone sits at the waist; the negative offset brings the arms' space back to the Santa's
    // origin, where shoulder and elbow are measured from.
    posture.armsOnBody = upperBody.AddChild("ArmsOnBody", -look.waist);
    posture.armsInView = headless;
    posture.armsMount = model.AddChild("ArmsMount");
    SceneObject& arms = posture.armsMount->AddChild("Arms");
    posture.right = AddArm(arms, "Right", 1, look);
    posture.left = AddArm(arms, "Left", -1, look);

    const Quat caughtAngle = Quat::Euler(-205, 30, 0); // a caught Bixel's, in the hand
    // The inverse cancels the angle that a caught Bixel has in the hand, so that just the yaw of
    // 212 degrees is left.
    SceneObject& rightHand = posture.right.forearm->AddChild("RightHand", palm + Vec3(-0.5f, 2.2f, 0.9f),
                                                             Quat::Yaw(212) * caughtAngle.Inverse());
    return {.model = model,
            .cameraPoint = cameraPoint,
            .headful = headful,
            .headless = headless,
            .chest = chest,
            .headBone = head,
            .arms = arms,
            .forearmBone = *posture.right.forearm,
            .leftForearm = *posture.left.forearm,
            .rightHand = rightHand,
            .leftHand = posture.left.forearm->AddChild("LeftHand", palm),
            .anim = Animate(model, santaMoves::Shared, look.moves)};
}

} // namespace tolvenar
