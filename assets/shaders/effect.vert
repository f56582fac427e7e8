// Particles, lines, trails and decals. Colours come premultiplied, so fog can simply thin them out.
#include "view.glsl"
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 at;
out vec4 tint;

void main() {
    at = uv;
    tint = color * (1.0 - 0.8 * FogAt(distance(position, eye.xyz)));
    gl_Position = viewProjection * vec4(position, 1.0);
}
