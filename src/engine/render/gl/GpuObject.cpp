/*
 * Makes and deletes OpenGL objects, with the stored kind choosing both the call that creates a
 * name and the one that frees it.
 */
#include "engine/render/gl/GpuObject.h"

#include <epoxy/gl.h>

namespace tolvenar {

GpuObject::GpuObject(Kind kind) : kind(kind) {
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
}

// Swapping leaves this object's old name with `other`, whose destructor deletes it later. The era
// travels along, so each name is still judged against its own context.
GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(era, other.era);
    return *this;
}

GpuObject::~GpuObject() {
    // A name of 0 has been moved away. A stale name must not be deleted, as the new context may
    // have given the same number to another object.
    if (name == 0 || IsStale()) return;
    switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    }
}

} // namespace tolvenar
