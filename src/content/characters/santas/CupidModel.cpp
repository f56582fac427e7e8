/*
 * Builds Cupid's figure: a winged archer in a pleated tunic, with his animations. AddCupidModel
 * passes the shapes, joint positions and CupidMoves to AddSantaRig, then attaches wings and bow to
 * the finished rig and returns it. Parts are modelled around their joints, and the animations find
 * them by name, so a renamed part or bone loses its movement. The heart arrow stands outside the
 * unnamed namespace, and the quiver on the back reuses it.
 */
#include "content/characters/SantaMoves.h"
#include "content/characters/santas/SantaModels.h"

namespace tolvenar {
namespace {

using namespace palette;

Shape Heart(float radius, Color color = rose) { return Slab(HeartOutline(radius), radius * 0.45f, color); }

/// The pleated skirt of a tunic, with a golden cord.
Shape Skirt() {
    // The hem's lowest point is -3.7, so the rose band from -4 to -3.1 covers it completely. The
    // cord sits at the waist, where the open lower edge of the chest meets the skirt.
    const Shape pleats = Lathe(Curved({{0, -3.5f}, {3.9f, -3.7f}, {3.7f, -1.8f}, {3.25f, 0}, {0, 2.4f}}, 2), white)
                             .Wedged(cream, 8)
                             .Banded(rose, -4, -3.1f);
    return pleats + Torus(3.3f, 0.36f, gold).At(0, -0.2f, 0);
}

Shape Chest() {
    // HeartArrowShape points along +z, and turning it back by 90 degrees stands the arrows
    // upright. Their hearts are at 2.8, above the quiver's edge at 1.8, and the shafts end at
    // -1.4, inside it.
    const Shape quiver = Cylinder(0.85f, 3.6f, gold) + HeartArrowShape().Turned(-90, 0, 0).At(0.4f, 2.8f, 0).Around(3);
    return Lathe(Curved({{3.15f, 0}, {2.9f, 1.6f}, {2.2f, 3}, {0, 3.7f}}, 2), white) +
           Ball(1.4f, white).At(2.6f, 2.4f, -0.2f).Mirrored() +
           Torus(3.05f, 0.24f, rose).Scaled(1.06f, 2, 0.97f).Turned(0, 0, 30).At(0, 1.3f, 0) +
           Heart(1, red).Turned(-12, 0, 0).At(0, 1.3f, 3.3f) + quiver.Turned(0, 0, -12).At(0, 1, -3.6f).Detail(0.7f);
}

Shape Wing() {
    Shape wing = Tube({{}, {2, 2.3f, 0}, {4.4f, 3.2f, 0}}, {0.7f, 0.85f, 0.6f}, white);
    // Five feathers fan out along the arm of the wing. The first is 1.3 long, turned to -62
    // degrees, at (0.9, 1.2); the last is 2.5 long, turned to 14 degrees, at (4.1, 3.12), close to
    // the arm's end.
    for (int i = 0; i < 5; ++i) {
        const auto step = static_cast<float>(i);
        const float length = 1.3f + 0.3f * step;
        // The order of steps matters: the fade is set in the feather's own space, the first shift
        // brings its root near the origin, the turn then swings it about that root, and the last
        // shift puts it on the arm.
        wing += Ellipsoid({length, 0.68f, 0.3f}, white)
                    .Faded(pink, 0, length * 1.6f, Vec3::right)
                    .Detail(0.7f)
                    .At(length * 0.8f, 0, 0)
                    .Turned(0, 0, -62 + 19 * step)
                    .At(0.9f + 0.8f * step, 1.2f + 0.48f * step, 0);
    }
    return wing.Turned(0, 18, 0);
}

Shape Head() {
    const Shape curl = Ball(0.95f, yellow).Faded(gold, 0.4f, -0.8f).Detail(0.65f);
    // Nine curls around, five above them and two mirrored pairs down the sides and back. They are
    // tilted as one cap and set on the head.
    const Shape curls = curl.At(0, 0, 2.2f).Around(9) + curl.At(0, 0.9f, 1.1f).Around(5) +
                        (curl.At(2.4f, -1.2f, -0.7f) + curl.At(1, -1.3f, -2.1f)).Mirrored();
    const Shape face = Ball(0.42f, blush).At(0, 2.05f, 2.65f) + Smile(1.5f, berry).At(0, 1.35f, 2.42f) +
                       Ball(0.95f, skin).Faded(blush, -0.2f, 0.8f, Vec3::forward).At(1.6f, 1.5f, 1.55f).Mirrored() +
                       Ball(0.55f, skin).At(2.9f, 2.2f, 0).Mirrored();
    return Ellipsoid({2.9f, 2.65f, 2.6f}, skin).At(0, 2.4f, 0) + face + curls.Turned(-12, 0, 0).At(0, 4.3f, -0.3f) +
           Torus(1.8f, 0.22f, yellow).Glowing().Turned(-10, 0, 8).At(0, 7.1f, -0.5f);
}

Shape Forearm() {
    const Shape finger = Capsule({0.1f, -0.6f, 3.6f}, {-0.35f, -0.6f, 4.2f}, 0.3f, skin).Detail(0.7f);
    // The forearm runs from the elbow at the origin along +z. The three fingers are copies 0.55
    // apart in height, bent inwards, with the thumb above them.
    return Tube({{}, {0, 0, 1.3f}, {0, 0, 2.6f}}, {1, 1.1f, 0.75f}, skin) +
           Torus(0.8f, 0.18f, gold).Turned(90, 0, 0).At(0, 0, 2.5f) +
           Ellipsoid({0.75f, 0.98f, 0.95f}, skin).At(0, 0, 3.4f) + finger.Repeated(3, {0, 0.55f, 0}) +
           Capsule({-0.3f, 0.5f, 3.1f}, {-0.8f, 0.9f, 3.5f}, 0.33f, skin);
}

Shape Leg() {
    // The sole is at -3.15 - 0.65 = -3.8, the negative of the hip height in AddCupidModel, so the
    // feet stand at 0.
    return Tube({{}, {0.1f, -1.5f, 0.2f}, {0.1f, -2.9f, 0}}, {1.45f, 1.2f, 0.85f}, skin) +
           Ellipsoid({1, 0.65f, 1.5f}, skin).At(0.1f, -3.15f, 0.6f) +
           Ball(0.32f, blush).Detail(0.6f).At(-0.4f, -3.2f, 1.9f).Repeated(3, {0.52f, 0, -0.05f});
}

Shape Bow() {
    const Shape limb = Tube({{}, {0, 1.5f, -0.1f}, {0, 2.8f, -1.1f}, {0, 3.5f, -0.8f}}, {0.3f, 0.24f, 0.12f}, gold) +
                       Heart(0.5f).Glowing(0.4f).At(0, 3.8f, -0.8f);
    // The lower limb is the upper one flipped in y. The string ends at 2.9 and z = -1.15, close to
    // the limb's bend at (2.8, -1.1), so a change to that bend has to move the string too.
    return limb + limb.Scaled(1, -1, 1) + Capsule({0, -2.9f, -1.15f}, {0, 2.9f, -1.15f}, 0.04f, cream);
}

void CupidMoves(AnimatorController& moves) {
    using namespace santaMoves;
    moves.Layer(blinking).Rest(Blinking().With(Clip().Sway("RightWing", {0, 14, 5}, 4).BothSides()));
    const Vec3 bowArm{0.6f, 0.9f, 1.6f}, bowAngle{-4, 10, -18};
    moves.Layer(holding).Rest(Clip().Keep("LeftForearm", bowArm, bowAngle));
    // The first keys are at time 0, so the hand starts at the string with the bow already drawn,
    // 1.8 times as deep. At a quarter of the clip, 0.125 s in, the bow springs past its rest shape
    // to 0.7, and by half time it is back to normal. "ShootLeft" plays the same clip.
    moves.Layer(handling)
        .On("Shoot", Clip(0.5f)
                         .Move("RightForearm", {{0, -2.5f, 1, -0.8f}, {0.3f, -1, 1.3f, -1.6f}, {1, 0, 0, 0}})
                         .Turn("RightForearm", {{0, 0, -45, 0}, {1, 0, 0, 0}})
                         .Scale("Bow", {{0, 1, 0.85f, 1.8f}, {0.25f, 1, 1.08f, 0.7f}, {0.5f, 1, 1, 1}, {1, 1, 1, 1}}))
        .AlsoOn("ShootLeft")
        .Fade(0.03f);
    // The arm winds back for 0.12 s and is fully stretched at 0.3 s, with the chest turning into
    // the reach. "GrabMiss" is named as the follow-up.
    moves.Layer(grabbing)
        .On("Grab", Clip(0.6f)
                        .Move("RightForearm", {{0.2f, 1, 1, 1}, {0.5f, -2, -2, 10}})
                        .Turn("RightForearm", {{0.2f, -25, 25, 0}, {0.5f, 20, -25, 0}})
                        .Turn("Chest", {{0.5f, 14, -12, 0}}))
        .Then("GrabMiss")
        .Fade(0.05f);
    // The wings lift briefly, then beat down to -50 degrees at half the clip, about 0.23 s in.
    // BothSides comes before the arms' move, which is written for the pair as a whole.
    moves.Layer(flinching)
        .On("Flap", Clip(0.45f)
                        .Turn("RightWing", {{0.15f, 0, 15, 25}, {0.5f, 0, -30, -50}})
                        .BothSides()
                        .Move("Arms", {{0.5f, 0, -0.5f, 0}}))
        .Fade(0.03f);
}

} // namespace

Shape HeartArrowShape() {
    const Shape feather = Slab({{0, -3.2f}, {0.45f, -3.9f}, {0.45f, -4.5f}, {0, -4.1f}}, 0.08f, white, 0).Around(3);
    // The heart is turned upside down so that its point leads and the shaft leaves from the notch.
    // The final turn lays the arrow along z, point forward.
    return (Heart(0.75f).Glowing(0.5f).Turned(0, 0, 180) + Capsule({}, {0, -4.2f, 0}, 0.1f, gold) + feather)
        .Turned(90, 0, 0);
}

SantaRig AddCupidModel(SceneObject& figure) {
    const SantaRig rig = AddSantaRig(figure, {.belly = Skirt(),
                                              .chest = Chest(),
                                              .head = Head(),
                                              .eyes = Eyes(0.7f, 1.05f, blue),
                                              .brows = Brows(0.7f, 1.1f, caramel, 16).At(0, 0.95f, -0.1f),
                                              .forearm = Forearm(),
                                              .leg = Leg(),
                                              .sleeve = white,
                                              .sleeveRadius = 1.2f,
                                              .mouthWidth = 2,
                                              .hip = {1.7f, 3.8f, 0},
                                              .shoulder = {2.7f, 8.6f, -0.2f},
                                              .elbow = {4.5f, 7, 0.7f},
                                              .neck = {0, 9.3f, 0.3f},
                                              .mouth = {0, 10.9f, 2.85f},
                                              .face = {0, 12.15f, 2.55f},
                                              .firstPersonShift = {0, 2.4f, 2.2f},
                                              .moves = CupidMoves});
    // The wings hang on the head bone's parent, so they stay still when the head turns.
    AddPartPair(*rig.headBone.Parent(), "Wing", {1.4f, 2, -2.4f}, Wing());
    AddPart(rig.leftHand, "Bow", {0.2f, 0, 0.3f}, Bow(), finish::glossy);
    return rig;
}

} // namespace tolvenar
