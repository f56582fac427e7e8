// One triangle on the far plane. It hands on the sky's settings, which reach a pixel faster this way than as uniforms.
#include "view.glsl"

uniform mat4 rays; // from screen to direction
uniform vec4 settings[6];

out vec4 direction; // w: seconds
flat out vec4 zenith, horizon, cloudColor, auroraColor, sunColor, toSun, haze;

void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 1.0, 1.0);
    direction = vec4((rays * gl_Position).xyz, eye.w);
    zenith = settings[0];
    horizon = settings[1];
    cloudColor = settings[2];
    auroraColor = settings[3];
    sunColor = settings[4];
    toSun = settings[5];
    haze = fogColor;
}
