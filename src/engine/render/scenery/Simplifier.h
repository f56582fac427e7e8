#pragma once

#include "engine/render/Mesh.h"

#include <cstdint>
#include <vector>

namespace tolvenar {

/// A mesh's triangles at one level of detail, over its own vertices.
struct DetailLevel {
    float error = 0; // roughly how far the surface strays from the original, in the mesh's units
    std::vector<std::uint32_t> indices;
};

/// By how much the error grows from one level to the next.
inline constexpr float levelStep = 1.414f;

/// Pieces of one mesh pin their borders, so that they still meet at different levels.
enum class Borders { Free, Pinned };

/// The mesh in full, then ever coarser versions of it. A software rasteriser pays for every triangle however small, so
/// far things are drawn with as few as keep their shape and colours.
std::vector<DetailLevel> DetailLevels(const Mesh& mesh, Borders borders = Borders::Free);

/// Which of the levels is the coarsest that strays no more than `error`.
std::size_t LevelWithin(const auto& levels, float error) {
    std::size_t level = 0;
    while (level + 1 < levels.size() && levels[level + 1].error <= error) ++level;
    return level;
}

} // namespace tolvenar
