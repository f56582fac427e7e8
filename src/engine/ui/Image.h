#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace tolvenar {

/// A picture tinted by `color` or, without one, a plain panel. Either can be rounded and partly filled.
class Image : public Graphic {
public:
    enum class FillMode { FromLeft, FromBottom, Radial }; // radial runs clockwise from the top
    enum class Fit { Inside, Cover, Stretch };

    /// As a corner radius, makes a pill or a disc of any size.
    static constexpr float round = 1e4f;

    Picture picture;
    Fit fit = Fit::Inside;
    bool hiddenWithoutPicture = false;
    float cornerRadius = 0;
    float border = 0; // width, inside the edge
    Color borderColor;
    float softness = 0; // width of a blurred edge, for shadows and glows
    FillMode fillMode = FillMode::FromLeft;

    float Fill() const { return fill; }
    /// Clamps to 0..1.
    void SetFill(float value) { fill = value > 0 ? Clamp01(value) : 0; }

    void Paint(Painter& painter, Vec2 size) const override;

private:
    float fill = 1;
};

/// A new child of `parent` that shows a panel.
Image& AddPanel(SceneObject& parent, std::string name, const Placement& placement, Color color, float cornerRadius = 0);
/// A new child of `parent` that shows a picture, and nothing while it has none.
Image& AddPicture(SceneObject& parent, std::string name, const Placement& placement, Picture picture = {});

} // namespace tolvenar
