#pragma once

#include "engine/math/Quat.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace tolvenar {

struct ShapeNode;

/// A function that a shape is painted, bent or raised by. One without captures is known by its address, so its shape
/// is built once; one with captures is run afresh whenever the shape is described.
template <class Result, class... Arguments>
struct Formula {
    template <class Function>
        requires std::is_invocable_r_v<Result, Function, Arguments...>
    Formula(Function function) : run(function) {
        using Plain = Result (*)(Arguments...);
        if constexpr (std::is_convertible_v<Function, Plain>)
            identity = reinterpret_cast<std::uintptr_t>(static_cast<Plain>(function));
    }

    std::function<Result(Arguments...)> run;
    std::uintptr_t identity = 0;
};

/// The description of a coloured solid: cheap to make, copy and combine, and turned into triangles only once however
/// often it is described. Every step returns a new shape and acts in the space that the steps before it have left.
///
///     Shape hat = Cone(1, 2, red).Striped(white, 0.4f) + Ball(0.3f, white).At(0, 1, 0);
///     Shape ears = Ellipsoid({0.2f, 0.6f, 0.1f}, brown).Turned(0, 0, -20).At(0.8f, 1, 0).Mirrored();
///
/// Round things get more triangles the larger they end up; `Detail` shifts that.
class Shape {
public:
    Shape() = default;
    explicit Shape(std::shared_ptr<ShapeNode> node) : node(std::move(node)) {}

    // Placing
    [[nodiscard]] Shape At(Vec3 offset) const;
    [[nodiscard]] Shape At(float x, float y, float z) const { return At(Vec3(x, y, z)); }
    [[nodiscard]] Shape Turned(Quat rotation) const;
    [[nodiscard]] Shape Turned(float pitch, float yaw, float roll) const;
    /// Turned so that its up axis points along `direction`.
    [[nodiscard]] Shape Aimed(Vec3 direction) const;
    [[nodiscard]] Shape Scaled(Vec3 factors) const;
    [[nodiscard]] Shape Scaled(float x, float y, float z) const { return Scaled(Vec3(x, y, z)); }
    [[nodiscard]] Shape Scaled(float factor) const { return Scaled(Vec3::one * factor); }
    /// Lifted so that its lowest point is at height 0.
    [[nodiscard]] Shape Standing() const;

    // Combining
    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape first, const Shape& second) {
        first += second;
        return first;
    }
    /// Its mirror image across x = 0.
    [[nodiscard]] Shape Flipped() const { return Scaled(-1, 1, 1); }
    /// Itself and its mirror image: a pair of ears, arms or wings.
    [[nodiscard]] Shape Mirrored() const { return *this + Flipped(); }
    /// `count` copies spread evenly round `axis`.
    [[nodiscard]] Shape Around(int count, Vec3 axis = {0, 1, 0}) const;
    /// `count` copies, each `step` further on, starting where it is.
    [[nodiscard]] Shape Repeated(int count, Vec3 step) const;

    // Painting with sharp edges (triangles are cut along them)
    [[nodiscard]] Shape Colored(Color color) const;
    /// Paints what lies between `from` and `to` along `axis`.
    [[nodiscard]] Shape Banded(Color color, float from, float to, Vec3 axis = {0, 1, 0}) const;
    /// Paints every other slice of `width` along `axis`.
    [[nodiscard]] Shape Striped(Color color, float width, Vec3 axis = {0, 1, 0}) const;
    /// Paints every other square of `size`, seen from above.
    [[nodiscard]] Shape Checkered(Color color, float size) const;
    /// Candy-cane stripes of `width` along a tube or any round shape; `twist` 0 gives plain rings.
    [[nodiscard]] Shape Swirled(Color color, float width, int twist = 1) const;
    /// `count` lengthwise stripes on a tube or any round shape: a peppermint, a beach ball, a tent.
    [[nodiscard]] Shape Wedged(Color color, int count) const;
    /// Paints where `depth` is above 0, as finely as the shape's vertices allow: icing, patches, markings.
    [[nodiscard]] Shape Dipped(Color color, Formula<float, Vec3> depth) const;

    // Painting softly, vertex by vertex (`Diced` gives a large flat face the vertices for it)
    /// Blends to `color` on the way from `from` to `to` along `axis`.
    [[nodiscard]] Shape Faded(Color color, float from, float to, Vec3 axis = {0, 1, 0}) const;
    /// Blends to `color` towards the middle of a ball: a blush, a scorch, a pool of light.
    [[nodiscard]] Shape Blushed(Color color, Vec3 centre, float radius) const;
    /// Blends to `color` in cloudy patches about `size` across.
    [[nodiscard]] Shape Mottled(Color color, float size) const;
    /// Blends to `color` where the surface faces up: snow, dust, sugar.
    [[nodiscard]] Shape Dusted(Color color) const;
    [[nodiscard]] Shape Painted(Formula<Color, Vec3> colorAt) const;
    /// Shines by itself: 0 not at all, 1 fully.
    [[nodiscard]] Shape Glowing(float glow = 1) const;

    // Reshaping
    [[nodiscard]] Shape Warped(Formula<Vec3, Vec3> move) const;
    /// Hand-made unevenness of about `amount`, in lumps about `size` across.
    [[nodiscard]] Shape Lumpy(float amount, float size) const;
    /// Narrows (or, below 0, widens) by the share `rate` for each unit of height.
    [[nodiscard]] Shape Tapered(float rate) const;
    /// Leans further forward with height: by `degrees` for each unit.
    [[nodiscard]] Shape Bent(float degrees) const;
    /// Only what lies between `from` and `to` along `axis`; the cut stays open.
    [[nodiscard]] Shape Cut(float from, float to, Vec3 axis = {0, 1, 0}) const;
    /// Cut into cells of `size`, with the same look.
    [[nodiscard]] Shape Diced(float size) const;
    /// Flat-shaded: gems, ice, rocks.
    [[nodiscard]] Shape Faceted() const;
    /// Seen from within: a sky, a cave, the lining of a hood.
    [[nodiscard]] Shape InsideOut() const;
    /// Multiplies the number of segments of everything round in it.
    [[nodiscard]] Shape Detail(float factor) const;

    /// The triangles, shared with every shape of the same description.
    SharedMesh ToMesh() const;
    bool Empty() const { return !node; }

private:
    friend struct ShapeNode;
    std::shared_ptr<ShapeNode> node;
};

} // namespace tolvenar
