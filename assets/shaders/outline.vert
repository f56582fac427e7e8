#include "view.glsl"
#include "instance.glsl"

uniform float width; // per unit of distance, so that it is the same on the screen near and far

void main() {
    vec3 at = (model * vec4(position, 1.0)).xyz;
    vec3 fromEye = at - eye.xyz;
    float swell = width * length(fromEye);
    // Pushed back, so that it shows round the whole figure and not between its parts.
    gl_Position = viewProjection * vec4(at + WorldNormal() * swell + fromEye * width * 2.0, 1.0);
}
