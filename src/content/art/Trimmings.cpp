/*
 * Builds small decorations from primitive shapes by chaining calls that shade, turn, repeat and
 * join them. Cap, holly, bow and cane are modelled at unit size and scaled in the last step, so
 * their proportions hold at any size. The present derives its measures from the size it is given
 * instead. FurRing and Fluff trim the cap, and RibbonBow tops the present.
 */
#include "content/art/Trimmings.h"

#include "engine/render/shapes/Shapes.h"

#include <algorithm>

namespace tolvenar {

using namespace palette;

Shape Fluff(float radius, Color color) {
    return Ball(radius, color).Lumpy(radius * 0.1f, radius * 0.7f).Faded(color * Color::Hex(0xdcdcf0), 0, -radius);
}

Shape FurRing(float radius, float thickness, Color color) {
    const Shape ring = Torus(radius, thickness, color).Faded(color * Color::Hex(0xdcdcf0), 0, -thickness);
    return ring.Lumpy(thickness * 0.2f, thickness * 1.3f);
}

Shape StockingCap(float radius, Color color, Color fur) {
    const Shape cloth =
        Tube({{0, 0.05f, 0}, {0.05f, 0.65f, -0.05f}, {0.4f, 1.25f, -0.15f}, {1, 1.35f, -0.2f}, {1.4f, 0.9f, -0.15f}},
             {0.92f, 0.7f, 0.44f, 0.26f, 0.11f}, color);
    const Shape cap = cloth.Cut(0, 3) + FurRing(0.9f, 0.25f, fur) + Fluff(0.32f, fur).At(1.48f, 0.65f, -0.15f);
    return cap.Scaled(radius);
}

Shape Holly(float size) {
    const Outline2D spiky =
        SymmetricOutline({{0, 1}, {0.1f, 0.76f}, {0.28f, 0.7f}, {0.18f, 0.5f}, {0.3f, 0.34f}, {0.12f, 0.22f}, {0, 0}});
    const Shape leaves = Slab(spiky, 0.07f, pine, 0).Faded(green, 0.1f, 1).Turned(0, 0, -58).Mirrored();
    // Each berry sits 0.15 off the middle with a radius of 0.16, so the three overlap into one
    // cluster.
    return (leaves + Ball(0.16f, red).At(0, 0.15f, 0.1f).Around(3, Vec3::forward)).Scaled(size);
}

Shape RibbonBow(float size, Color color) {
    const Shape loop =
        Torus(0.36f, 0.13f, color).Scaled(1.25f, 2, 0.8f).Turned(90, 0, 0).At(0.55f, 0, 0).Turned(0, 0, 28);
    return (loop.Mirrored() + Ellipsoid({0.25f, 0.24f, 0.32f}, color * 0.88f)).At(0, 0.14f, 0).Scaled(size);
}

Shape WrappedPresent(Vec3 size, Color paper, Color ribbon) {
    // For a 2 x 3 x 2 present, narrowest is 2, the ribbon runs from -0.2 to 0.2 and the overhang
    // is 0.16. The lid takes the lesser of 0.66 and 0.6, so a tall, thin box doesn't get an
    // overgrown lid.
    const float narrowest = std::min(size.x, size.z), band = narrowest * 0.1f, overhang = narrowest * 0.08f;
    const float lidHeight = std::min(size.y * 0.22f, narrowest * 0.3f);
    // Lowered by half the overhang, the box keeps its bottom at -size.y / 2 while its top stays
    // hidden inside the lid.
    const Shape box =
        RoundedBox(size - Vec3(overhang, overhang, overhang), paper * 0.92f, overhang / 2).At(0, -overhang / 2, 0);
    const Shape lid = RoundedBox(size.WithY(lidHeight), paper, overhang / 2).At(0, (size.y - lidHeight) / 2, 0);
    const Shape tied = (box + lid).Banded(ribbon, -band, band, Vec3::right).Banded(ribbon, -band, band, Vec3::forward);
    return tied + RibbonBow(narrowest * 0.38f, ribbon).Turned(0, 20, 0).At(0, size.y / 2, 0);
}

Shape CandyCane(float height, Color stripe) {
    // The tube's radius counts at both ends: 0.055 - 0.055 puts the foot on 0 and 0.945 + 0.055
    // puts the crook's top at 1, so scaling by `height` gives just that height.
    const Shape cane = Tube({{0, 0.055f, 0},
                             {0, 0.35f, 0},
                             {0, 0.62f, 0},
                             {0, 0.79f, 0},
                             {0.05f, 0.9f, 0},
                             {0.15f, 0.945f, 0},
                             {0.25f, 0.9f, 0},
                             {0.29f, 0.77f, 0}},
                            0.055f, white);
    return cane.Swirled(stripe, 0.08f).Scaled(height);
}

} // namespace tolvenar
