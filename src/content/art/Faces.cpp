/*
 * Models facial features out of a few simple solids and supplies the clip that makes eyes blink.
 * Most features are made once for the right side, at +x, scaled, moved out by `spacing` and then
 * mirrored. Scaling comes before the move, so `size` never alters the spacing. `Lens` is the
 * common building block, and glints take a path of their own through `BothEyes`.
 */
#include "content/art/Faces.h"

#include "engine/animation/Clip.h"
#include "engine/render/shapes/Shapes.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr Color throat = Color::Hex(0x561626);

/// A low dome that faces forward, with a round outline whatever its size.
Shape Lens(float width, float height, float depth, Color color, int sides = 14) {
    // The lathe's axis is turned to face +z before scaling; the other way round, `height` and
    // `depth` would change places. `width` and `height` are measured from the middle, so a width
    // of 1 spans 2 units.
    return Lathe({{1, 0}, {0.7f, 0.72f}, {0, 1}}, color, sides).Turned(90, 0, 0).Scaled(width, height, depth);
}

/// The light comes from one side, so glints are never mirrored.
Shape Glints(float depth) {
    return (Lens(0.24f, 0.26f, 0.1f, white, 8).At(0.22f, 0.34f, depth - 0.07f) +
            Lens(0.09f, 0.09f, 0.06f, white, 6).At(-0.2f, -0.3f, depth - 0.04f))
        .Glowing();
}

// `inwards` shifts the glints with the crossed irises. With size 1, spacing 1.5 and inwards 0.12,
// the first glint lands at -1.38 and the repeat, 2.76 further on, at 1.38.
Shape BothEyes(const Shape& right, const Shape& glints, float inwards, float size, float spacing) {
    return right.Scaled(size).At(spacing, 0, 0).Mirrored() +
           glints.Scaled(size).At(inwards * size - spacing, 0, 0).Repeated(2, {2 * (spacing - inwards * size), 0, 0});
}

} // namespace

Shape Eyes(float size, float spacing, Color iris) {
    constexpr float squint = 0.12f; // a slightly crossed gaze looks friendly
    const Shape lash = Lens(1.08f, 1.3f, 0.22f, ink, 18).At(0, 0.05f, -0.04f);
    const Shape ball = Lens(1, 1.2f, 0.5f, white, 18).Faded(Lerp(white, sky, 0.25f), 0.2f, 1.2f).Glowing(0.55f);
    const Shape ring = Lens(0.74f, 0.9f, 0.34f, iris * 0.55f)
                           .Faded(Lerp(iris, candle, 0.25f), 0.4f, -0.7f)
                           .Glowing(0.45f)
                           .At(-squint, -0.04f, 0.29f);
    // The layers are stacked by depth, each peaking in front of the last: 0.18, 0.5, 0.63 and here
    // 0.49 + 0.2 = 0.69. That last figure is what `Glints` is given below, so change them
    // together.
    const Shape pupil = Lens(0.5f, 0.62f, 0.2f, ink).At(-squint, 0.01f, 0.49f);
    return BothEyes(lash + ball + ring + pupil, Glints(0.69f), squint, size, spacing);
}

Shape ButtonEyes(float size, float spacing, Color color) {
    // The glints' depth is scaled as well: 0.4 * 1.5 = 0.6, the front of the lens.
    return BothEyes(Lens(1, 1.2f, 0.6f, color, 10), Glints(0.4f).Scaled(1.5f), 0, size, spacing);
}

Shape CrossedEyes(float size, float spacing, Color color) {
    const Shape stroke = Capsule({-0.6f, -0.6f, 0.1f}, {0.6f, 0.6f, 0.1f}, 0.2f, color);
    // The first mirroring crosses the stroke with its own reflection while it is still centred;
    // the second, after the move, makes the other eye.
    return stroke.Mirrored().Scaled(size).At(spacing, 0, 0).Mirrored();
}

Shape Brows(float size, float spacing, Color color, float frown) {
    const Shape brow = Tube({{-0.55f, 0, 0.05f}, {0, 0.14f, 0.05f}, {0.6f, -0.04f, 0}}, {0.2f, 0.2f, 0.11f}, color);
    // The tilt comes before the move, so a brow turns about its own middle, and mirroring gives
    // the other the opposite tilt.
    return brow.Turned(0, 0, frown).Scaled(size).At(spacing, 0, 0).Mirrored();
}

Shape Cheeks(float size, float spacing, Color color) {
    return Lens(size, size * 0.68f, size * 0.3f, color, 10).At(spacing, 0, 0).Mirrored();
}

Shape Smile(float width, Color color) {
    return Tube(ArcPoints(0.56f, -64, 64), 0.06f, color).Turned(90, 0, 0).At(0, 0.38f, 0).Scaled(width);
}

Shape Grin(float width) {
    const Outline2D lips =
        Smoothed(SymmetricOutline({{0, -0.06f}, {0.36f, -0.01f}, {0.56f, 0.08f}, {0.48f, -0.3f}, {0.2f, -0.58f}}));
    const Shape tongue = Lens(0.25f, 0.15f, 0.05f, rose, 10).At(0, -0.39f, 0.05f);
    const Shape teeth = RoundedBox({0.44f, 0.14f, 0.06f}, white, 0.03f).Glowing(0.4f).At(0, -0.11f, 0.05f);
    return (Slab(lips, 0.1f, throat, 0) + tongue + teeth).Scaled(width);
}

Shape Gasp(float width) {
    const Shape tongue = Lens(0.3f, 0.2f, 0.1f, rose, 10).At(0, -0.32f, 0.06f);
    const Shape teeth = RoundedBox({0.42f, 0.16f, 0.1f}, white, 0.04f).Glowing(0.4f).At(0, 0.42f, 0.07f);
    return (Lens(0.5f, 0.58f, 0.1f, throat) + tongue + teeth).Scaled(width);
}

// The eyes shut once at 0.315 and twice in quick succession at 0.865 and 0.9. They keep 0.08 of
// their height, so a thin line remains. `eyes` must match the name of the part.
Clip Blinking(const char* eyes) {
    const Vec3 open = Vec3::one, shut{1.05f, 0.08f, 1};
    return Clip(5.3f).Scale(eyes, {{0.3f, open},
                                   {0.315f, shut},
                                   {0.335f, open},
                                   {0.85f, open},
                                   {0.865f, shut},
                                   {0.885f, open},
                                   {0.9f, shut},
                                   {0.92f, open}});
}

} // namespace tolvenar
