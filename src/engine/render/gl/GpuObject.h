#pragma once

#include <utility>

namespace tolvenar {

/// Owns the name of one OpenGL object. It may outlive its context: it is then stale, and deletes nothing.
class GpuObject {
public:
    enum class Kind { Buffer, Texture, VertexArray, Framebuffer, Program };

    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)), era(other.era) {}
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    unsigned Name() const { return name; }
    bool IsStale() const { return era != currentEra; }
    /// For the renderer, when it lets go of its context.
    static void MakeAllStale() { ++currentEra; }

private:
    static inline int currentEra = 0;

    Kind kind;
    unsigned name = 0;
    int era = currentEra;
};

} // namespace tolvenar
