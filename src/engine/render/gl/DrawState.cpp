/*
 * Translates a draw state into OpenGL calls. Apply sets each switch it covers, on or off, so
 * nothing of those carries over from the previous draw; the clip rectangle is separate and lasts
 * until Unclip.
 */
#include "engine/render/gl/DrawState.h"

#include <epoxy/gl.h>

namespace tolvenar {
namespace {

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

} // namespace

void DrawState::Apply() const {
    Switch(GL_BLEND, blend != Blend::Opaque);
    const bool additive = blend == Blend::Additive;
    // Premultiplied colour is added unscaled. While glow is marked, additive draws only lower the
    // target's alpha: 0.25 drawn over 1 leaves 0.75.
    glBlendFuncSeparate(blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                        additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, additive && markingGlow ? GL_ZERO : GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, depthTest);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depthWrite);
    Switch(GL_CULL_FACE, cull != Cull::None);
    glFrontFace(GL_CW); // space is left-handed
    glCullFace(cull == Cull::Front ? GL_FRONT : GL_BACK);
}

void DrawState::Clip(int x, int y, int width, int height) {
    glEnable(GL_SCISSOR_TEST);
    // OpenGL rejects negative sizes, so an inverted rectangle becomes an empty one.
    glScissor(x, y, std::max(width, 0), std::max(height, 0));
}

void DrawState::Unclip() { glDisable(GL_SCISSOR_TEST); }

} // namespace tolvenar
