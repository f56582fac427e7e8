/*
 * Implements the tree of steps behind a shape. Making a step only records its key, inputs and
 * work; `Build` later runs the tree from the inputs up, passing fineness down.
 */
#include "engine/render/shapes/ShapeNode.h"

#include <algorithm>
#include <cmath>

namespace tolvenar {

int Fineness::Segments(float radius) const {
    // The gap between a polygon and its circle stays about the same when the segments follow the radius's root.
    const float wanted = std::min(4 + 8 * std::sqrt(std::abs(radius) * scale), 24.f) * detail;
    return std::max(4, 2 * static_cast<int>(std::lround(wanted / 2)));
}

void ShapeKey::AddBytes(const void* bytes, size_t count) {
    constexpr std::uint64_t oddMixer = 0x9e3779b97f4a7c15;
    // The old value is stirred before each addition, so the order of the parts matters.
    value =
        (value ^ (value >> 29)) * oddMixer + std::hash<std::string_view>()({static_cast<const char*>(bytes), count});
}

Draft ShapeNode::Build(Fineness outer) const {
    const Fineness inner{outer.scale * fineness.scale, outer.detail * fineness.detail};
    Draft draft;
    for (const auto& input : inputs) draft.Append(input->Build(inner));
    // This node's own factors apply to its inputs; its work sees what the outer steps asked for.
    if (work) work(draft, outer);
    return draft;
}

Shape ShapeNode::Solid(ShapeKey key, Color color, std::function<void(Draft&, Fineness)> make) {
    return Shape(std::make_shared<ShapeNode>(ShapeNode{key, {}, std::move(make), {}})).Colored(color);
}

Shape ShapeNode::Step(const Shape& input, ShapeKey key, std::function<void(Draft&)> work, Fineness fineness) {
    if (input.Empty()) return input;
    // Taking in the input's key makes the new one stand for the whole chain of steps.
    key.Add(input.node->key);
    auto step = [work = std::move(work)](Draft& draft, Fineness) { work(draft); };
    return Shape(std::make_shared<ShapeNode>(ShapeNode{key, {input.node}, std::move(step), fineness}));
}

Shape ShapeNode::Settled(const Shape& shape, std::uintptr_t formulaIdentity) {
    if (formulaIdentity != 0 || shape.Empty()) return shape;
    // Built at default fineness. The copy step ignores the fineness it is given, so later steps no
    // longer refine this shape.
    Draft built = shape.node->Build({});
    const ShapeKey key("settled", built.vertices, built.indices);
    auto copy = [built = std::move(built)](Draft& draft, Fineness) { draft = built; };
    return Shape(std::make_shared<ShapeNode>(ShapeNode{key, {}, std::move(copy), {}}));
}

} // namespace tolvenar
