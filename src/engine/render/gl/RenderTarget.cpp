/*
 * Draws into textures instead of the window, and hands the result back as pixels or scaled into
 * another texture. A target ties a framebuffer to the textures attached to it, and Select makes it
 * the place to draw. Read and CopyTo call Select themselves and do not put the earlier binding
 * back, so a caller must select its own target again or hold a SavedGpuState around the work.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/render/Renderer.h"
#include "engine/render/gl/DrawState.h"
#include "engine/render/gl/Shader.h"

#include <epoxy/gl.h>

namespace tolvenar {
namespace {

GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

} // namespace

// The framebuffer is bound first because the attachments go to whichever one is bound, and it
// stays bound afterwards. A shadow target gets no colours and a colour target no depths, so
// Colors() or Depths() may be called only where `holds` provided for them.
RenderTarget::RenderTarget(int width, int height, Holds holds) : width(width), height(height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    if (holds != Holds::Shadow) {
        colors.emplace(width, height, nullptr, Texture::Options{});
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors->Name(), 0);
    }
    if (holds != Holds::Color) {
        const auto format = holds == Holds::Shadow ? Texture::Format::Shadow : Texture::Format::Depth;
        depths.emplace(width, height, nullptr, Texture::Options{format});
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths->Name(), 0);
    }
}

RenderTarget& RenderTarget::Sized(std::optional<RenderTarget>& slot, int width, int height, Holds holds) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Only the size is compared, so a slot must be asked for with the same `holds` each time. A
    // side of 0 has become 1 by now, since texture storage cannot be empty.
    if (!slot || slot->width != width || slot->height != height) slot.emplace(width, height, holds);
    return *slot;
}

void RenderTarget::Select(const RenderTarget* target, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer.Name() : 0);
    glViewport(0, 0, width, height);
    DrawState::Unclip();
}

Pixels RenderTarget::Read() const {
    Select();
    Pixels pixels = Pixels::Blank(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    const auto row = [&](int y) { return pixels.rgba.begin() + std::ptrdiff_t{4} * width * y; };
    // OpenGL gives the bottom row first, so rows trade places about the middle: with 5 rows, 0
    // swaps with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return pixels;
}

void RenderTarget::CopyTo(Texture& texture) const {
    const GpuObject receiver(GpuObject::Kind::Framebuffer);
    Select();
    // Select has bound this target for both reading and drawing. Only the drawing side moves to
    // the receiver, so the blit reads from here.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, receiver.Name());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    // The receiving rectangle runs from the texture's height down to 0, which turns the picture
    // over as it is scaled.
    glBlitFramebuffer(0, 0, width, height, 0, texture.Height(), texture.Width(), 0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    texture.RefreshMipmaps();
}

void DrawScreenTriangle() {
    // No vertex array means no attributes, so the vertex stage can tell the three corners apart
    // only by gl_VertexID.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++Renderer::statistics.drawCalls;
}

SavedGpuState::SavedGpuState() {
    // The values are copied into the closure now. The destructor runs the closures in the order
    // they were added, so that order matters below.
    const auto keep = [this](auto restore, auto... values) { restorers.push_back([=] { restore(values...); }); };
    const GLint activeUnit = Integer(GL_ACTIVE_TEXTURE);
    // Texture bindings belong to the active unit, so each unit is selected before its bindings are
    // read, and again before they are restored. The unit that was active is read before this loop
    // changes it, and comes back after all of them.
    for (GLenum unit = GL_TEXTURE0; unit <= GL_TEXTURE3; ++unit) {
        glActiveTexture(unit);
        keep(glActiveTexture, unit);
        keep(glBindTexture, GL_TEXTURE_2D, Integer(GL_TEXTURE_BINDING_2D));
        keep(glBindTexture, GL_TEXTURE_3D, Integer(GL_TEXTURE_BINDING_3D));
    }
    keep(glActiveTexture, activeUnit);
    for (const GLuint block : {Shader::View, Shader::Lighting}) {
        GLint buffer = 0;
        glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, block, &buffer);
        keep(glBindBufferBase, GL_UNIFORM_BUFFER, block, buffer);
    }
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST})
        keep(glIsEnabled(feature) ? glEnable : glDisable, feature);
    GLint view[4];
    glGetIntegerv(GL_VIEWPORT, view);
    keep(glViewport, view[0], view[1], view[2], view[3]);
    keep(glBindFramebuffer, GL_FRAMEBUFFER, Integer(GL_FRAMEBUFFER_BINDING));
    keep(glUseProgram, Integer(GL_CURRENT_PROGRAM));
    keep(glBindVertexArray, Integer(GL_VERTEX_ARRAY_BINDING));
    keep(glBindBuffer, GL_ARRAY_BUFFER, Integer(GL_ARRAY_BUFFER_BINDING));
    keep(glBlendFuncSeparate, Integer(GL_BLEND_SRC_RGB), Integer(GL_BLEND_DST_RGB), Integer(GL_BLEND_SRC_ALPHA),
         Integer(GL_BLEND_DST_ALPHA));
    keep(glDepthMask, Integer(GL_DEPTH_WRITEMASK));
    keep(glCullFace, Integer(GL_CULL_FACE_MODE));
    keep(glFrontFace, Integer(GL_FRONT_FACE));
    // The exchange clears the flag at once for whatever is drawn meanwhile, and yields the old
    // value to restore.
    keep([](bool marking) { DrawState::markingGlow = marking; }, std::exchange(DrawState::markingGlow, false));
}

SavedGpuState::~SavedGpuState() {
    for (const auto& restore : restorers) restore();
}

} // namespace tolvenar
