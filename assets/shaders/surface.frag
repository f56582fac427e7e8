#include "view.glsl"

#define VARYING in
#include "surface.glsl"

uniform sampler2D pattern;
uniform sampler2DShadow sceneryShadow;
uniform sampler2DShadow movingShadow;
uniform sampler3D volume;

// A software rasteriser fetches each number of a uniform again for every pixel, at the price of a dozen sums. So they
// come four or two to a word; SurfacePass.cpp packs them.
uniform uint sunColor; // a: 1 while alpha marks what glows
uniform uint skyLight;
uniform uint groundLight;
uniform uint sunXy, sunZ;
uniform uint emission;     // a: how much the surface blooms
uniform uint patternColor; // a: a quarter of the strength of the pattern's relief
uniform uint patternOffset;
uniform uint rimAndGloss; // half the rim colour
uniform uint haze; // the fog's colour; a: 1 if the surface is opaque

const float SpotRange = 512.0; // from the eye
const float LeastSpot = 0.05;  // the size of the smallest
uniform int blobCount;
uniform int lampCount;
uniform uint blobs[8 * 3]; // x and z; y and the least size over the radius; 1 / reach and darkness
uniform uint lamps[4 * 3]; // x and z; y and the least size over the range; a quarter of the colour

out vec4 result;

vec4 Bytes(uint word) {
    return vec4(ivec4(uvec4(word, word >> 8, word >> 16, word >> 24) & 255u)) * (1.0 / 255.0);
}

vec2 Halves(uint word) {
    return vec2(int(word << 16) >> 16, int(word) >> 16) * (1.0 / 32767.0);
}

