// Shrinks the scene to a quarter and keeps what glows: surfaces mark it by lowering alpha.
uniform sampler2D scene;
uniform vec2 texel;
in vec2 at;
out vec4 result;

vec3 Glow(vec2 offset) {
    vec4 seen = textureLod(scene, at + offset * texel, 0.0);
    return seen.rgb * (1.0 - seen.a + 0.1 * smoothstep(0.7, 1.0, dot(seen.rgb, vec3(0.333))));
}

void main() {
    result = vec4((Glow(vec2(-1, -1)) + Glow(vec2(1, -1)) + Glow(vec2(-1, 1)) + Glow(vec2(1, 1))) * 0.25, 1.0);
}
