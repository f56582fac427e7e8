/*
 * Builds plain colliders for tests to stand and move on, each on a scene object of its own.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"

namespace tolvenar::blocks {

inline BoxCollider& Box(Vec3 center, Vec3 size, Quat rotation = {}) {
    return SceneObject::Create("Box", center, rotation).Add<BoxCollider>(size);
}

/// Its top is at height zero.
inline BoxCollider& Floor(float width = 400) { return Box({0, -1, 0}, {width, 2, width}); }

/// A level square of small triangles at height zero.
inline MeshCollider& TiledFloor(int tiles, float tileSize) {
    const auto mesh = std::make_shared<Mesh>();
    const auto row = static_cast<std::uint32_t>(tiles + 1);
    for (std::uint32_t i = 0; i < row * row; ++i) {
        // Centres the grid on the origin: 2 tiles of size 3 give vertices from -3 to 3.
        mesh->vertices.push_back({(Vec3{i % row, 0, i / row} - Vec3{tiles, 0, tiles} / 2) * tileSize});
        // A vertex with neighbours to its left and in the row before closes one tile of two
        // triangles.
        if (i % row > 0 && i >= row)
            mesh->indices.insert(mesh->indices.end(), {i, i - row, i - 1, i - 1, i - row, i - row - 1});
    }
    return SceneObject::Create("Tiles").Add<MeshCollider>(mesh);
}

} // namespace tolvenar::blocks
