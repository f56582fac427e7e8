uniform sampler2D noise;

in vec4 direction; // w: seconds
flat in vec4 zenith, horizon, haze, auroraColor;
flat in vec4 cloudColor; // a: cover
flat in vec4 sunColor;   // a: the brightness of its disc
flat in vec4 toSun;      // w: the brightness of the stars
out vec4 result;

float Stars(vec3 ray) {
    vec3 cell = floor(ray * 70.0);
    vec3 chance = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yxx) * chance.zyx);
    float spot = max(1.0 - length(ray * 70.0 - cell - 0.25 - chance * 0.5) * (4.0 + 5.0 * chance.y), 0.0);
    return spot * step(0.6, chance.x) * (1.0 + abs(fract(direction.w * 0.3 + chance.z * 9.0) * 2.0 - 1.0) * 1.5);
}

void main() {
    vec3 ray = normalize(direction.xyz);
    float up = max(ray.y, 0.0);
    float low = (1.0 - up) * (1.0 - up);
    vec3 sky = mix(zenith.rgb, horizon.rgb, low * low);
    float sunward = max(dot(ray, toSun.xyz), 0.0);
    sky += sunColor.rgb * sunColor.a * (0.5 * sunward / (30.0 - 29.0 * sunward) + 2.0 * smoothstep(0.9986, 0.999, sunward));
    vec2 overhead = ray.xz / (up + 0.45);
#ifdef STARS
    sky += Stars(ray) * toSun.w * (1.0 - low * low);
#endif
#ifdef AURORA
    vec2 around = normalize(ray.xz + 1e-5);
    float hem = texture(noise, around * 0.08 + direction.w * 0.003).r;
    vec4 folds = texture(noise, around * 0.6 + hem * 0.3 - direction.w * 0.006);
    float rise = (up - hem * 0.55 + 0.04) * 3.2;
    float curtain = smoothstep(0.0, 0.2, rise) * max(1.0 - rise, 0.0) * max(1.0 - rise, 0.0);
    sky += mix(auroraColor.rgb, auroraColor.gbg * vec3(0.8, 0.4, 1.0), clamp(rise * 1.3, 0.0, 1.0)) * curtain *
           smoothstep(0.1, 0.8, folds.r) * 1.5 * auroraColor.a;
#endif
#ifdef CLOUDS
    vec2 drift = overhead * 0.42 + direction.w * vec2(0.002, 0.001);
    float thick = texture(noise, drift).r;
    float under = texture(noise, drift + normalize(ray.xz + 1e-5) * 0.02).r;
    float edge = 0.76 - 0.42 * cloudColor.a + 0.25 * (1.0 - smoothstep(0.0, 0.16, up));
    vec3 cloud = mix(cloudColor.rgb, mix(cloudColor.rgb, zenith.rgb, 0.35), clamp(0.2 + (thick - under) * 3.5, 0.0, 1.0));
    sky = mix(sky, cloud, smoothstep(edge, edge + 0.035, thick) * (1.0 - 0.6 * low * low));
#endif
    result = vec4(mix(sky, haze.rgb, 1.0 - smoothstep(-0.02, 0.1, ray.y)), 1.0);
}
