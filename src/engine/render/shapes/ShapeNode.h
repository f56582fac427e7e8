#pragma once

#include "engine/render/shapes/Draft.h"
#include "engine/render/shapes/Shape.h"

#include <string_view>

namespace tolvenar {

/// How finely round things are built, given what the steps after them will do.
struct Fineness {
    float scale = 1, detail = 1;

    /// The number of segments in a full circle; always even, so that round things are symmetric.
    int Segments(float radius) const;
};

/// A fingerprint of a shape's description.
struct ShapeKey {
    std::uint64_t value = 0;

    template <class... Values>
    explicit ShapeKey(std::string_view step, const Values&... values) {
        AddBytes(step.data(), step.size());
        (Add(values), ...);
    }
    template <class T>
    void Add(const T& plain) {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes(&plain, sizeof(T));
    }
    template <class T>
    void Add(const std::vector<T>& list) {
        AddBytes(list.data(), list.size() * sizeof(T));
    }
    template <class... Signature>
    void Add(const Formula<Signature...>& formula) {
        Add(formula.identity);
    }
    void AddBytes(const void* bytes, size_t count);
};

/// One step of a shape's description: its inputs are built and merged, and then it works on the result.
struct ShapeNode {
    ShapeKey key{"merge"};
    std::vector<std::shared_ptr<ShapeNode>> inputs;
    std::function<void(Draft&, Fineness)> work; // none for a plain merge
    Fineness fineness;                          // factors for the inputs

    Draft Build(Fineness outer) const;

    /// A shape made from nothing; `key` must cover everything that `make` depends on.
    static Shape Solid(ShapeKey key, Color color, std::function<void(Draft&, Fineness)> make);
    /// `input` after one more step; `key` must cover everything that `work` depends on.
    static Shape Step(const Shape& input, ShapeKey key, std::function<void(Draft&)> work, Fineness fineness = {});
    /// For a shape whose last step ran a formula. One with captures can neither be told from its namesakes nor be
    /// kept for later, so it runs now and the shape is known by its triangles.
    static Shape Settled(const Shape& shape, std::uintptr_t formulaIdentity);
};

} // namespace tolvenar
