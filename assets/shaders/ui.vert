// Mirrors UiVertex in Painter.h.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 box;
layout(location = 3) in vec4 inFill;
layout(location = 4) in vec4 inEdge;
layout(location = 5) in vec4 inField;

uniform mat4 projection;
uniform float sheetStretch; // the glyph sheet's rows over those of its texture

out vec2 uv;
out vec2 fromCenter;
out vec4 fill;
flat out vec2 halfCore;
flat out vec4 edge;
flat out vec4 field;

void main() {
    uv = inUv;
#ifndef PICTURE
    uv.y *= sheetStretch;
#endif
    fromCenter = box.xy;
    halfCore = box.zw;
    fill = inFill;
    edge = inEdge;
    field = inField;
    gl_Position = projection * vec4(position, 1.0);
}
