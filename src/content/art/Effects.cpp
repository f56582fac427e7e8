/*
 * Turns descriptions of effects and ribbons into components on scene objects, and into templates
 * whose recipes do the same later. `PooledEffect` goes through `AddPlayingEffect`, which goes
 * through `AddEffect`. The references returned are to the new components, so a caller can go on
 * adjusting them. The ribbon functions at the end only fill in a style and touch no object.
 */
#include "content/art/Effects.h"

#include "engine/render/effects/DecalRenderer.h"
#include "game/world/pools/DecalPool.h"
#include "game/world/pools/GeneralPool.h"

namespace tolvenar {

ParticleSystem& AddEffect(SceneObject& object, ParticleEffect effect) {
    auto& system = object.Add<ParticleSystem>();
    system.effect = std::move(effect);
    return system;
}

ParticleSystem& AddPlayingEffect(SceneObject& object, ParticleEffect effect) {
    ParticleSystem& system = AddEffect(object, std::move(effect));
    system.playOnEnable = true;
    system.Play(); // for an object that is active already
    return system;
}

TrailRenderer& AddTrail(SceneObject& object, RibbonStyle style, float seconds) {
    auto& trail = object.Add<TrailRenderer>();
    trail.style = std::move(style);
    trail.time = seconds;
    return trail;
}

LineRenderer& AddLine(SceneObject& object, RibbonStyle style) {
    auto& line = object.Add<LineRenderer>();
    line.style = std::move(style);
    return line;
}

// The recipe may run many times, so it holds its own copy of `effect` and passes on a copy on each
// run. The extra second lets the last particles die out: a duration of 0.5 gives a life time of
// 1.5.
Template PooledEffect(std::string name, ParticleEffect effect) {
    return {std::move(name), [effect](SceneObject& object) {
                AddPlayingEffect(object, effect);
                object.Add<GeneralPoolAdder>().lifetTime = effect.duration + 1;
            }};
}

// The recipe runs after this function has returned, so it captures by value. A mark stays whole
// for 6 seconds and is gone after 6.5.
Template SplatDecal(Color color, float size, Speck speck) {
    return {"Splat", [=](SceneObject& object) {
                auto& decal = object.Add<DecalRenderer>();
                decal.speck = speck;
                decal.color = color;
                decal.size = size;
                auto& helper = object.Add<DecalHelper>();
                helper.moveAmount = 3; // a fast shot may have sunk that far into the wall
                helper.shrinkDelay = 6;
                helper.shrinkTime = 0.5f;
            }};
}

namespace effects {

RibbonStyle Streak(Color color, float width) {
    return {.width = Curve::Between(width, 0), .color = Gradient::Between(color, color.WithAlpha(0)), .glow = 0.15f};
}

// Six colours sit a sixth apart, and the last key repeats purple at alpha 0, so the final sixth
// fades out without changing hue.
RibbonStyle Rainbow(float width) {
    return {.stripe = Stripe::Solid,
            .width = Curve::Between(width, width / 3),
            .color = {{0, palette::rose},
                      {0.17f, palette::orange},
                      {0.33f, palette::gold},
                      {0.5f, palette::green},
                      {0.67f, palette::water},
                      {0.83f, palette::purple},
                      {1, palette::purple.WithAlpha(0)}}};
}

// This style and those below are filled in by position: stripe, width, colour, glow. Reordering
// the members of `RibbonStyle` would break them.
RibbonStyle Beam(Color color, float width) { return {Stripe::Pulse, width, color, 0.3f}; }

RibbonStyle Lightning(Color color, float width) { return {Stripe::Lightning, width, color, 0.3f}; }

RibbonStyle Rope(Color color, float width) { return {Stripe::Rope, width, color}; }

RibbonStyle Chain(Color color, float width) { return {Stripe::Chain, width, color}; }

RibbonStyle Band(Color color, float width) { return {Stripe::Solid, width, color}; }

} // namespace effects
} // namespace tolvenar
