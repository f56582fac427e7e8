// Panels, glyphs and pictures: each is the inside of a distance field, measured in pixels.
uniform sampler2D sheet;

in vec2 uv;
in vec2 fromCenter;
in vec4 fill;
flat in vec2 halfCore;
flat in vec4 edge;
flat in vec4 field; // radius, border, range of the glyph's values, sharpness

out vec4 color;

void main() {
    vec2 beyond = abs(fromCenter) - halfCore;
    float away = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - field.x;
#ifdef PICTURE
    vec4 face = fill * texture(sheet, uv, -0.5);
    // A picture's range of glyph values is nought. Reading it all the same gives pictures the inputs of glyphs and
    // panels, so that the rasteriser sets up the triangles of both with one routine of its own, which it would
    // otherwise compile anew at every start.
    away -= min(field.z, 0.0);
#else
    vec4 face = fill;
    if (field.z > 0.0) away += (0.5 - textureLod(sheet, uv, 0.0).r) * field.z;
#endif
    float outer = smoothstep(0.0, 1.0, 0.5 - away * field.w);
    float inner = smoothstep(0.0, 1.0, 0.5 - (away + field.y) * field.w);
    color = face * inner + edge * (outer - inner);
}
