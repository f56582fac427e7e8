/*
 * Models Rudolph from code, adds his own moves and gives him a muzzle that his player can see. The
 * shape functions cover one body part apiece, and AddRudolphModel passes them to the shared rig
 * together with the positions that suit his build. Muzzle is used twice, once in the head and once
 * alone on the headless first-person figure.
 */
#include "content/characters/SantaMoves.h"
#include "content/characters/santas/SantaModels.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr Color coat = ginger, hoof = chocolate;

Shape Haunches() {
    // The tube behind is the tail: it swells from 0.6 to 0.8 and then narrows to 0.15 at its
    // raised tip.
    return Ellipsoid({2.7f, 2.6f, 2.4f}, coat).Blushed(dough, {0, 0.3f, 2.6f}, 2.8f).At(0, -0.4f, 0) +
           Tube({{0, -1, -2}, {0, -0.4f, -3.1f}, {0, 0.7f, -3.5f}}, {0.6f, 0.8f, 0.15f}, cream);
}

Shape Chest() {
    const Shape trunk = Lathe(Curved({{2.4f, 0}, {3.3f, 1.6f}, {3.7f, 3.1f}, {2.4f, 4.4f}, {0, 4.8f}}, 2), coat)
                            .Blushed(dough, {0, 1.6f, 3.4f}, 3.2f)
                            .Scaled(1.05f, 1, 0.85f);
    // At 3.85 from the axis a bell sits on the outer edge of the strap, whose ring reaches 3.5 +
    // 0.34. Nine of them go around, 40 degrees apart.
    const Shape bell = Ball(0.42f, gold).Glowing(0.2f).Detail(0.6f).At(0, -0.1f, 3.85f);
    // The strap is stretched to 1.6 times its height before the bells are added, so they are
    // spared that stretch. The scaling of the whole follows the trunk's own 1.05 and 0.85 but is
    // slightly larger, which keeps the harness outside the coat.
    const Shape harness = (Torus(3.5f, 0.34f, red).Scaled(1, 1.6f, 1) + bell.Around(9)).Scaled(1.08f, 1, 0.86f);
    return trunk + Ball(1.45f, coat).At(3.3f, 3.3f, -0.2f).Mirrored() + harness.Turned(0, 0, 24).At(0, 2.1f, 0) +
           FurRing(1.9f, 0.85f, cream).At(0, 4.3f, 0.4f);
}

// One antler, growing towards +x; Head mirrors it together with the ear. The tines start on or
// close to the beam's curve, the last one exactly at its third point, so move them along if the
// beam is reshaped.
Shape Antler() {
    const Shape beam =
        Tube({{0, 0, 0}, {1.3f, 1, -0.2f}, {3, 1.9f, -0.3f}, {3.9f, 3.6f, 0}}, {0.48f, 0.4f, 0.34f, 0.2f}, sand);
    const Shape tines = Tube({{1.1f, 0.9f, -0.2f}, {1, 2.3f, 0.3f}}, {0.33f, 0.2f}, sand) +
                        Tube({{2.3f, 1.5f, -0.3f}, {2.3f, 3.3f, -0.3f}}, {0.32f, 0.2f}, sand) +
                        Tube({{3, 1.9f, -0.3f}, {4.6f, 2, 0}}, {0.3f, 0.18f}, sand);
    const Shape bulb = Ellipsoid({0.24f, 0.36f, 0.24f}, white).Detail(0.6f);
    const Shape lights =
        bulb.Colored(mint).At(1.7f, 0.7f, 0) + bulb.Colored(rose).At(3, 1.3f, 0) + bulb.Colored(sky).At(4.2f, 1.4f, 0);
    // The lights join after the fade, so the bulbs keep their own colours, and they alone glow.
    return (beam + tines).Faded(paleWood, 1.5f, 0).Detail(0.8f) + lights.Glowing();
}

/// From the skull forwards; the nose is at its far end.
Shape Muzzle() {
    return Ellipsoid({1.55f, 1.05f, 1.9f}, dough).Faded(coat, 0.4f, -1, Vec3::forward) +
           Ball(0.85f, red).Glowing(0.8f).At(0, 0.55f, 1.9f);
}

Shape Head() {
    const Shape ear = Ellipsoid({1.3f, 0.62f, 0.3f}, coat) + Ellipsoid({0.9f, 0.36f, 0.2f}, blush).At(0.1f, 0, 0.16f);
    return Ellipsoid({2.05f, 2.15f, 2}, coat).At(0, 2, 0) + Muzzle().At(0, 1.3f, 1.9f) +
           (ear.Turned(0, 0, 14).At(2.9f, 2.9f, -0.2f) + Antler().At(1, 3.7f, -0.3f)).Mirrored() +
           Fluff(0.75f, cocoa).At(0, 4.05f, 0.7f);
}

