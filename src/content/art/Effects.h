#pragma once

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

inline constexpr Color gold = Color::Hex(0xffc83d), ember = Color::Hex(0xff7a1f), ice = Color::Hex(0x7fd8ff),
                       mint = Color::Hex(0x52e87c), water = Color::Hex(0x58b8f0), soot = Color::Hex(0x5c5560),
                       biscuit = Color::Hex(0xc98a4b), violet = Color::Hex(0xb96bff), rose = Color::Hex(0xff5c8a);

// Bursts, which play once
ParticleEffect HitSparks(Color color = gold);
ParticleEffect Crumbs(Color color = biscuit);
ParticleEffect Puff(Color color = Color::white);
/// A ring of dust along the ground, for landings and stamps.
ParticleEffect Dust(Color color = Color::white);
/// About 10 units in radius.
ParticleEffect Explosion(Color color = ember);
/// Flat on the ground, out to 10 units.
ParticleEffect ShockRing(Color color = Color::white);
ParticleEffect Sparkle(Color color = gold);
ParticleEffect Stars(Color color = gold);
ParticleEffect Hearts(Color color = rose);
ParticleEffect Feathers(Color color = Color::white);
ParticleEffect Shards(Color color = ice);
ParticleEffect Splash(Color color = water);
ParticleEffect Heal(Color color = mint);
ParticleEffect Zap(Color color = ice);
ParticleEffect Confetti();
ParticleEffect Firework(Color color = rose);
/// Aimed forwards.
ParticleEffect MuzzleFlash(Color color = gold);

// Streams, which play until stopped
ParticleEffect Fire(Color color = ember);
ParticleEffect Smoke(Color color = soot);
ParticleEffect Frost(Color color = ice);
ParticleEffect Glitter(Color color = gold);
/// A steady halo.
ParticleEffect Glow(Color color = gold);
/// Motes that rise round a character or a zone.
ParticleEffect Aura(Color color = violet, Speck speck = Speck::Twinkle);
/// Light that gathers on the object.
ParticleEffect Charge(Color color = ice);
ParticleEffect Electricity(Color color = ice);
ParticleEffect Bubbles(Color color = water);
ParticleEffect Notes();
/// A fuse's or a grinder's.
ParticleEffect Sparks(Color color = gold);
/// Aimed backwards.
ParticleEffect Exhaust(Color color = ember);
/// Aimed forwards, about 25 units long.
ParticleEffect FlameJet(Color color = ember);
/// Air drawn in from about 30 units ahead.
ParticleEffect Suction(Color color = Color::white);
/// A whirl that faces forwards, about 8 units across.
ParticleEffect Vortex(Color color = violet);

// Weather, which follows the camera
ParticleEffect Snowfall();
/// Petals, dust in lamplight or fireflies.
ParticleEffect Motes(Color color = gold, Speck speck = Speck::Glow);

// Lines and trails
RibbonStyle Streak(Color color = Color::white, float width = 1);
RibbonStyle Rainbow(float width = 2);
RibbonStyle Beam(Color color = rose, float width = 1.5f);
RibbonStyle Lightning(Color color = ice, float width = 3);
RibbonStyle Rope(Color color = biscuit, float width = 0.4f);
RibbonStyle Chain(Color color = Color::Hex(0xb8c0cc), float width = 0.8f);
RibbonStyle Band(Color color, float width = 0.3f);

} // namespace tolvenar::effects
