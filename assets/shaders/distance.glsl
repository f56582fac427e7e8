uniform sampler2D depth;
uniform vec2 depthToNearness;

// One over the distance along the view, which unlike the distance changes evenly across a flat surface.
float Nearness(ivec2 pixel) {
    return texelFetch(depth, pixel, 0).r * depthToNearness.x + depthToNearness.y;
}
