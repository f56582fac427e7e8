/*
 * Describes the looping effects as plain data: each function fills a ParticleEffect with one or
 * two emitters and returns it, and nothing plays until a caller hands the result to something like
 * AddPlayingEffect. The functions share no state and can be called in any order. Designated
 * initialisers must follow the order in which the members are declared, so a new setting has to go
 * in its proper place. For an emitter with a rate, rate times life gives the particles alive at
 * once.
 */
#include "content/art/EffectKit.h"

namespace tolvenar::effects {

ParticleEffect Fire(Color color) {
    return {.emitters = {{.speck = Speck::Flame,
                          .facing = Upright,
                          .rate = 26,
                          .life = {0.5f, 0.8f},
                          .size = {1.8f, 3},
                          .growth = Popping(),
                          .color = Burning(color),
                          .glow = 0.25f,
                          .speed = {2, 4},
                          .angle = {0, 18},
                          .area = {0.8f, 0.2f, 0.8f},
                          .gravity = -8},
                         {.speck = Speck::Dot,
                          .rate = 7,
                          .life = {0.7f, 1.2f},
                          .size = {0.18f, 0.32f},
                          .growth = Shrinking(),
                          .color = Pale(color),
                          .glow = 0.4f,
                          .speed = {4, 7},
                          .angle = {0, 25},
                          .area = {0.8f, 0.2f, 0.8f},
                          .sway = 0.5f}},
            .loop = true};
}

// Puffs are born at 0.35 of their size and swell, the largest from 1.61 to 4.6. `Passing` begins
// and ends at alpha 0, which hides both birth and death.
ParticleEffect Smoke(Color color) {
    return {.emitters = {{.speck = Speck::Smoke,
                          .rate = 9,
                          .life = {1.2f, 1.8f},
                          .size = {3.2f, 4.6f},
                          .growth = Curve::Between(0.35f, 1),
                          .color = Passing(color.WithAlpha(0.7f)),
                          .speed = {3.5f, 5},
                          .angle = {0, 14},
                          .sway = 0.4f,
                          .spin = 50}},
            .loop = true};
}

// The mist peaks at alpha 0.4 so that it does not swamp the flakes. The flakes have tints but no
// fading gradient, so they leave by shrinking to 0 through `Popping`.
ParticleEffect Frost(Color color) {
    return {.emitters = {{.speck = Speck::Smoke,
                          .rate = 5,
                          .life = {0.8f, 1.2f},
                          .size = {3, 4.2f},
                          .growth = Spreading(),
                          .color = Passing(color.WithAlpha(0.4f)),
                          .area = {1.3f, 1.3f, 1.3f},
                          .gravity = 1.5f,
                          .spin = 40},
                         {.speck = Speck::Flake,
                          .rate = 13,
                          .life = {0.8f, 1.3f},
                          .size = {0.6f, 1.3f},
                          .growth = Popping(),
                          .tints = {color, Pale(color)},
                          .speed = {0.5f, 2},
                          .area = {1.7f, 1.7f, 1.7f},
                          .gravity = 2,
                          .spin = 120}},
            .loop = true};
}

// The plain colour stands twice among the tints so that it outweighs the pale one.
ParticleEffect Glitter(Color color) {
    return {.emitters = {{.speck = Speck::Twinkle,
                          .facing = Upright,
                          .rate = 16,
                          .life = {0.4f, 0.9f},
                          .size = {0.7f, 1.6f},
                          .growth = Popping(),
                          .tints = {color, color, Pale(color)},
                          .glow = 0.2f,
                          .speed = {0.3f, 1.5f},
                          .area = {1.6f, 1.6f, 1.6f}}},
            .loop = true};
}

// A particle lives 1 second but the effect repeats every 0.5, so two overlap half a life apart and
// their alphas add up to a steady 0.9: 0.45 each at ages 0.25 and 0.75, 0 and 0.9 at ages 0 and
// 0.5. Keep `duration` at half of `life`, or the halo will pulse.
ParticleEffect Glow(Color color) {
    return {.emitters = {{.speck = Speck::Glow,
                          .burst = 1,
                          .life = 1,
                          .size = 6,
                          .color = {{0, color.WithAlpha(0)}, {0.5f, color.WithAlpha(0.9f)}, {1, color.WithAlpha(0)}},
                          .glow = 0.6f,
                          .attached = true}},
            .duration = 0.5f,
            .loop = true};
}

// `speck` changes the motes only. A ring sets out every 0.6 seconds but lasts 0.9, so the next one
// fades in while the last is fading out. Each climbs 3 * 0.9 = 2.7 units and narrows from 6 to
// 4.2.
ParticleEffect Aura(Color color, Speck speck) {
    return {.emitters = {{.speck = speck,
                          .facing = Upright,
                          .rate = 16,
                          .life = {0.7f, 1.1f},
                          .size = {0.7f, 1.4f},
                          .growth = Popping(),
                          .tints = Shades(color),
                          .glow = 0.15f,
                          .angle = 90,
                          .radius = 2.2f,
                          .gravity = -9,
                          .attached = true},
                         {.speck = Speck::Ring,
                          .facing = Flat,
                          .burst = 1,
                          .life = 0.9f,
                          .size = 6,
                          .growth = Curve::Between(1, 0.7f),
                          .color = Passing(color.WithAlpha(0.7f)),
                          .glow = 0.2f,
                          .speed = 3,
                          .angle = 0,
                          .attached = true}},
            .duration = 0.6f,
            .loop = true};
}

// The negative speed makes sparks start out on the radius and run inwards. They cover 10 * 0.35 =
// 3.5 of the 3.6 units and die just before the centre; with more speed or life they would shoot
// out on the far side unless the radius grew too.
ParticleEffect Charge(Color color) {
    return {.emitters = {{.speck = Speck::Spark,
                          .facing = Motion,
                          .rate = 40,
                          .life = 0.35f,
                          .size = {0.6f, 1},
                          .color = Passing(color),
                          .glow = 0.2f,
                          .speed = -10,
                          .radius = 3.6f,
                          .attached = true},
                         {.speck = Speck::Glow,
                          .rate = 14,
                          .life = 0.25f,
                          .size = {2.4f, 3.4f},
                          .color = Passing(Pale(color)),
                          .glow = 0.4f,
                          .attached = true}},
            .loop = true};
}

// The bolts have no fade and no growth curve, and that abruptness is the flicker. At 34 a second
// and at most 0.14 seconds each, fewer than five show at once on average. The faint glow overlaps
// about two deep, which bridges the gaps between them.
ParticleEffect Electricity(Color color) {
    return {.emitters = {{.speck = Speck::Bolt,
                          .rate = 34,
                          .life = {0.07f, 0.14f},
                          .size = {1.8f, 3.4f},
                          .tints = {color, Pale(color)},
                          .glow = 0.2f,
                          .radius = 1.4f,
                          .attached = true},
                         {.speck = Speck::Glow,
                          .rate = 10,
                          .life = 0.2f,
                          .size = {4, 6},
                          .color = Passing(color.WithAlpha(0.35f)),
                          .glow = 0.6f,
                          .attached = true}},
            .loop = true};
}

// The growth ends at 1 and nothing fades, so a bubble goes at full size, as if it burst. A curve
// that ended at 0 would make it shrivel instead.
ParticleEffect Bubbles(Color color) {
    return {.emitters = {{.speck = Speck::Bubble,
                          .facing = Upright,
                          .rate = 9,
                          .life = {1, 1.7f},
                          .size = {0.5f, 1.4f},
                          .growth = {{0, 0.3f}, {0.2f, 0.9f}, {1, 1}},
                          .tints = {color, Pale(color)},
                          .speed = {2.5f, 4.5f},
                          .angle = {0, 15},
                          .area = {1.2f, 0.3f, 1.2f},
                          .sway = 0.4f}},
            .loop = true};
}

// The angle starts at 10 rather than 0, so no note leaves straight up and they fan out round the
// source.
ParticleEffect Notes() {
    return {.emitters = {{.speck = Speck::Note,
                          .facing = Upright,
                          .rate = 5,
                          .life = {1.1f, 1.6f},
                          .size = {1.3f, 1.9f},
                          .growth = Popping(),
                          .tints = PartyColors(),
                          .speed = {4, 6},
                          .angle = {10, 50},
                          .drag = 0.6f,
                          .sway = 0.5f}},
            .loop = true};
}

ParticleEffect Sparks(Color color) {
    return {.emitters = {{.speck = Speck::Spark,
                          .facing = Motion,
                          .rate = 45,
                          .life = {0.2f, 0.45f},
                          .size = {0.35f, 0.7f},
                          .growth = Shrinking(),
                          .color = Burning(color),
                          .glow = 0.2f,
                          .speed = {5, 12},
                          .angle = {0, 80},
                          .gravity = 22},
                         {.speck = Speck::Twinkle,
                          .rate = 20,
                          .life = 0.08f,
                          .size = {1.2f, 2},
                          .color = Pale(color),
                          .glow = 0.3f,
                          .attached = true}},
            .loop = true};
}

// The dots make the flame and reach at most 19 * 0.24 = 4.6 units. The puffs begin 2 units out,
// inside that flame, and are not attached, so a moving object leaves them behind. They stay white
// whatever `color` is.
ParticleEffect Exhaust(Color color) {
    return {.emitters = {{.speck = Speck::Dot,
                          .rate = 70,
                          .life = {0.16f, 0.24f},
                          .size = {1.3f, 1.8f},
                          .growth = Curve::Between(1, 0.25f),
                          .color = Burning(color),
                          .glow = 0.25f,
                          .speed = {14, 19},
                          .angle = {0, 6},
                          .attached = true},
                         {.speck = Speck::Puff,
                          .rate = 18,
                          .life = {0.5f, 0.8f},
                          .size = {1.2f, 2},
                          .growth = Popping(),
                          .color = Passing(Color::white.WithAlpha(0.6f)),
                          .speed = {8, 12},
                          .angle = {0, 12},
                          .radius = 2,
                          .drag = 3,
                          .spin = 90}},
            .loop = true,
            .direction = Vec3::back};
}

// Speed, life and drag set the reach together. Without drag the puffs would go from 46 * 0.55 = 25
// to 54 * 0.7 = 38 units, so a change to one of the three needs the length checked again. Growth
// from 0.12 keeps the jet narrow at its mouth.
ParticleEffect FlameJet(Color color) {
    return {.emitters = {{.speck = Speck::Puff,
                          .rate = 55,
                          .life = {0.55f, 0.7f},
                          .size = {4, 6},
                          .growth = {{0, 0.12f}, {0.7f, 1}, {1, 0.7f}},
                          .color = Burning(color),
                          .glow = 0.2f,
                          .speed = {46, 54},
                          .angle = {0, 7},
                          .gravity = -9,
                          .drag = 0.9f,
                          .spin = 200}},
            .loop = true,
            .direction = Vec3::forward};
}

// Both emitters start ahead of the object and run back towards it, stopping just short: the sparks
// cover 58 * 0.5 = 29 of 30 units, the rings 46 * 0.55 = 25.3 of 26. Keep speed times life below
// the radius, or they will pass through the object. The rings close from 20 to 1.6 on the way,
// which draws a funnel.
ParticleEffect Suction(Color color) {
    return {.emitters = {{.speck = Speck::Spark,
                          .facing = Motion,
                          .rate = 70,
                          .life = 0.5f,
                          .size = {1.6f, 2.8f},
                          .color = Passing(color.WithAlpha(0.85f)),
                          .speed = -58,
                          .angle = {0, 22},
                          .radius = 30,
                          .attached = true},
                         {.speck = Speck::Ring,
                          .facing = Flat,
                          .rate = 6,
                          .life = 0.55f,
                          .size = 20,
                          .growth = Curve::Between(1, 0.08f),
                          .color = Passing(color.WithAlpha(0.5f)),
                          .speed = -46,
                          .angle = 0,
                          .radius = 26,
                          .attached = true}},
            .loop = true,
            .direction = Vec3::forward};
}

// The burst shows a whirl at once, where the rate alone would take a moment to bring the first.
// After that about four overlap, each fading in and out, so no single one is seen to start or
// stop. The twinkles run inwards for 6 * 0.6 = 3.6 of their 4.6 units.
ParticleEffect Vortex(Color color) {
    return {.emitters = {{.speck = Speck::Swirl,
                          .facing = Flat,
                          .burst = 1,
                          .rate = 4,
                          .life = 1,
                          .size = 9,
                          .growth = Curve::Between(1, 0.6f),
                          .color = Passing(color),
                          .glow = 0.15f,
                          .spin = 320,
                          .attached = true},
                         {.speck = Speck::Twinkle,
                          .rate = 18,
                          .life = 0.6f,
                          .size = {0.6f, 1.2f},
                          .growth = Popping(),
                          .color = Pale(color),
                          .glow = 0.3f,
                          .speed = -6,
                          .angle = 90,
                          .radius = 4.6f,
                          .attached = true}},
            .loop = true,
            .direction = Vec3::forward};
}

// The number of flakes comes from `burst`, with no rate, so a larger `area` thins the snow unless
// `burst` grows with it: doubling all three sides takes eight times as many. The direction leans
// the fall about 13 degrees off the vertical.
ParticleEffect Snowfall() {
    return {.emitters = {{.speck = Speck::Dot,
                          .burst = 1600,
                          .size = {0.25f, 0.5f},
                          .color = Color::white.WithAlpha(0.9f),
                          .speed = {4, 8},
                          .angle = {0, 20},
                          .area = {45, 28, 45},
                          .sway = 0.9f,
                          .aroundCamera = true},
                         {.speck = Speck::Flake,
                          .burst = 130,
                          .size = {0.7f, 1.1f},
                          .speed = {3, 5},
                          .angle = {0, 20},
                          .area = {32, 22, 32},
                          .sway = 1.2f,
                          .spin = 80,
                          .aroundCamera = true}},
            .loop = true,
            .direction = {0.2f, -1, 0.1f}};
}

// Only the `Glow` speck gets extra glow, so petals and the like stay matt. Angles are measured
// from straight down, so those between 90 and 100 let a few motes drift slightly upwards.
ParticleEffect Motes(Color color, Speck speck) {
    return {.emitters = {{.speck = speck,
                          .burst = 360,
                          .size = {0.4f, 0.9f},
                          .tints = Shades(color),
                          .glow = speck == Speck::Glow ? 0.6f : 0,
                          .speed = {0.4f, 1.6f},
                          .angle = {0, 100},
                          .area = {38, 24, 38},
                          .sway = 1.2f,
                          .spin = 90,
                          .aroundCamera = true}},
            .loop = true,
            .direction = Vec3::down};
}

} // namespace tolvenar::effects
