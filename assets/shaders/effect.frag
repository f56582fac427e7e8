uniform sampler2D atlas;
in vec2 at;
in vec4 tint;
out vec4 result;

void main() {
    // The detail follows the height alone, and stops early: a beam seen end-on would smear the whole atlas together.
    float detail = log2(fwidth(at.y) * float(textureSize(atlas, 0).y));
    vec4 shape = textureLod(atlas, at, clamp(floor(detail), 0.0, 3.0));
    result = tint * vec4(shape.rgb * shape.a, shape.a);
}
