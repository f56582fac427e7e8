// What stays the same for everything that one camera draws. Mirrors ViewBlock in SceneRenderer.cpp.
layout(std140) uniform View {
    mat4 viewProjection;
    vec4 eye;      // xyz: the camera's position; w: seconds
    vec4 fogColor; // a: how much of it the farthest things take
    vec4 fogRange; // x: where the fog starts; y: 1 / its depth
};

float FogAt(float away) {
    return clamp((away - fogRange.x) * fogRange.y, 0.0, 1.0) * fogColor.a;
}
