#include "view.glsl"

layout(std140) uniform Lighting { // mirrors LightingBlock in SurfacePass.cpp
    mat4 sceneryShadowMatrix;
    mat4 movingShadowMatrix;
    vec4 toSun; // w: 1 while alpha marks what glows
    vec4 sunColor;
    vec4 skyLight;
    vec4 groundLight;
    vec4 rimColor;
    vec4 volumeOrigin; // w: the size of a cell
    vec4 volumeScale;  // w: the size of a texel of the scenery's shadow map
};

uniform sampler2D pattern;
uniform sampler2DShadow sceneryShadow;
uniform sampler2DShadow movingShadow;
uniform sampler3D volume;

uniform vec4 mapping;
uniform vec4 emission;     // a: how much the surface blooms
uniform vec4 patternColor; // a: the strength of the pattern's relief
uniform vec4 finish;       // gloss, rim, 1 if opaque, how much fog colour it takes

const int MostBlobs = 8;
const int MostLamps = 4;
uniform int blobCount;
uniform int lampCount;
uniform vec4 blobs[MostBlobs * 2]; // (position, 1 / radius squared), (darkness, 1 / reach)
uniform vec4 lamps[MostLamps * 2]; // (position, 1 / range squared), (colour)

in vec3 worldPosition;
in vec4 worldNormal; // w: glow
in vec4 albedo;
#ifdef PATTERN
in vec3 patternAt;
in vec3 patternFacing;
#endif
#ifdef PICTURE
in vec2 pictureAt;
#endif
out vec4 result;

float Softened(sampler2DShadow map, vec3 at) {
    vec3 spread = vec3(0.5, 0.5, 0.0) / float(textureSize(map, 0).x);
    return 0.5 * (texture(map, at + spread) + texture(map, at - spread));
}

// Sampling off the surface keeps it from shadowing itself.
float SunVisibility(vec3 n) {
    vec3 at = (sceneryShadowMatrix * vec4(worldPosition + n * volumeScale.w * 2.0, 1.0)).xyz;
    at.z = min(at.z, 1.0);
    float seen = Softened(sceneryShadow, at);
#ifdef MOVING_SHADOWS
    at = (movingShadowMatrix * vec4(worldPosition + n * 0.3, 1.0)).xyz;
    vec2 edge = abs(at.xy - 0.5);
    seen *= max(Softened(movingShadow, at), smoothstep(0.42, 0.49, max(edge.x, edge.y)));
#endif
    return seen;
}

float BlobShade(vec3 n) {
    float shade = 0.0;
    for (int i = 0; i < blobCount; ++i) {
        vec3 to = blobs[2 * i].xyz - worldPosition;
        float disc = max(1.0 - dot(to.xz, to.xz) * blobs[2 * i].w, 0.0);
        float below = clamp(to.y * 4.0 + 1.0, 0.0, 1.0) * max(1.0 - to.y * blobs[2 * i + 1].y, 0.0);
        shade = max(shade, disc * disc * (3.0 - 2.0 * disc) * below * blobs[2 * i + 1].x);
    }
    return 1.0 - shade * clamp(n.y * 2.0, 0.0, 1.0);
}

vec3 LampLight(vec3 n) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < lampCount; ++i) {
        vec3 to = lamps[2 * i].xyz - worldPosition;
        float squared = dot(to, to) + 1e-4;
        float falloff = max(1.0 - squared * lamps[2 * i].w, 0.0);
        light += lamps[2 * i + 1].rgb * falloff * falloff * (0.6 + 0.4 * dot(n, to) * inversesqrt(squared));
    }
    return light;
}

