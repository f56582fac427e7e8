/*
 * Packs vertices into a compact layout, uploads them with the indices of their detail levels, and
 * draws instances of one level. The constructor records the vertex layout once; Draw then only
 * points the matrix columns at the wanted instances. The levels share one vertex buffer and lie
 * one after another in one index buffer.
 */
#include "engine/render/gl/GpuMesh.h"

#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

namespace tolvenar {
namespace {

// Follows the six vertex attributes at 0 to 5; the matrix takes 6 to 9, one for each column.
constexpr GLuint matrixLocation = 6;

std::array<std::int8_t, 4> SignedBytes(Vec3 unit, float fourth) {
    // The cast truncates, so almost a half is added away from zero to round. 1 gives 127.49 and
    // then 127, which still fits.
    const auto byte = [](float value) { return static_cast<std::int8_t>(value * 127 + Sign(value) * 0.49f); };
    return {byte(unit.x), byte(unit.y), byte(unit.z), byte(Clamp01(fourth))};
}

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

} // namespace

// The normal is divided by the scale, which keeps it perpendicular to unevenly scaled surfaces.
// The pattern position takes the pose's scale but not its place or rotation, so a pattern keeps
// its size and stays with the part.
GpuVertex GpuVertex::Of(const Vertex& vertex, const Pose& pose) {
    return {pose.ToWorld(vertex.position),
            SignedBytes((pose.rotation * Unscale(vertex.normal, pose.scale)).Normalized(), vertex.glow),
            vertex.color.Bytes(),
            vertex.uv,
            vertex.position * Abs(pose.scale),
            SignedBytes(vertex.normal.Normalized(), 0)};
}

// Below 65535 vertices the highest index is 65534, so 16 bits are enough.
GpuMesh::GpuMesh(const std::vector<GpuVertex>& vertices, const std::vector<DetailLevel>& details)
    : narrow(vertices.size() < UINT16_MAX) {
    for (const GpuVertex& vertex : vertices) bounds.Include(vertex.position);
    std::vector<std::uint32_t> indices;
    for (const DetailLevel& detail : details) {
        // The start is noted before the level's indices are appended.
        levels.push_back({detail.error, indices.size(), detail.indices.size()});
        indices.insert(indices.end(), detail.indices.begin(), detail.indices.end());
    }

    // The vertex array must be bound first, because it remembers the index buffer bound after it.
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
    const auto upload = [](const auto& list) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(list).size_bytes(), list.data(), GL_STATIC_DRAW);
    };
    if (narrow)
        upload(std::vector<std::uint16_t>(indices.begin(), indices.end()));
    else
        upload(indices);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
    GLuint location = 0;
    const auto describe = [&](GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Byte attributes are normalised, so the shader reads 127 as 1. The location counts up
        // with each call, which makes the order of the calls below part of the shader's interface.
        glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(GpuVertex), Offset(offset));
    };
    describe(3, GL_FLOAT, offsetof(GpuVertex, position));
    describe(4, GL_BYTE, offsetof(GpuVertex, normalAndGlow));
    describe(4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    describe(2, GL_FLOAT, offsetof(GpuVertex, uv));
    describe(3, GL_FLOAT, offsetof(GpuVertex, patternPosition));
    describe(4, GL_BYTE, offsetof(GpuVertex, patternNormal));
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(matrixLocation + column);
        // A divisor of 1 advances the matrix once per instance instead of once per vertex.
        glVertexAttribDivisor(matrixLocation + column, 1);
    }
}

// `level` must be a valid index. `first` and `count` are in matrices, not bytes.
void GpuMesh::Draw(std::size_t level, const GpuObject& matrices, std::size_t first, std::size_t count) const {
    const Level& detail = levels[level];
    if (detail.count == 0) return;
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, matrices.Name());
    // The first instance is chosen by shifting the pointers: with 64-byte matrices, `first` 10
    // puts column 1 at byte 656.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(matrixLocation + column, 4, GL_FLOAT, GL_FALSE, sizeof(Mat4),
                              Offset(first * sizeof(Mat4) + column * sizeof(Mat4) / 4));
    // Levels store their start in indices, while OpenGL wants bytes, hence the factor of 2 or 4.
    glDrawElementsInstanced(
        GL_TRIANGLES, static_cast<GLsizei>(detail.count), narrow ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
        Offset(detail.first * (narrow ? sizeof(std::uint16_t) : sizeof(std::uint32_t))), static_cast<GLsizei>(count));
    ++Renderer::statistics.drawCalls;
    Renderer::statistics.triangles += static_cast<int>(detail.count / 3 * count);
}

} // namespace tolvenar
