/*
 * Builds small world canvases on new children of an object and returns references to their parts,
 * which stay valid only while those parts exist. World sizes become a canvas `unit`, the world
 * length of one interface unit.
 */
#include "engine/ui/WorldLabels.h"

#include "engine/ui/Canvas.h"

namespace tolvenar {
namespace {

constexpr Color ink = Color::Hex(0x1b1433);
constexpr TextStyle labelStyle{
    .font = Font::Title, .fontSize = 50, .shrinkToFit = false, .outline = 6, .outlineColor = ink};

} // namespace

WorldBar AddWorldBar(SceneObject& parent, Vec3 localPosition, float width, Color color) {
    auto& canvas = parent.AddChild("Bar", localPosition).Add<WorldCanvas>();
    canvas.size = {200, 28};
    // A width of 2 gives 2 / 200 = 0.01.
    canvas.unit = width / canvas.size.x;
    canvas.mostOfView = 0.06f; // a giant's bar and name, right beside the camera, would hide the fight
    SceneObject& root = canvas.object;
    // The frame is added before the fill so that it is drawn beneath, showing as a rim 5 units
    // wide.
    Image& frame = AddPanel(root, "Frame", place::Fill(), ink.WithAlpha(0.8f), Image::round);
    Image& fill = AddPanel(root, "Fill", place::Fill(5), color, Image::round);
    fill.sheen = 0.45f;
    fill.shade = Color::white * 0.75f;
    // Pinned by its top edge, the label spans 2 to 58 units above the canvas.
    return {root, frame, fill, AddText(root, "", place::Band(place::top, 58, 56), labelStyle)};
}

Text& AddWorldText(SceneObject& parent, std::string text, Vec3 localPosition, float height, bool faceCamera) {
    auto& canvas = parent.AddChild("Text", localPosition).Add<WorldCanvas>();
    canvas.unit = height / labelStyle.fontSize;
    canvas.faceCamera = faceCamera;
    auto& label = canvas.object.Add<Text>(labelStyle);
    label.text = std::move(text);
    return label;
}

} // namespace tolvenar
