#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/UiWalk.h"

#include <optional>

namespace tolvenar {

/// Panels, glyphs and pictures share one vertex: each is the inside of a distance field, with an optional border.
struct UiVertex {
    Vec3 position;
    Vec2 uv;
    Vec2 fromCenter, halfCore;    // of the rounded box, whose core is the box less its radius; pixels
    Color fill, edge;             // premultiplied
    float radius = 0, border = 0; // pixels
    float glyphRange = 0;         // pixels that the atlas's values span; 0 when this is no glyph
    float sharpness = 1;          // change of opacity per pixel
};

/// One thing to paint, in the own units of its rectangle.
struct UiShape {
    Area area;
    Area uv;
    Picture picture;
    Color top, bottom;
    Color borderColor;
    float radius = 0, border = 0, softness = 0;
    float glyphRange = 0;      // for a glyph, `radius` thickens it
    std::optional<Area> shown; // when it is partly filled
    float sweep = 1;           // share of a full turn, clockwise from the top
};

/// Collects UI as triangles, in as few batches as its pictures allow. It needs no renderer.
class Painter {
public:
    struct Batch {
        Picture picture; // absent for panels and text
        int first = 0, count = 0;
    };

    /// Where the screen pixels of the frames lie in space; by default they are used as they are.
    struct Plane {
        Vec3 origin, right = Vec3::right, up = Vec3::up;
    };

    std::vector<UiVertex> vertices;
    std::vector<Batch> batches;
    Plane plane;

    void Clear();
    /// Paints the canvases of a window of that many pixels.
    void PaintCanvases(int width, int height);
    /// Paints the object's own graphic, if it has one.
    void Paint(SceneObject& object, const UiNode& where);
    void SetNode(const UiNode& where) { node = where; }
    void Add(const UiShape& shape);

private:
    UiVertex VertexAt(const UiShape& shape, Vec2 point) const;
    void AddSweep(const UiShape& shape, const Area& area);

    UiNode node;
};

} // namespace tolvenar
