// Puts the scene on the screen with whichever effects are on.
#include "distance.glsl"

uniform sampler2D scene;
uniform sampler2D glow;
uniform sampler2D occlusion;
uniform vec2 texel;
uniform vec2 strength; // of bloom, of occlusion
uniform mat4 toLastFrame;
in vec2 at;
out vec4 result;

vec3 Scene(vec2 where) {
    return textureLod(scene, where, 0.0).rgb;
}

float Brightness(vec2 corner) {
    return dot(Scene(at + corner * texel), vec3(0.3, 0.55, 0.15));
}

// Finds which way an edge runs and blends along it.
vec3 Smoothed(vec3 middle) {
    float a = Brightness(vec2(-0.5, -0.5)), b = Brightness(vec2(0.5, -0.5));
    float c = Brightness(vec2(-0.5, 0.5)), d = Brightness(vec2(0.5, 0.5));
    vec2 along = vec2(c + d - a - b, a + c - b - d);
    float contrast = max(abs(along.x), abs(along.y));
    along = clamp(along * (1.0 / (min(abs(along.x), abs(along.y)) + 0.02)), -3.0, 3.0) * texel;
    vec3 blended = (Scene(at + along * 0.4) + Scene(at - along * 0.4) + middle) * (1.0 / 3.0);
    return mix(middle, blended, smoothstep(0.02, 0.08, contrast));
}

void main() {
    // The pixel's own texel needs no filtering.
    vec3 seen = texelFetch(scene, ivec2(gl_FragCoord.xy), 0).rgb;
#ifdef ANTI_ALIASING
    seen = Smoothed(seen);
#endif
#ifdef MOTION_BLUR
    vec4 before = toLastFrame * vec4(vec3(at, textureLod(depth, at, 0.0).r) * 2.0 - 1.0, 1.0);
    vec2 moved = clamp((at - before.xy * (0.5 / before.w) - 0.5) * 0.5, -0.02, 0.02);
    moved *= smoothstep(12.0, 24.0, 1.0 / Nearness(ivec2(gl_FragCoord.xy))); // the player's own figure travels with the camera
    vec3 smear = Scene(at - moved * 0.5) + Scene(at - moved * 0.25) + Scene(at + moved * 0.25) + Scene(at + moved * 0.5);
    seen = mix(seen, smear * 0.25, 0.8 * min(length(moved / texel) * 0.5, 1.0));
#endif
#ifdef OCCLUSION
    seen *= 1.0 - (1.0 - textureLod(occlusion, at, 0.0).r) * strength.y * vec3(1.0, 1.0, 0.85);
#endif
#ifdef BLOOM
    vec3 halo = textureLod(glow, at, 0.0).rgb * strength.x;
    seen += halo * (1.0 / (1.0 + 1.2 * max(max(halo.r, halo.g), halo.b))) * (1.0 - seen * 0.85);
#endif
    result = vec4(seen, 1.0);
}
