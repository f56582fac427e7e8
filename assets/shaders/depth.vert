#include "instance.glsl"

uniform mat4 lightMatrix;

void main() {
    gl_Position = lightMatrix * (model * vec4(position, 1.0));
    gl_Position.z = max(gl_Position.z, -1.0); // what is nearer the sun than the map still casts into it
}
