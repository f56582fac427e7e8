#include "view.glsl"
#include "instance.glsl"

uniform vec4 tint;
uniform vec4 mapping; // xy: offset; z: pattern repeats per unit
uniform vec2 wobble;  // size, speed

out vec3 worldPosition;
out vec4 worldNormal; // w: glow
out vec4 albedo;
#ifdef PATTERN
out vec3 patternAt;
out vec3 patternFacing;
#endif
#ifdef PICTURE
out vec2 pictureAt;
#endif

void main() {
    worldPosition = (model * vec4(position, 1.0)).xyz;
    worldPosition += wobble.x * sin(worldPosition.yzx + eye.w * wobble.y);
    worldNormal = vec4(WorldNormal(), normal.w);
    albedo = color * tint;
#ifdef PATTERN
    patternAt = patternPosition * vec3(length(model[0].xyz), length(model[1].xyz), length(model[2].xyz)) * mapping.z;
    patternFacing = patternNormal;
#endif
#ifdef PICTURE
    pictureAt = uv + mapping.xy;
#endif
    gl_Position = viewProjection * vec4(worldPosition, 1.0);
}