// A software rasteriser divides many times slower than it multiplies, even by a constant; so this shader multiplies by
// constants turned over once, as in Bytes and Halves, and has this in place of smoothstep, which divides.
float Eased(float from, float to, float x) {
    float t = clamp((x - from) * (1.0 / (to - from)), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

#ifndef UNLIT
#ifdef MOVING_SHADOWS
float Softened(sampler2DShadow map, vec3 at, float resolution) {
    vec3 spread = vec3(0.5, 0.5, 0.0) / resolution;
    return 0.5 * (textureLod(map, at + spread, 0.0) + textureLod(map, at - spread, 0.0));
}

// The scenery's map is fine enough to be read once, as without moving shadows; only the coarser moving one is softened.
// The fade at the moving map's edge keeps the built-in: with Eased there, the rasteriser's compiled program took a
// sixth longer over a frame with effects, though the sums are the same.
float SunVisibility() {
    vec2 edge = abs(movingShadowAt.xy - 0.5);
    return textureLod(sceneryShadow, sceneryShadowAt, 0.0) *
           max(Softened(movingShadow, movingShadowAt, 1024.0), smoothstep(0.42, 0.49, max(edge.x, edge.y)));
}
#else
float SunVisibility() {
    return textureLod(sceneryShadow, sceneryShadowAt, 0.0);
}
#endif
#endif

// Gives the way from this pixel to a blob or a lamp, and one over its size.
vec4 ToSpot(uint first, uint second) {
    vec2 across = Halves(first), up = Halves(second);
    return vec4(vec3(across.x, up.x, across.y) * SpotRange - fromEye, up.y * (1.0 / LeastSpot));
}

float BlobShade(vec3 n) {
    float shade = 0.0;
    int i = 0;
    // The count is the same for every pixel of a draw, so most draws, far from any blob or lamp, skip the loop whole.
    if (blobCount > 0) do {
        vec4 to = ToSpot(blobs[i], blobs[i + 1]);
        vec2 look = Halves(blobs[i + 2]);
        float disc = max(1.0 - dot(to.xz, to.xz) * (to.w * to.w), 0.0);
        float below = clamp(to.y * 4.0 + 1.0, 0.0, 1.0) * max(1.0 - to.y * look.x, 0.0);
        shade = max(shade, disc * disc * (3.0 - 2.0 * disc) * below * look.y);
        i += 3;
    } while (i < blobCount);
    return 1.0 - shade * clamp(n.y * 2.0, 0.0, 1.0);
}

vec3 LampLight(vec3 n) {
    vec3 light = vec3(0.0);
    int i = 0;
    if (lampCount > 0) do {
        vec4 to = ToSpot(lamps[i], lamps[i + 1]);
        float squared = dot(to.xyz, to.xyz) + 1e-4;
        float falloff = max(1.0 - squared * (to.w * to.w), 0.0);
        light += Bytes(lamps[i + 2]).rgb * (falloff * falloff * (2.4 + 1.6 * dot(n, to.xyz) * inversesqrt(squared)));
        i += 3;
    } while (i < lampCount);
    return light;
}

void main() {
    float nearness = inversesqrt(dot(fromEye, fromEye));
    float away = dot(fromEye, fromEye) * nearness;
    vec3 toEye = fromEye * -nearness;
    vec3 n = normalize(gl_FrontFacing ? worldNormal.xyz : -worldNormal.xyz);
    vec4 base = albedo;
    vec4 sun = Bytes(sunColor), fog = Bytes(haze), own = Bytes(emission);
    float glint = 0.0;
    float relief = 0.0;

#ifdef PICTURE
    vec4 premultiplied = textureGrad(pattern, fract(pictureAt), dFdx(pictureAt), dFdy(pictureAt));
    base *= vec4(premultiplied.rgb * (1.0 / max(premultiplied.a, 0.004)), premultiplied.a);
#endif
#ifdef PATTERN
    vec4 paint = Bytes(patternColor) * vec4(1.0, 1.0, 1.0, 4.0);
    vec3 facing = abs(patternFacing);
    vec2 at = facing.y > max(facing.x, facing.z) ? patternAt.xz : facing.x > facing.z ? patternAt.zy : patternAt.xy;
    at += Halves(patternOffset);
#ifdef WATER
    vec3 swell = texture(pattern, at + eye.w * vec2(0.021, 0.013)).rgb;
    vec3 chop = texture(pattern, (at - Halves(patternOffset)).yx * 0.61 + swell.gb * 0.06 - eye.w * vec2(0.011, 0.017)).rgb;
    n = normalize(n + vec3(swell.g + chop.b - 1.0, 0.0, swell.b + chop.g - 1.0) * 0.4 * paint.a);
    float height = swell.r + chop.r - 1.0;
    float crest = (1.0 - Eased(0.008, 0.035, abs(height - 0.17))) * min(60.0 * nearness, 1.0);
    relief = (height * 0.2 + Eased(0.15, 0.19, height) * 0.07) * paint.a;
    base = mix(base, vec4(paint.rgb, 1.0), crest * 0.55);
#else
    vec3 texel = texture(pattern, at, -0.6).rgb; // relief, second colour, glitter
    base.rgb = mix(base.rgb, paint.rgb, texel.g);
    relief = (texel.r * 2.0 - 1.0) * paint.a;
    glint = texel.b * abs(fract(dot(toEye, vec3(5.0, 3.0, 4.0)) + dot(patternAt, vec3(3.1))) * 2.0 - 1.0);
#endif
#endif

    // Hollows turn blue on snow and browner on wood, rather than grey.
    vec3 lit = base.rgb * (1.0 + relief * (1.0 + (base.b - 0.45) * vec3(0.6, 0.1, -1.0)));
#ifndef UNLIT
    vec3 toSun = vec3(Halves(sunXy), Halves(sunZ).x);
    vec4 baked = textureLod(volume, volumeAt, 0.0);
    vec4 finish = Bytes(rimAndGloss);
    float blob = BlobShade(n);
    float sunward = dot(n, toSun);
    float seen = SunVisibility() * blob;
    float sunlit = (0.5 * Eased(-0.08, 0.35, sunward) + 0.5 * max(sunward, 0.0)) * seen;
    float open = baked.a * (0.5 + 0.5 * blob);
    // A little light from the viewer keeps round things round in the shade.
    float head = max(dot(n, toEye), 0.0);
    vec3 light = mix(Bytes(groundLight).rgb, Bytes(skyLight).rgb, n.y * 0.5 + 0.5);
    light *= (0.5 + 0.5 * open) * (0.92 + 0.2 * head);
    light += sun.rgb * (sunlit * (0.75 + 0.25 * open)) + (baked.rgb * 2.0 + LampLight(n)) * blob;
    // However many lamps add up, a surface keeps its own colour.
    light *= 1.0 / (1.0 + 0.55 * max(max(light.r, max(light.g, light.b)) - 1.15, 0.0));
    // Shade deepens a colour instead of greying it.
    float dim = clamp(1.0 - dot(light, vec3(0.333)), 0.0, 1.0);
    lit *= light * mix(vec3(1.0), base.rgb * (1.0 / max(max(base.r, base.g), max(base.b, 0.01))), dim * 0.5);

    float grazing = (1.0 - head) * (1.0 - head) * (1.0 - head);
#ifdef WATER
    lit = mix(lit, fog.rgb, grazing * 0.45);
    base.a = mix(base.a, 1.0, grazing);
#else
    // Floors are always seen at a grazing angle and would wash out.
    lit += finish.rgb * (base.rgb * 1.2 + 0.8) * (grazing * open * clamp(4.0 - 4.2 * n.y, 0.0, 1.0));
#endif
    float shine = max(dot(n, normalize(toSun + toEye)), 0.0);
    shine = shine / (60.0 - 59.0 * shine);
    lit += sun.rgb * (shine * shine * finish.a * 2.0 * seen) + glint * light;
    // A soft shoulder keeps the form of sunlit snow and icing.
    vec3 over = max(lit - 0.86, 0.0);
    lit += over / (1.0 + over * 5.0) - over;
#endif

    float glow = max(own.a, worldNormal.w);
    lit = mix(mix(lit, base.rgb, worldNormal.w) + own.rgb, fog.rgb, FogAt(away) * (1.0 - 0.6 * glow));
    result = vec4(lit, mix(base.a, 1.0 - glow * sun.a, fog.a));
}
