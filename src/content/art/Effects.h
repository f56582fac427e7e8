#pragma once

#include "content/art/Palette.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Template.h"

namespace tolvenar {

/// An effect that waits for `Play`. An object can carry any number.
ParticleSystem& AddEffect(SceneObject& object, ParticleEffect effect);
/// An effect that starts whenever its object is activated.
ParticleSystem& AddPlayingEffect(SceneObject& object, ParticleEffect effect);
TrailRenderer& AddTrail(SceneObject& object, RibbonStyle style, float seconds = 0.3f);
LineRenderer& AddLine(SceneObject& object, RibbonStyle style);

/// An effect that plays where it is put and then returns to its `GeneralPool`.
Template PooledEffect(std::string name, ParticleEffect effect);
/// A mark for a `DecalPool`.
Template SplatDecal(Color color, float size = 3, Speck speck = Speck::Splat);

} // namespace tolvenar

/// Sized for a Bixel, and aimed upwards unless they say otherwise. Adjust one by chaining:
/// `effects::Fire().Scaled(3).Toward(Vec3::back)`. `tolvenar-bench gallery DIR --only effects` shows them all.
namespace tolvenar::effects {

// Bursts, which play once
ParticleEffect HitSparks(Color color = palette::gold);
ParticleEffect Crumbs(Color color = palette::biscuit);
ParticleEffect Puff(Color color = Color::white);
/// A ring of dust along the ground, for landings and stamps.
ParticleEffect Dust(Color color = Color::white);
/// About 10 units in radius.
ParticleEffect Explosion(Color color = palette::orange);
/// Flat on the ground, out to 10 units.
ParticleEffect ShockRing(Color color = Color::white);
ParticleEffect Sparkle(Color color = palette::gold);
ParticleEffect Stars(Color color = palette::gold);
ParticleEffect Hearts(Color color = palette::rose);
ParticleEffect Feathers(Color color = Color::white);
ParticleEffect Shards(Color color = palette::sky);
ParticleEffect Splash(Color color = palette::water);
ParticleEffect Heal(Color color = palette::green);
ParticleEffect Zap(Color color = palette::sky);
ParticleEffect Confetti();
ParticleEffect Firework(Color color = palette::rose);
/// Aimed forwards.
ParticleEffect MuzzleFlash(Color color = palette::gold);

// Streams, which play until stopped
ParticleEffect Fire(Color color = palette::orange);
ParticleEffect Smoke(Color color = palette::stone);
ParticleEffect Frost(Color color = palette::sky);
ParticleEffect Glitter(Color color = palette::gold);
/// A steady halo.
ParticleEffect Glow(Color color = palette::gold);
/// Motes that rise round a character or a zone.
ParticleEffect Aura(Color color = palette::purple, Speck speck = Speck::Twinkle);
/// Light that gathers on the object.
ParticleEffect Charge(Color color = palette::sky);
ParticleEffect Electricity(Color color = palette::sky);
ParticleEffect Bubbles(Color color = palette::water);
ParticleEffect Notes();
/// A fuse's or a grinder's.
ParticleEffect Sparks(Color color = palette::gold);
/// Aimed backwards.
ParticleEffect Exhaust(Color color = palette::orange);
/// Aimed forwards, about 25 units long.
ParticleEffect FlameJet(Color color = palette::orange);
/// Air drawn in from about 30 units ahead.
ParticleEffect Suction(Color color = Color::white);
/// A whirl that faces forwards, about 8 units across.
ParticleEffect Vortex(Color color = palette::purple);

// Weather, which follows the camera
ParticleEffect Snowfall();
/// Petals, dust in lamplight or fireflies.
ParticleEffect Motes(Color color = palette::gold, Speck speck = Speck::Glow);

// Lines and trails
RibbonStyle Streak(Color color = Color::white, float width = 1);
RibbonStyle Rainbow(float width = 2);
RibbonStyle Beam(Color color = palette::rose, float width = 1.5f);
RibbonStyle Lightning(Color color = palette::sky, float width = 3);
RibbonStyle Rope(Color color = palette::biscuit, float width = 0.4f);
RibbonStyle Chain(Color color = palette::silver, float width = 0.8f);
RibbonStyle Band(Color color, float width = 0.3f);

} // namespace tolvenar::effects