void main() {
    vec3 toEye = eye.xyz - worldPosition;
    float away = length(toEye);
    toEye /= away;
    vec3 n = normalize(gl_FrontFacing ? worldNormal.xyz : -worldNormal.xyz);
    vec4 base = albedo;
    float glint = 0.0;
    float relief = 0.0;

#ifdef PICTURE
    vec4 premultiplied = textureGrad(pattern, fract(pictureAt), dFdx(pictureAt), dFdy(pictureAt));
    base *= vec4(premultiplied.rgb / max(premultiplied.a, 0.004), premultiplied.a);
#endif
#ifdef PATTERN
    // Projected along the nearest axis; the uneven weights keep a wall at 45 degrees from flickering between two.
    vec3 facing = abs(patternFacing) * vec3(0.97, 1.03, 1.0);
    vec2 at = facing.y > max(facing.x, facing.z) ? patternAt.xz : facing.x > facing.z ? patternAt.zy : patternAt.xy;
    at += mapping.xy;
#ifdef WATER
    vec3 swell = texture(pattern, at + eye.w * vec2(0.021, 0.013)).rgb;
    vec3 chop = texture(pattern, at.yx * 0.61 + swell.gb * 0.06 - eye.w * vec2(0.011, 0.017)).rgb;
    n = normalize(n + vec3(swell.g + chop.b - 1.0, 0.0, swell.b + chop.g - 1.0) * 0.4 * patternColor.a);
    float height = swell.r + chop.r - 1.0;
    float crest = (1.0 - smoothstep(0.008, 0.035, abs(height - 0.17))) * min(60.0 / away, 1.0);
    relief = (height * 0.2 + smoothstep(0.15, 0.19, height) * 0.07) * patternColor.a;
    base = mix(base, vec4(patternColor.rgb, 1.0), crest * 0.55);
#else
    vec3 texel = texture(pattern, at, -0.6).rgb; // relief, second colour, glitter
    base.rgb = mix(base.rgb, patternColor.rgb, texel.g);
    relief = (texel.r * 2.0 - 1.0) * patternColor.a;
    glint = texel.b * abs(fract(dot(toEye, vec3(5.0, 3.0, 4.0)) + dot(patternAt, vec3(3.1))) * 2.0 - 1.0);
#endif
#endif

    // Hollows turn blue on snow and browner on wood, rather than grey.
    vec3 lit = base.rgb * (1.0 + relief * (1.0 + (base.b - 0.45) * vec3(0.6, 0.1, -1.0)));
#ifndef UNLIT
    vec4 baked = texture(volume, (worldPosition + n * volumeOrigin.w - volumeOrigin.xyz) * volumeScale.xyz);
    float blob = BlobShade(n);
    float sunward = dot(n, toSun.xyz);
    float seen = SunVisibility(n) * blob;
    float sun = (0.5 * smoothstep(-0.08, 0.35, sunward) + 0.5 * max(sunward, 0.0)) * seen;
    float open = baked.a * (0.5 + 0.5 * blob);
    vec3 light = mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) * (0.5 + 0.5 * open);
    // A little light from the viewer keeps round things round in the shade.
    float head = max(dot(n, toEye), 0.0);
    light *= 0.92 + 0.2 * head;
    light += sunColor.rgb * sun * (0.75 + 0.25 * open) + (baked.rgb * 2.0 + LampLight(n)) * blob;
    // Shade deepens a colour instead of greying it.
    float dim = clamp(1.0 - dot(light, vec3(0.333)), 0.0, 1.0);
    lit *= light * mix(vec3(1.0), base.rgb / max(max(base.r, base.g), max(base.b, 0.01)), dim * 0.5);

    float grazing = (1.0 - head) * (1.0 - head) * (1.0 - head);
#ifdef WATER
    lit = mix(lit, fogColor.rgb, grazing * 0.45);
    base.a = mix(base.a, 1.0, grazing);
#else
    // Floors are always seen at a grazing angle and would wash out.
    lit += rimColor.rgb * (base.rgb * 0.6 + 0.4) * grazing * finish.y * open * clamp(4.0 - 4.2 * n.y, 0.0, 1.0);
#endif
    float shine = max(dot(n, normalize(toSun.xyz + toEye)), 0.0);
    shine = shine / (60.0 - 59.0 * shine);
    lit += sunColor.rgb * shine * shine * finish.x * 2.0 * seen + glint * light;
    // A soft shoulder keeps the form of sunlit snow and icing.
    vec3 over = max(lit - 0.86, 0.0);
    lit += over / (1.0 + over * 5.0) - over;
#endif

    float glow = max(emission.a, worldNormal.w);
    float fog = FogAt(away) * (1.0 - 0.6 * glow);
    lit = mix(mix(lit, base.rgb, worldNormal.w) + emission.rgb, fogColor.rgb * finish.w, fog);
    result = vec4(lit, mix(base.a, 1.0 - glow * toSun.w, finish.z));
}
