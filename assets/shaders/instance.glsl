// One vertex of one instance of a mesh. Mirrors GpuMesh.cpp.
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal; // w: glow
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in vec3 patternPosition;
layout(location = 5) in vec3 patternNormal;
layout(location = 6) in mat4 model;

vec3 WorldNormal() {
    vec3 x = model[0].xyz, y = model[1].xyz, z = model[2].xyz;
    vec3 turned = mat3(cross(y, z), cross(z, x), cross(x, y)) * normal.xyz * sign(dot(cross(x, y), z));
    return turned * inversesqrt(max(dot(turned, turned), 1e-30));
}