// Reaches along +z, as a forearm does. The hoof is cloven: a half 0.85 wide is centred at x =
// 0.48, so its inner side is at 0.055, and the mirrored half leaves a slit of about 0.11 before
// the slight turn.
Shape Foreleg() {
    return Tube({{}, {0, 0, 2.4f}}, {1.02f, 0.85f}, coat) + FurRing(0.8f, 0.4f, cream).Turned(90, 0, 0).At(0, 0, 2.5f) +
           RoundedBox({0.85f, 1.7f, 1.7f}, hoof, 0.38f).Turned(0, 7, 0).At(0.48f, 0, 3.6f).Mirrored();
}

// The hoof's halves have to be mirrored about x = 0 first and then moved by 0.1 as a pair, because
// the leg comes down at x = 0.1. Moving them before the mirroring would widen the slit instead.
Shape HindLeg() {
    return Tube({{0, 0, 0}, {0.1f, -1.5f, 0.6f}, {0.1f, -2.7f, -0.3f}, {0.1f, -3.6f, 0}}, {1.5f, 1.05f, 0.62f, 0.62f},
                coat) +
           FurRing(0.66f, 0.34f, cream).At(0.1f, -3.5f, 0) +
           RoundedBox({0.95f, 1.1f, 2.1f}, hoof, 0.35f)
               .Turned(0, 6, 0)
               .At(0.5f, -4.25f, 0.3f)
               .Mirrored()
               .At(0.1f, 0, 0);
}

void RudolphMoves(AnimatorController& moves) {
    using namespace santaMoves;
    moves.Layer(holding).While("Shooting", Clip(0.12f)
                                               .Keep("RightForearm", {0.5f, 0, -0.6f}, {-25, 10, 0})
                                               .Bob("RightForearm", {0, 0.05f, 0})
                                               .BothSides(0.5f)
                                               .Keep("Brows", {0, -0.2f, 0})
                                               .Size("Eyes", {1, 0.55f, 1}));
    // The head is flung up within the first fifth of the clip, 0.08 of its 0.4, and has the rest
    // of the time to settle.
    moves.Layer(flinching).On("Snort",
                              Clip(0.4f).Turn("Head", {{0.2f, -22, 0, 0}}).Move("Arms", {{0.2f, 0, 0.3f, -0.8f}}));
    // Both triggers get the same shortened clip and the same follow-up, so the two kinds of grab
    // look alike.
    for (const char* trigger : {"Grab", "GrabBixel"}) // he bolts his food
        moves.Layer(grabbing).On(trigger, Eat().Lasting(0.76f)).Then("GrabMiss");
}

} // namespace

SantaRig AddRudolphModel(SceneObject& figure) {
    // The jaw carries the lower teeth, so they drop with it when he opens his mouth.
    const SantaRig rig = AddSantaRig(figure, {.belly = Haunches(),
                                              .chest = Chest(),
                                              .head = Head(),
                                              .jaw = Ellipsoid({1.15f, 0.55f, 1.4f}, dough).At(0, -0.15f, -0.4f) +
                                                     RoundedBox({1.2f, 0.35f, 0.3f}, white).At(0, 0.25f, 0.75f),
                                              .eyes = Eyes(0.58f, 0.85f, caramel),
                                              .brows = Brows(0.75f, 0.9f, chocolate, 24).At(0, 0.75f, 0),
                                              .forearm = Foreleg(),
                                              .leg = HindLeg(),
                                              .sleeve = coat,
                                              .sleeveRadius = 1.1f,
                                              .mouthWidth = 2,
                                              .hip = {1.8f, 4.8f, 0},
                                              .mouth = {0, 10.8f, 3.1f},
                                              .face = {0, 13.25f, 2.15f},
                                              .moves = RudolphMoves});
    // Its own player looks down the length of the muzzle.
    const Vec3 belowEyes = rig.headless.ToLocal(rig.cameraPoint.ToWorld({0, -3.5f, 4}));
    // The place is chosen as seen from the camera, 3.5 below and 4 ahead, and then converted
    // through world space into the headless figure's own space. If the camera point moves, the
    // muzzle keeps its place in the view.
    AddPart(rig.headless, "Muzzle", belowEyes, Muzzle().Scaled(0.8f).Detail(1.8f), finish::satin);
    return rig;
}

} // namespace tolvenar
