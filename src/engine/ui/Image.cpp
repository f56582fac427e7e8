/*
 * Turns an image's settings into one `UiShape` for the painter, and adds such images to a parent.
 * `Paint` skips what would not show, fits the picture, and only then cuts the shape to its fill,
 * so that the share is taken of the fitted area.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

#include <algorithm>

namespace tolvenar {
namespace {

void FitPicture(UiShape& shape, Image::Fit fit) {
    shape.uv = {{0, 1}, {1, 0}}; // pictures start with their top row
    if (fit == Image::Fit::Stretch) return;
    const auto [width, height] = shape.picture.Size();
    // Without a size there is no zoom to work out, so the picture stays stretched.
    if (width == 0 || height == 0) return;
    const Vec2 room = shape.area.Size(), middle = shape.area.Center();
    const Vec2 zoom{room.x / static_cast<float>(width), room.y / static_cast<float>(height)};
    if (fit == Image::Fit::Inside) {
        // A 200 by 100 picture in a room of 100 by 100 has zooms 0.5 and 1; the lesser makes it
        // 100 by 50.
        const Vec2 half = Vec2{width, height} * (std::min(zoom.x, zoom.y) / 2);
        shape.area = {middle - half, middle + half};
    } else {
        // The area stays and the picture is cropped instead: the same one shows its middle half,
        // 0.25 to 0.75, at full height. The negative y keeps the top row on top.
        const Vec2 half = Vec2{zoom.x, -zoom.y} / (2 * std::max(zoom.x, zoom.y));
        shape.uv = {place::center - half, place::center + half};
    }
}

} // namespace

void Image::Paint(Painter& painter, Vec2 size) const {
    if (fill <= 0 || (color.a <= 0 && border <= 0) || (hiddenWithoutPicture && !picture)) return;
    UiShape shape{.area = {{}, size},
                  .picture = picture,
                  .top = TopColor(),
                  .bottom = BottomColor(),
                  .borderColor = borderColor,
                  .radius = cornerRadius,
                  .border = border,
                  .softness = softness};
    if (shape.area.IsEmpty()) return;
    if (picture) FitPicture(shape, fit);
    if (fillMode == FillMode::Radial) {
        shape.sweep = fill;
    } else if (fill < 1) {
        const Vec2 share = fillMode == FillMode::FromLeft ? Vec2{fill, 1} : Vec2{1, fill};
        shape.shown = {shape.area.min, shape.area.min + shape.area.Size() * share};
    }
    painter.Add(shape);
}

Image& AddPanel(SceneObject& parent, std::string name, const Placement& placement, Color color, float cornerRadius) {
    auto& image = AddRect(parent, std::move(name), placement).object.Add<Image>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

Image& AddPicture(SceneObject& parent, std::string name, const Placement& placement, Picture picture) {
    // `color` tints the picture, so white leaves it as it is.
    Image& image = AddPanel(parent, std::move(name), placement, Color::white);
    image.picture = std::move(picture);
    image.hiddenWithoutPicture = true;
    return image;
}

} // namespace tolvenar
