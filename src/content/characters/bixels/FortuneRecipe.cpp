/*
 * Builds a fortune cookie character with a paper slip out of its top, and sets its health, speed
 * and cooldowns. BuildFortune hands the rig straight to AddBixel, as there are no props to add to
 * it later. The seam in Body is laid by hand along the warped crescent, so the two must be changed
 * together.
 */
#include "content/characters/bixels/BixelKit.h"
#include "game/characters/variants/Fortune.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr float face = 1.02f;

/// A folded crescent with its tips down, and its slip of paper streaming out of the top.
Shape Body(Color cookie, Color tips, Color ribbon) {
    // The warp lowers a point by 0.36 times x squared: nothing in the middle, 0.81 at 1.5 and
    // about 1.9 at the tips, which bends the ellipsoid into a crescent.
    const Shape crescent = Ellipsoid({2.3f, 1.3f, 1.05f}, cookie)
                               .Detail(1.3f)
                               .Faded(tips, 1, 2.1f, Vec3::right)
                               .Faded(tips, 1, 2.1f, Vec3::left)
                               .Warped([](Vec3 p) { return p.WithY(p.y - 0.36f * p.x * p.x); });
    // These points follow the crescent's upper edge after the warp. At an x of 1.5 the ellipsoid
    // is 0.99 high, less 0.81 leaves 0.18, close to the 0.15 here.
    const Shape seam = Tube({{-2.2f, -1.4f, 0},
                             {-1.5f, 0.15f, 0},
                             {-0.75f, 1.05f, 0},
                             {0, 1.3f, 0},
                             {0.75f, 1.05f, 0},
                             {1.5f, 0.15f, 0},
                             {2.2f, -1.4f, 0}},
                            0.15f, tips);
    // Two columns of three marks. At 0.1 deep against the slip's 0.06, they stand out on both
    // faces.
    const Shape words = RoundedBox({0.09f, 0.3f, 0.1f}, ribbon, 0)
                            .At(-0.12f, 0.6f, 0)
                            .Repeated(2, {0.24f, 0.1f, 0})
                            .Repeated(3, {0, 0.42f, 0});
    // The slip's foot is at the origin, so it bends and leans from there. It is diced first, since
    // a plain box has no points along its length to bend.
    const Shape slip =
        (RoundedBox({0.7f, 2.3f, 0.06f}, white, 0).At(0, 1.15f, 0).Diced(0.3f).Banded(ribbon, 2.05f, 3) + words)
            .Bent(-14);
    // The foot at a height of 0.85 is inside the crescent, so the slip seems to come out of the
    // cookie.
    return crescent + seam + slip.Turned(0, 0, -38).At(0.45f, 0.85f, -0.1f) + Rosy({0.9f, -0.45f, face - 0.04f}, 15);
}

const BixelLook& Look() {
    // No moves or skin display are given, so those fields keep the defaults of BixelLook.
    static const BixelLook look{.skins = {{.body = Body(dough, caramel, red),
                                           .hand = BixelMitt(white, gold),
                                           .foot = BixelShoe(berry, gold),
                                           .iris = teal},
                                          {.name = "Lucky Red",
                                           .body = Body(red, gold, gold),
                                           .hand = BixelMitt(gold, red),
                                           .foot = BixelShoe(gold, red),
                                           .iris = gold,
                                           .brows = gold}},
                                .material = finish::satin,
                                .torso = {0, 0.6f, 0},
                                .hand = {2.45f, 0.1f, 0.9f},
                                .face = {0, 0.15f, face - 0.04f},
                                .eyeSize = 0.4f,
                                .eyeSpacing = 0.46f,
                                .mouth = {0, -0.42f, face - 0.02f},
                                .mouthWidth = 0.7f,
                                .frown = -12,
                                .crown = {0, 1.3f, 0}};
    return look;
}

} // namespace

void BuildFortune(SceneObject& root) {
    // Names no bot class, unlike the armed Bixels, and no extra attacks follow.
    auto& fortune = AddBixel<Fortune>(root, AddBixelRig(root, Look()));
    fortune.thirdCamPointSpot.y = 4.5f;
    fortune.images = AttackPictures("fortune", "clover", "horseshoe");
    // Unarmed, so he is the hardest to catch and to crack.
    fortune.SetMaxHealth(32);
    fortune.rbMove->speed = 38;
    fortune.rbMove->jumpHeight = 41;
    fortune.cooldownTimes[Bixel::ATTONE] = fortune.cooldownTimes[Bixel::SHIFT] = 1;
}

} // namespace tolvenar
