uniform highp sampler2D depth;
uniform vec2 depthToNearness;

// One over the distance along the view, which unlike the distance changes evenly across a flat surface.
float Nearness(vec2 where) {
    return textureLod(depth, where, 0.0).r * depthToNearness.x + depthToNearness.y;
}
