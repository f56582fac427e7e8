/*
 * Builds a bitten cookie character from generated shapes: a body for each of two skins, pieces set
 * into the dough, a chip for each hand and the clips that fetch a new one. AddChoccyModel runs it
 * all, passing Look to the rig and then hanging the chips on the hands and body. Surface repeats
 * as a formula the profile that Cookie turns on the lathe, so the two must change together or the
 * studs and cheeks sink or float. Skins are numbered by their order in Look, and 1 is the starry
 * one throughout.
 */
#include "content/characters/bixels/ChoccyModel.h"

#include "content/characters/BixelMoves.h"
#include "game/characters/ChoccySkinDisplay.h"
#include "game/world/looks/MaterialEffects.h"

#include <algorithm>

namespace tolvenar {
namespace {

using namespace palette;

constexpr float radius = 1.68f;
constexpr float thickness = 0.68f; // from the middle to the face

/// How far the dough reaches from the middle in a direction, before the bite.
float Reach(Vec3 direction) { return radius * (0.95f + 0.1f * Noise(direction * 2.8f)); }

/// The same with three tooth marks taken out.
float BittenReach(Vec3 direction) {
    constexpr float tooth = 0.33f;
    // Starts at 3.36, beyond the widest dough, so a direction that misses all three circles is not
    // cut.
    float reach = 2 * radius;
    for (const Vec3 centre : {Vec3(-0.52f, 1.56f, 0), Vec3(-0.84f, 1.22f, 0), Vec3(-1.25f, 1.04f, 0)}) {
        // `direction` must have length 1. The ray then passes the centre at a squared distance of
        // its length squared less along squared, so gap is the square of half the chord inside the
        // circle, and negative on a miss.
        const float along = Dot(centre, direction), gap = tooth * tooth - (centre.LengthSquared() - along * along);
        // Takes the near crossing, and along > 0 drops circles behind the middle. Straight at the
        // first centre, along is 1.64 and gap is 0.33 squared, so the dough ends at 1.31.
        if (along > 0 && gap > 0) reach = std::min(reach, along - std::sqrt(gap));
    }
    return reach;
}

/// The height of the dough's face at a distance from its middle.
float Surface(float x, float y) {
    // Gives 0.68 in the middle, about 0.59 at a distance of 1.2, as in Cookie's profile, and 0 at
    // the rim. Past the rim the max holds the base at 0, since a fractional power of a negative
    // number is NaN. Neither the uneven edge nor the bite is counted.
    return thickness * std::pow(std::max(1 - std::pow(std::hypot(x, y) / radius, 3.5f), 0.f), 0.4f);
}

Shape Cookie(Color middle, Color crust, Color crumb) {
    const Outline2D profile{{0, -0.68f},     {0.8f, -0.66f}, {1.2f, -0.59f}, {1.48f, -0.44f},
                            {1.64f, -0.22f}, {radius, 0},    {1.64f, 0.22f}, {1.48f, 0.44f},
                            {1.2f, 0.59f},   {0.8f, 0.66f},  {0, 0.68f}};
    const Shape dough = Lathe(profile, crust, 56)
                            .Turned(90, 0, 0)
                            .Blushed(middle, {0, 0, 1.2f}, 3.1f)
                            .Blushed(middle, {0, 0, -1}, 3.2f)
                            .Mottled(Lerp(middle, crust, 0.45f), 0.6f);
    return dough
        .Warped([](Vec3 p) {
            const Vec3 flat = p.WithZ(0), direction = flat.Normalized();
            // Slides a point along its own direction and keeps its z. Scaling comes first, so a
            // rim point at 1.68 lands on the uneven edge; the min then pulls whatever lies beyond
            // a tooth mark back onto its arc, which forms the wall of the bite.
            return (direction * std::min(flat.Length() * Reach(direction) / radius, BittenReach(direction))).WithZ(p.z);
        })
        .Dipped(crumb, [](Vec3 p) {
            // Above zero only close to the bite: a point pulled onto a tooth's arc gives 0.05,
            // while a plain rim point at 1.68 gives 1.73 - 1.88 = -0.15.
            return p.WithZ(0).Length() + 0.05f - std::min(BittenReach(p.WithZ(0).Normalized()), radius + 0.2f);
        });
}

Shape Morsel(Color color) {
    return Lathe({{0, -0.34f},
                  {0.3f, -0.32f},
                  {0.47f, -0.2f},
                  {0.5f, 0},
                  {0.38f, 0.19f},
                  {0.18f, 0.33f},
                  {0.09f, 0.48f},
                  {0, 0.53f}},
                 color)
        .Bent(30);
}

Shape Starlet(Color color) { return Slab(StarOutline(0.62f, 5, 0.56f), 0.36f, color, 0.12f).Glowing(0.7f); }

/// Pieces set into the dough, clear of the face. There are more on the back, which is what its player sees.
Shape Studs(const Shape& one, const Shape& other) {
    struct Stud {
        float x, y, size;
    };
    // Keep places in both lists clear of the bite at the upper left, because Surface would still
    // give them a height there.
    constexpr Stud front[]{{0.62f, 1.3f, 0.9f}, {1.3f, 0.62f, 1},       {-1.36f, 0.1f, 0.8f},
                           {0.95f, -1.08f, 1},  {-0.78f, -1.16f, 1.1f}, {0.1f, -1.44f, 0.7f}};
    constexpr Stud back[]{{0.1f, 0.2f, 1.3f},     {0.3f, 1.15f, 1},     {1.1f, 0.55f, 1.15f}, {-0.75f, 0.45f, 0.85f},
                          {-1.12f, -0.35f, 1.1f}, {0.92f, -0.5f, 0.9f}, {-0.36f, -0.8f, 1},   {0.4f, -1.22f, 1.1f}};
    Shape studs;
    // Runs on from the front to the back, 1 to 14, so reordering or adding places changes which
    // piece lands where.
    int count = 0;
    const auto set = [&](Stud stud, float side) {
        const Vec3 at{stud.x, stud.y, side * Surface(stud.x, stud.y)};
        // The lean grows with the square of the distance: none in the middle, 0.3 sideways to 1
        // outwards at a distance of 1, about 17 degrees.
        const Vec3 outwards = Vec3(stud.x, stud.y, 0) * 0.3f * std::hypot(stud.x, stud.y) + Vec3(0, 0, side);
        ++count;
        // Every third piece is `other`, which makes 4 of the 14. The turn by 77 degrees a piece
        // comes before the aiming, so it rolls each about its own axis and neighbours don't look
        // alike.
        studs +=
            (count % 3 == 0 ? other : one).Scaled(stud.size).Turned(0, 77.f * count, 0).Aimed(outwards).At(at * 0.97f);
    };
    for (const Stud stud : front) set(stud, 1);
    for (const Stud stud : back) set(stud, -1);
    return studs;
}

Shape BodyChips(int skin) {
    if (skin == 1)
        return Studs(Starlet(yellow).Turned(90, 0, 0).Scaled(0.42f), Starlet(mint).Turned(90, 0, 0).Scaled(0.36f));
    const Shape chunk = RoundedBox({0.42f, 0.3f, 0.36f}, chocolate, 0.12f).Turned(12, 0, 10).Lumpy(0.03f, 0.3f);
    return Studs(chunk, Morsel(Lerp(chocolate, cocoa, 0.35f)).Scaled(0.48f, 0.26f, 0.48f).At(0, 0.07f, 0));
}

// The key times are fractions of the clip, so the hand is furthest back at 0.35 * 0.4 = 0.14. The
// left hand gets the same clip mirrored.
void ChoccyMoves(AnimatorController& moves) {
    // The hand fetches a new chip from behind its back.
    const Clip fetch = Clip(0.4f)
                           .Move("RightHand", {{0.35f, -0.9f, 0.3f, -1.4f}, {0.75f, 0.1f, 0.4f, 0.2f}})
                           .Turn("RightHand", {{0.35f, 0, -110, 0}});
    moves.Layer(bixelMoves::handling).On("RechargeChipRight", fetch);
    moves.Layer(bixelMoves::handling).On("RechargeChipLeft", fetch.Mirrored());
}

CharacterSkinDisplay& AddSkinDisplay(SceneObject& choccy) {
    // Made on the first call and shared by all later ones.
    static const SharedMaterial dreamy =
        Share({.emission = plum * 0.35f, .gloss = 0.5f, .pattern = Pattern::Snow, .patternSize = 5});
    auto& display = choccy.Add<ChoccySkinDisplay>();
    display.defaultMat = finish::baked;
    display.dreameoMat = dreamy;
    return display;
}

// The shapes are built once, on the first call, and the reference stays good from then on. The
// order of the skins must match the numbers that BodyChips and ChoccyChipShape test.
const BixelLook& Look() {
    const auto cheeks = [](Color color) {
        // Surface depends only on the distance from the middle, so 0.42 serves for a y of -0.42.
        // It puts the cheek at a z of about 0.63.
        return Cheeks(0.22f, 0, color).Turned(8, 14, 0).At(0.92f, -0.42f, Surface(0.92f, 0.42f)).Mirrored();
    };
    static const BixelLook look{.skins = {{.name = "Default",
                                           .body = Cookie(dough, caramel, cream) + cheeks(blush),
                                           .hand = BixelMitt(white, red),
                                           .foot = BixelShoe(red),
                                           .iris = caramel},
                                          {.name = "Dreameo",
                                           .body = Cookie(lilac, purple, pink).Faded(navy, 0.2f, -3) + cheeks(rose) +
                                                   StockingCap(0.72f, sky)
                                                       .Striped(white, 0.3f, {1, 2, 0})
                                                       .Scaled(1, 1, 0.95f)
                                                       .Turned(0, 0, -24)
                                                       .At(0.55f, 1.42f, 0),
                                           .hand = BixelMitt(white, yellow),
                                           .foot = BixelShoe(sky),
                                           .iris = teal,
                                           .brows = night}},
                                .material = finish::baked,
                                .hand = {2.2f, -0.25f, 0.35f},
                                .face = {0, 0.18f, thickness - 0.02f},
                                .mouth = {0, -0.48f, thickness - 0.02f},
                                .moves = ChoccyMoves,
                                .addSkinDisplay = AddSkinDisplay};
    return look;
}

} // namespace

Shape ChoccyChipShape(int skin, int hand) {
    if (skin == 1) return Starlet(hand == 0 ? mint : yellow);
    return Morsel(hand == 0 ? cocoa : chocolate).Detail(1.2f);
}

ChoccyModel AddChoccyModel(SceneObject& choccy) {
    const BixelRig rig = AddBixelRig(choccy, Look());
    auto& scroller = rig.armatureBody.Add<TextureOffsetor>();
    scroller.speed = {0.03f, 0.06f};
    // Starts switched off, with its speed already set.
    scroller.SetEnabled(false);
    const auto addChip = [&](SceneObject& hand, int side) -> MeshRenderer& {
        // One shape for each skin, in skin order. `side` goes on as `hand`, so a held chip has the
        // same colour as the one thrown from that hand.
        const auto held = [&](int skin) { return ChoccyChipShape(skin, side).Scaled(0.72f); };
        return rig.AddProp(hand, "Chip", {0, 0.6f, 0.22f}, {held(0), held(1)}, finish::glossy);
    };
    return {rig, addChip(rig.leftHand, 0), addChip(rig.rightHand, 1),
            rig.AddProp(rig.armatureBody, "Chips", {}, {BodyChips(0), BodyChips(1)}, finish::glossy).object};
}

} // namespace tolvenar
