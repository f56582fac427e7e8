#include "view.glsl"
#include "instance.glsl"

layout(std140) uniform Lighting { // mirrors LightingBlock in SurfacePass.cpp
    mat4 sceneryShadowMatrix;
    mat4 movingShadowMatrix;
    vec4 volumeOrigin; // w: the size of a cell
    vec4 volumeScale;  // w: the size of a texel of the scenery's shadow map
};

uniform vec4 tint;
uniform vec4 mapping; // xy: offset; z: pattern repeats per unit
uniform vec2 wobble;  // size, speed

#define VARYING out
#include "surface.glsl"

void main() {
    vec3 at = (model * vec4(position, 1.0)).xyz;
    at += wobble.x * sin(at.yzx + eye.w * wobble.y);
    vec3 n = WorldNormal();
    fromEye = at - eye.xyz;
    worldNormal = vec4(n, normal.w);
    albedo = color * tint;
#ifndef UNLIT
    // Sampling off the surface keeps it from shading itself.
    volumeAt = (at + n * volumeOrigin.w - volumeOrigin.xyz) * volumeScale.xyz;
    sceneryShadowAt = (sceneryShadowMatrix * vec4(at + n * volumeScale.w * 2.0, 1.0)).xyz;
#endif
#ifdef MOVING_SHADOWS
    movingShadowAt = (movingShadowMatrix * vec4(at + n * 0.3, 1.0)).xyz;
#endif
#ifdef PATTERN
    patternAt = patternPosition * vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz)) * mapping.z;
    // The uneven weights keep a wall at 45 degrees from flickering between two axes.
    patternFacing = patternNormal * vec3(0.97, 1.03, 1.0);
#endif
#ifdef PICTURE
    pictureAt = uv + mapping.xy;
#endif
    gl_Position = viewProjection * vec4(at, 1.0);
}
