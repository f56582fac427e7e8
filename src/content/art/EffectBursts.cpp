/*
 * Describes particle effects as plain data, tinted by the color the caller passes in. Local
 * helpers make the recurring parts, a flash, a glow, a ring and flying sparks, and the public
 * functions combine them with emitters of their own. Specks come out at once through burst; only
 * Heal and Zap also set a rate and a duration and go on emitting for a while. The fields are
 * designated initializers, so they must stay in the order in which Emitter declares them, and
 * those left out keep its defaults.
 */
#include "content/art/EffectKit.h"

namespace tolvenar::effects {
namespace {

// One speck that starts at 60% of its size, peaks at 35% of its life, about 0.05 s in, and ends at
// 40%. For a size of 17 that is 10.2, then 17, then 6.8.
Emitter Flash(Color color, float size) {
    return {.speck = Speck::Flash,
            .burst = 1,
            .life = 0.14f,
            .size = size,
            .growth = {{0, 0.6f}, {0.35f, 1}, {1, 0.4f}},
            .color = Gradient::Between(Pale(color), color),
            .glow = 0.2f};
}

// Both ends of the gradient are the same color and differ only in alpha, so the glow fades without
// turning to another hue.
Emitter Halo(Color color, float size, float seconds) {
    return {.speck = Speck::Glow,
            .burst = 1,
            .life = seconds,
            .size = size,
            .color = Gradient::Between(color, color.WithAlpha(0)),
            .glow = 0.6f};
}

// The caller picks the facing: HitSparks turns the ring to the camera, the other effects lay it
// flat.
Emitter Ripple(Color color, float size, float seconds, Emitter::Facing facing) {
    return {.speck = Speck::Ring,
            .facing = facing,
            .burst = 1,
            .life = seconds,
            .size = size,
            .growth = Spreading(),
            .color = FadingOut(color),
            .glow = 0.15f};
}

// Size and lowest speed follow from the top speed, so a stronger burst also gets bigger sparks. At
// 34 they leave with 17 to 34 and measure about 1.1 to 1.9; at 70 they measure about 2.3 to 3.9.
Emitter FlyingSparks(Color color, int count, float speed) {
    return {.speck = Speck::Spark,
            .facing = Motion,
            .burst = count,
            .life = {0.25f, 0.5f},
            .size = {speed / 30, speed / 18},
            .growth = Shrinking(),
            .color = {{0, Pale(color)}, {0.25f, color}},
            .glow = 0.1f,
            .speed = {speed / 2, speed},
            .gravity = 12,
            .drag = 5};
}

} // namespace

// The flash is gone after 0.14 s and the ring after 0.22 s, which leaves the sparks to carry on
// for up to 0.5 s.
ParticleEffect HitSparks(Color color) {
    return {.emitters = {Flash(color, 4.2f), FlyingSparks(color, 12, 34), Ripple(color, 6, 0.22f, Camera)}};
}

// Puffs cover the start and are gone by 0.45 s, before the first crumb can expire at 0.6 s. Only
// the crumbs are given gravity, and a strong one, so they drop out of the cloud.
ParticleEffect Crumbs(Color color) {
    return {.emitters = {{.speck = Speck::Puff,
                          .burst = 4,
                          .life = {0.3f, 0.45f},
                          .size = {1.4f, 2.2f},
                          .growth = Popping(),
                          .color = Pale(color),
                          .speed = {3, 7},
                          .drag = 5},
                         {.speck = Speck::Crumb,
                          .burst = 18,
                          .life = {0.6f, 1},
                          .size = {0.45f, 1.1f},
                          .growth = Shrinking(),
                          .tints = Shades(color),
                          .speed = {8, 18},
                          .angle = {0, 80},
                          .radius = 0.5f,
                          .gravity = 42,
                          .drag = 1,
                          .spin = 500}}};
}

// Negative gravity makes the cloud drift up, while the drag soon takes away its starting speed.
ParticleEffect Puff(Color color) {
    return {.emitters = {{.speck = Speck::Puff,
                          .burst = 10,
                          .life = {0.4f, 0.7f},
                          .size = {1.8f, 3},
                          .growth = Popping(),
                          .color = color,
                          .speed = {6, 12},
                          .gravity = -5,
                          .drag = 5,
                          .spin = 90}}};
}

// Angles of 78 to 86 are just short of a right angle, so the dust runs outwards in a low ring,
// unlike Puff, which sets no angle.
ParticleEffect Dust(Color color) {
    return {.emitters = {{.speck = Speck::Puff,
                          .burst = 12,
                          .life = {0.35f, 0.55f},
                          .size = {1, 1.8f},
                          .growth = Popping(),
                          .color = color.WithAlpha(0.85f),
                          .speed = {12, 17},
                          .angle = {78, 86},
                          .radius = 0.7f,
                          .gravity = -3,
                          .drag = 5,
                          .spin = 120}}};
}

// Layers with staggered lives: flash 0.14 s, glow 0.25 s, ring 0.4 s, burning puffs up to 0.8 s
// and stone puffs up to 1.2 s. The stone puffs stay at size zero for the first 15% of their life,
// 0.12 to 0.18 s, and are full at 40%, so they show as the fire dies down. Changing either life
// shifts that handover. Their color does not follow the argument.
ParticleEffect Explosion(Color color) {
    return {.emitters = {Halo(color, 26, 0.25f),
                         Flash(color, 17),
                         Ripple(Pale(color), 24, 0.4f, Flat),
                         {.speck = Speck::Puff,
                          .burst = 8,
                          .life = {0.8f, 1.2f},
                          .size = {4, 6.5f},
                          .growth = {{0, 0}, {0.15f, 0}, {0.4f, 1}, {0.7f, 0.8f}, {1, 0}},
                          .color = palette::stone,
                          .speed = {18, 30},
                          .angle = {0, 110},
                          .gravity = -12,
                          .drag = 4,
                          .spin = 60},
                         {.speck = Speck::Puff,
                          .burst = 16,
                          .life = {0.45f, 0.8f},
                          .size = {6, 9.5f},
                          .growth = Popping(),
                          .color = Burning(color),
                          .glow = 0.1f,
                          .speed = {24, 54},
                          .gravity = -10,
                          .drag = 7,
                          .spin = 120},
                         FlyingSparks(color, 16, 70)}};
}

// The second ring is smaller, fainter and 0.1 s slower, so it trails inside the first. Angles of
// 82 to 88 keep the sparks close to the plane of the rings.
ParticleEffect ShockRing(Color color) {
    return {.emitters = {Ripple(color, 22, 0.45f, Flat),
                         Ripple(color.WithAlpha(0.6f), 15, 0.55f, Flat),
                         {.speck = Speck::Spark,
                          .facing = Motion,
                          .burst = 16,
                          .life = 0.4f,
                          .size = 1.4f,
                          .growth = Shrinking(),
                          .color = color,
                          .speed = {40, 52},
                          .angle = {82, 88},
                          .drag = 5}}};
}

// The plain color stands twice in the tints against one pale entry, which tips the mix towards it.
ParticleEffect Sparkle(Color color) {
    return {.emitters = {Halo(color, 6, 0.3f),
                         {.speck = Speck::Twinkle,
                          .facing = Upright,
                          .burst = 16,
                          .life = {0.4f, 0.9f},
                          .size = {0.9f, 2.1f},
                          .growth = Popping(),
                          .tints = {color, color, Pale(color)},
                          .glow = 0.2f,
                          .speed = {5, 15},
                          .gravity = 3,
                          .drag = 4}}};
}

// Angles up to 100 let some stars start a little past sideways, and gravity then bends their paths
// into arcs.
ParticleEffect Stars(Color color) {
    return {.emitters = {Flash(color, 4),
                         {.speck = Speck::Star,
                          .burst = 9,
                          .life = {0.55f, 0.85f},
                          .size = {1.1f, 1.9f},
                          .growth = Popping(),
                          .color = color,
                          .speed = {11, 18},
                          .angle = {0, 100},
                          .gravity = 20,
                          .drag = 3,
                          .spin = 300}}};
}

// Hearts are kept upright, so they are given sway instead of spin while negative gravity lifts
// them.
ParticleEffect Hearts(Color color) {
    return {.emitters = {{.speck = Speck::Heart,
                          .facing = Upright,
                          .burst = 9,
                          .life = {0.8f, 1.3f},
                          .size = {1, 1.9f},
                          .growth = Popping(),
                          .tints = Shades(color),
                          .speed = {7, 13},
                          .gravity = -10,
                          .drag = 4,
                          .sway = 0.4f}}};
}

// Gravity of 9 against a drag of 5 makes for a slow, swaying fall; Shards has 36 against 1.5.
ParticleEffect Feathers(Color color) {
    return {.emitters = {{.speck = Speck::Feather,
                          .burst = 12,
                          .life = {1, 1.6f},
                          .size = {1.2f, 1.9f},
                          .growth = Shrinking(),
                          .color = color,
                          .speed = {9, 20},
                          .angle = {0, 110},
                          .gravity = 9,
                          .drag = 5,
                          .sway = 0.8f,
                          .spin = 160}}};
}

// The pieces start as fast as those of Feathers, 9 to 20, so it is gravity, drag and spin that
// make them look hard and heavy.
ParticleEffect Shards(Color color) {
    return {.emitters = {Flash(color, 4),
                         {.speck = Speck::Shard,
                          .burst = 15,
                          .life = {0.5f, 0.85f},
                          .size = {0.9f, 2},
                          .growth = Shrinking(),
                          .tints = {color, Pale(color)},
                          .speed = {9, 20},
                          .angle = {0, 100},
                          .gravity = 36,
                          .drag = 1.5f,
                          .spin = 500}}};
}

// Drops keep to angles of 8 to 40 and so rise steeply before the gravity of 48 brings them back.
// The flat ring lasts 0.7 s and outlives the puffs, which end by 0.5 s.
ParticleEffect Splash(Color color) {
    return {.emitters = {Ripple(Pale(color), 10, 0.7f, Flat),
                         {.speck = Speck::Puff,
                          .burst = 6,
                          .life = {0.35f, 0.5f},
                          .size = {1.5f, 2.4f},
                          .growth = Popping(),
                          .color = Pale(color),
                          .speed = {6, 14},
                          .angle = {0, 50},
                          .gravity = 30,
                          .drag = 2},
                         {.speck = Speck::Drop,
                          .facing = Motion,
                          .burst = 20,
                          .life = {0.55f, 0.85f},
                          .size = {0.5f, 1},
                          .growth = Shrinking(),
                          .tints = Shades(color),
                          .speed = {12, 21},
                          .angle = {8, 40},
                          .radius = 0.8f,
                          .gravity = 48}}};
}

// After the first 3 signs, a rate of 18 over 0.5 s adds about 9, so some 12 appear. Only the signs
// are attached; the ring and the glow are not.
ParticleEffect Heal(Color color) {
    return {.emitters = {Ripple(color, 8, 0.5f, Flat),
                         Halo(color, 7, 0.5f),
                         {.speck = Speck::Plus,
                          .facing = Upright,
                          .burst = 3,
                          .rate = 18,
                          .life = {0.6f, 0.9f},
                          .size = {0.8f, 1.4f},
                          .growth = Popping(),
                          .tints = Shades(color),
                          .speed = {4, 7},
                          .angle = 0,
                          .area = {2, 1, 2},
                          .attached = true}},
            .duration = 0.5f};
}

// A bolt lives for 0.13 s at most, so the flicker needs a steady supply: 4 at once, then 40 a
// second for 0.25 s, about 10 more.
ParticleEffect Zap(Color color) {
    return {.emitters = {Halo(color, 8, 0.3f),
                         {.speck = Speck::Bolt,
                          .burst = 4,
                          .rate = 40,
                          .life = {0.07f, 0.13f},
                          .size = {2.5f, 4.5f},
                          .tints = {color, Pale(color)},
                          .glow = 0.2f,
                          .radius = 1.3f},
                         FlyingSparks(color, 7, 24)},
            .duration = 0.25f};
}

// Takes no color, as the pieces get theirs from PartyColors. Strong drag ends the fast launch
// early, and sway and spin then make them flutter for up to 2.2 s.
ParticleEffect Confetti() {
    return {.emitters = {{.speck = Speck::Confetti,
                          .burst = 70,
                          .life = {1.3f, 2.2f},
                          .size = {0.55f, 0.9f},
                          .growth = Shrinking(),
                          .tints = PartyColors(),
                          .speed = {10, 32},
                          .angle = {0, 50},
                          .gravity = 14,
                          .drag = 3.2f,
                          .sway = 0.6f,
                          .spin = 600}}};
}

// The narrow speed range of 36 to 42 holds the sparks together as a shell, while twinkles at 10 to
// 26 fill its inside and can outlast it, 1.5 s against 1.2 s. The twinkles are gold whatever color
// is passed. One call makes 1 + 50 + 24 = 75 specks.
ParticleEffect Firework(Color color) {
    return {.emitters = {Halo(color, 28, 0.35f),
                         {.speck = Speck::Spark,
                          .facing = Motion,
                          .burst = 50,
                          .life = {0.8f, 1.2f},
                          .size = {1.2f, 1.8f},
                          .growth = Shrinking(),
                          .color = {{0, Pale(color)}, {0.15f, color}},
                          .glow = 0.15f,
                          .speed = {36, 42},
                          .gravity = 9,
                          .drag = 3},
                         {.speck = Speck::Twinkle,
                          .burst = 24,
                          .life = {0.9f, 1.5f},
                          .size = {1, 2},
                          .growth = Popping(),
                          .color = palette::gold,
                          .glow = 0.3f,
                          .speed = {10, 26},
                          .gravity = 7,
                          .drag = 3}}};
}

// The one effect here that sets a direction, so its angles of at most 25 shape a cone along
// forward. Flash and sparks are attached and last 0.16 s at most; the smoke is not, so it can hang
// back where the shot was fired.
ParticleEffect MuzzleFlash(Color color) {
    return {.emitters = {{.speck = Speck::Flash,
                          .burst = 1,
                          .life = 0.08f,
                          .size = {2.6f, 3.4f},
                          .color = Gradient::Between(Pale(color), color),
                          .glow = 0.25f,
                          .attached = true},
                         {.speck = Speck::Spark,
                          .facing = Motion,
                          .burst = 5,
                          .life = {0.08f, 0.16f},
                          .size = {0.6f, 1},
                          .color = color,
                          .glow = 0.25f,
                          .speed = {22, 40},
                          .angle = {0, 22},
                          .attached = true},
                         {.speck = Speck::Smoke,
                          .burst = 2,
                          .life = 0.35f,
                          .size = 2.4f,
                          .growth = Spreading(),
                          .color = FadingOut(Color::white.WithAlpha(0.4f)),
                          .speed = {4, 9},
                          .angle = {0, 25},
                          .gravity = -6,
                          .drag = 4}},
            .direction = Vec3::forward};
}

} // namespace tolvenar::effects
