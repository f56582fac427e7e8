/*
 * Turns shapes given in a rectangle's own units into triangles with screen-pixel measures. Walking
 * the canvases calls Paint for each object, which stores the node and lets the graphic call back
 * into Add. Add grows the shape for its soft edge, clips it, emits its vertices and extends or
 * opens a batch. Vertices and batches pile up until Clear.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/Graphic.h"

#include <algorithm>

namespace tolvenar {
namespace {

/// An edge is never sharper than this share of a glyph's field, or huge letters would show its 8-bit steps.
constexpr float coarsestStep = 0.012f;

Color Premultiplied(Color color) { return color * color.a; }

} // namespace

void Painter::Clear() {
    vertices.clear();
    batches.clear();
    plane = {};
}

void Painter::PaintCanvases(int width, int height) {
    WalkCanvases([this](SceneObject& object, const UiNode& where) { Paint(object, where); },
                 Canvas::FrameFor(width, height));
}

void Painter::Paint(SceneObject& object, const UiNode& where) {
    const auto graphic = object.Get<Graphic>();
    if (!graphic || !graphic->IsEnabled() || where.tint.a <= 0) return;
    // Add and VertexAt read the frame, clip and tint from `node`, so it has to be set before the
    // graphic paints.
    node = where;
    graphic->Guarded("painting", [&] { graphic->Paint(*this, where.frame.size); });
}

void Painter::Add(const UiShape& shape) {
    // Screen pixels per unit of the rectangle; dividing by it turns pixels into units.
    const float scale = node.frame.axis.Length();
    if (scale <= 0 || shape.area.IsEmpty()) return;
    // Covers no more pixels than get ink: a glyph's cell has room for the widest outline.
    const float fringe = shape.glyphRange > 0 ? std::min(shape.radius + 2 / scale - shape.glyphRange / 2, 0.f)
                                              : shape.softness / 2 + 0.5f / scale;
    Area area{shape.area.min - Vec2{fringe, fringe}, shape.area.max + Vec2{fringe, fringe}};
    if (shape.shown) area = area.Within(*shape.shown);
    // An unturned frame maps the screen clip to an upright local box, which can simply be
    // intersected.
    if (node.frame.axis.y == 0 && node.frame.axis.x > 0) // turned rectangles are not clipped
        area = area.Within({node.frame.ToLocal(node.clip.min), node.frame.ToLocal(node.clip.max)});
    if (area.IsEmpty()) return;

    const int first = static_cast<int>(vertices.size());
    if (shape.sweep < 1) {
        AddSweep(shape, area);
    } else {
        const UiVertex a = VertexAt(shape, area.min), c = VertexAt(shape, area.max);
        vertices.insert(vertices.end(), {a, VertexAt(shape, {area.min.x, area.max.y}), c, a, c,
                                         VertexAt(shape, {area.max.x, area.min.y})});
    }
    // Only neighbours with the same picture share a batch, because merging across others would
    // change the drawing order.
    if (batches.empty() || batches.back().picture != shape.picture) batches.push_back({shape.picture, first});
    batches.back().count += static_cast<int>(vertices.size()) - first;
}

void Painter::AddSweep(const UiShape& shape, const Area& area) {
    const auto rim = [&](float turn) {
        const Vec2 direction{SinDegrees(turn * 360), CosDegrees(turn * 360)};
        // Dividing by the longer component pushes the point from a circle out to the box. At an
        // eighth turn both components are about 0.71, which gives the corner; at zero it gives the
        // middle of the top side.
        const float longer = std::max(std::abs(direction.x), std::abs(direction.y));
        return VertexAt(shape, area.Center() + direction * area.Size() / (2 * longer));
    };
    constexpr float eighth = 0.125f; // each wedge ends at a corner or at the middle of a side
    // A sweep of 0.3 gives wedges from 0, 0.125 and 0.25, the last cut short at 0.3. A sweep of
    // zero gives none.
    for (int wedge = 0; static_cast<float>(wedge) * eighth < shape.sweep; ++wedge) {
        const float from = static_cast<float>(wedge) * eighth;
        vertices.insert(vertices.end(),
                        {VertexAt(shape, area.Center()), rim(from), rim(std::min(from + eighth, shape.sweep))});
    }
}

UiVertex Painter::VertexAt(const UiShape& shape, Vec2 point) const {
    const float scale = node.frame.axis.Length();
    const Vec2 size = shape.area.Size(), pixel = node.frame.ToScreen(point);
    // Measured against the whole shape and not the clipped area, so cutting a shape reveals less
    // of its picture and gradient instead of squeezing them. In the fringe it runs below 0 or
    // above 1.
    const Vec2 share{(point.x - shape.area.min.x) / size.x, (point.y - shape.area.min.y) / size.y};
    UiVertex vertex{.position = plane.origin + plane.right * pixel.x + plane.up * pixel.y,
                    .uv = shape.uv.min + shape.uv.Size() * share,
                    .fill = Premultiplied(Lerp(shape.bottom, shape.top, share.y) * node.tint),
                    .radius = shape.radius * scale,
                    .border = shape.border * scale,
                    .glyphRange = shape.glyphRange * scale,
                    .sharpness = 1 / std::max({shape.softness * scale, shape.glyphRange * scale * coarsestStep, 1.f})};
    vertex.edge = Premultiplied(shape.borderColor * node.tint);
    if (shape.glyphRange == 0) {
        // The cap keeps `halfCore` from going negative: a 100 by 40 box with radius 30 gets radius
        // 20 and a half core of 30 by 0 at scale 1.
        vertex.radius = std::min({shape.radius, size.x / 2, size.y / 2}) * scale;
        vertex.fromCenter = (point - shape.area.Center()) * scale;
        vertex.halfCore = size * (scale / 2) - Vec2{vertex.radius, vertex.radius};
    }
    return vertex;
}

} // namespace tolvenar
