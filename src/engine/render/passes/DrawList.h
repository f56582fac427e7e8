#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/GpuMesh.h"

#include <functional>

namespace tolvenar {

/// A mesh somewhere in the world, for the length of one frame.
struct DrawItem {
    const GpuMesh* mesh;
    const Material* material;
    Pose pose;
    Bounds bounds; // in the world
    bool castsShadow;

    /// `error` is how far the surface may stray, in world units.
    std::size_t LevelFor(float error) const { return mesh->LevelFor(error / pose.LargestScale()); }
    float Radius() const { return bounds.Size().Length() / 2; }
    float DistanceFrom(Vec3 point) const { return Distance(point, bounds.Nearest(point)); }
};

/// Puts items in order, and draws neighbours with the same mesh and material as instances of one call.
class DrawList {
public:
    /// Prepares a call: it gets the material and the box round all the instances.
    using Prepare = std::function<void(const Material&, const Bounds&)>;

    /// Lower ranks are drawn first.
    void Add(const DrawItem& item, float error, float rank = 0);
    /// Draws with the current program and state, and empties the list.
    void Draw(const Prepare& prepare = {});

private:
    struct Key {
        float rank;
        const Material* material;
        const GpuMesh* mesh;
        std::size_t level;
        bool mirrored;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        Key key;
        const DrawItem* item;
    };

    std::vector<Entry> entries;
    std::vector<Mat4> matrices;
    GpuObject matrixBuffer{GpuObject::Kind::Buffer};
};

} // namespace tolvenar
