// What surface.vert hands to surface.frag.
VARYING vec3 fromEye;
VARYING vec4 worldNormal; // w: glow
VARYING vec4 albedo;
#ifndef UNLIT
VARYING vec3 volumeAt;
VARYING vec3 sceneryShadowAt;
#endif
#ifdef MOVING_SHADOWS
VARYING vec3 movingShadowAt;
#endif
#ifdef PATTERN
VARYING vec3 patternAt;
VARYING vec3 patternFacing;
#endif
#ifdef PICTURE
VARYING vec2 pictureAt;
#endif
