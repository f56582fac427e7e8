// Nine texels of a bell curve along one direction, in five samples.
uniform sampler2D scene;
uniform vec2 stride;
in vec2 at;
out vec4 result;

vec4 Pair(float away) {
    return textureLod(scene, at + stride * away, 0.0) + textureLod(scene, at - stride * away, 0.0);
}

void main() {
    result = textureLod(scene, at, 0.0) * 0.227 + Pair(1.385) * 0.316 + Pair(3.231) * 0.0705;
}
