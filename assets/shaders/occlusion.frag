// Darkens creases: where two opposite neighbours are on average nearer than the point between them.
#include "distance.glsl"

uniform float reach; // the pixels that one unit covers at a distance of one
out vec4 result;

const float Radius = 2.0;

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy) * 2;
    ivec2 room = min(at, textureSize(depth, 0) - 1 - at);
    float here = Nearness(at);
    float span = reach * min(Radius * here, 0.08);
    float turn = fract(52.98 * fract(dot(gl_FragCoord.xy, vec2(0.0671, 0.00584)))) * 6.283;
    vec2 spoke = vec2(cos(turn), sin(turn));
    float shade = 0.0;
    for (int i = 1; i <= 4; ++i) {
        ivec2 offset = clamp(ivec2(spoke * span * float(i) * 0.25), -room, room);
        float hollow = (1.0 / here - 2.0 / (Nearness(at + offset) + Nearness(at - offset))) * (1.0 / Radius);
        shade += smoothstep(0.02, 0.25, hollow * min(here * 200.0, 1.0)) * (1.0 - smoothstep(0.8, 1.6, hollow));
        spoke = mat2(-0.737, 0.675, -0.675, -0.737) * spoke;
    }
    result = vec4(1.0 - shade * 0.25);
}
