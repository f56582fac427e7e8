/*
 * Emits particles on a timeline that begins at Play, and draws each one from its birth values and
 * present age. Advance drops the expired ones and calls EmitDue for the time since the last frame,
 * which calls Emit with exact birth times. Draw changes no particle. Particles refer to their
 * emitter by index, so the effect's emitter list must keep its order and length while any of them
 * live.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/render/effects/EffectBatch.h"

#include <algorithm>

namespace tolvenar {
namespace {

Rng rng; // never the game's: a match must play the same whether it is drawn or not

/// An object that moved farther than this in a frame was put there, and leaves no particles along the way.
constexpr float longestStep = 20;

float Roll(Emitter::Range range) { return rng.Range(range.low, range.high); }

/// Evenly over the band of a sphere that lies at `angle` from `axis`.
Vec3 RollHeading(Vec3 axis, Emitter::Range angle) {
    // Equal steps of the cosine cover equal areas of a sphere, so drawing the angle itself would
    // crowd headings near the axis.
    const float along = rng.Range(CosDegrees(angle.low), CosDegrees(angle.high));
    return axis * along +
           ProjectOnPlane(rng.OnUnitSphere(), axis).Normalized() * std::sqrt(std::max(1 - along * along, 0.f));
}

// With a half size of 10, a value of 12 becomes 22, repeats to 2 and ends at -8, on the opposite
// side.
Vec3 WrapInto(Vec3 offset, Vec3 halfSize) {
    const auto wrap = [](float value, float half) { return Repeat(value + half, 2 * half) - half; };
    return {wrap(offset.x, halfSize.x), wrap(offset.y, halfSize.y), wrap(offset.z, halfSize.z)};
}

} // namespace

void ParticleSystem::Play() {
    // An effect that does not loop restarts here even while playing, and its earlier particles
    // live on.
    if (!object.IsActiveInScene() || (playing && effect.loop)) return;
    playing = fresh = true;
    startTime = Time::Now();
    Wake();
}

void ParticleSystem::Stop() {
    playing = false;
    // Particles around the camera have an infinite life, so Advance would never remove them.
    std::erase_if(particles, [&](const Particle& each) { return effect.emitters[each.emitter].aroundCamera; });
}

bool ParticleSystem::IsPlaying() const {
    // The longest possible life is allowed for: a duration of 1 with lives up to 2 counts as
    // playing until 3 seconds after the start.
    const float sinceEnd = Time::Now() - startTime - effect.duration;
    const auto isOut = [&](const Emitter& emitter) { return sinceEnd < emitter.life.high; };
    return playing && (effect.loop || std::ranges::any_of(effect.emitters, isOut));
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    // Attached particles are placed by the object's present pose, so they cannot be left behind.
    std::erase_if(particles, [&](const Particle& each) { return effect.emitters[each.emitter].attached; });
}

bool ParticleSystem::Advance() {
    std::erase_if(particles, [](const Particle& each) { return Time::Now() - each.born >= each.life; });
    // After a stop the system stays awake until its last particle has expired.
    if (!playing) return !particles.empty();

    if (fresh || Distance(lastOrigin, object.Position()) > longestStep) lastOrigin = object.Position();
    const float elapsed = Time::Now() - startTime;
    // EmitDue reads `fresh`, `lastOrigin` and the old time, so these are updated only after the
    // loop.
    for (int i = 0; i < effect.emitters.Count(); ++i) EmitDue(i, fresh ? 0 : emittedUntil, elapsed);
    fresh = false;
    emittedUntil = elapsed;
    lastOrigin = object.Position();
    return effect.loop || elapsed < effect.duration || !particles.empty();
}

void ParticleSystem::EmitDue(int emitterIndex, float from, float to) {
    const Emitter& emitter = effect.emitters[emitterIndex];
    // The start of the current round: with a duration of 2, time 5 gives 4. A burst is due when
    // that start lies after `from`, and is born at the start itself, however late the frame comes.
    const float round = effect.loop && effect.duration > 0 ? std::floor(to / effect.duration) * effect.duration : 0;
    if (fresh || (round > from && !emitter.aroundCamera))
        for (int i = 0; i < emitter.burst; ++i) Emit(emitterIndex, startTime + round, object.Position());

    // After a long gap, particles that would already have outlived the longest life are skipped.
    const float first = std::max(from, to - emitter.life.high), last = effect.loop ? to : std::min(to, effect.duration);
    // Particle n is due at n / rate. At a rate of 10, going from 0.25 to 0.52 emits numbers 3, 4
    // and 5, so no frame repeats or loses one. A rate of 0 emits none.
    for (auto count = static_cast<int>(first * emitter.rate) + 1; count <= static_cast<int>(last * emitter.rate);
         ++count) {
        const float due = static_cast<float>(count) / emitter.rate;
        // Spreads births along the path the object took during the frame, so that a fast one
        // leaves no clumps.
        Emit(emitterIndex, startTime + due, Lerp(lastOrigin, object.Position(), InverseLerp(from, to, due)));
    }
}

void ParticleSystem::Emit(int emitterIndex, float born, Vec3 origin) {
    const Emitter& emitter = effect.emitters[emitterIndex];
    // Attached particles store their start, velocity and axis in the object's space, the others in
    // world space. DrawParticle must choose its frame by the same test.
    const Pose frame = emitter.attached ? Pose() : Pose{origin, object.Rotation()};
    const Vec3 axis = effect.direction.Normalized(), heading = RollHeading(axis, emitter.angle);
    const Vec3 spot = Vec3{Roll({-1, 1}), Roll({-1, 1}), Roll({-1, 1})} * emitter.area;
    particles.push_back({.emitter = emitterIndex,
                         .born = born,
                         .life = emitter.aroundCamera ? std::numeric_limits<float>::infinity() : Roll(emitter.life),
                         .size = Roll(emitter.size),
                         .turn = Roll({0, 2 * pi}),
                         .spin = Radians(Roll({-emitter.spin, emitter.spin})),
                         .start = frame.ToWorld(spot + heading * emitter.radius),
                         .velocity = frame.rotation * heading * Roll(emitter.speed),
                         .axis = frame.rotation * axis,
                         .tint = emitter.tints.empty() ? Color::white : rng.Pick(emitter.tints)});
}

void ParticleSystem::Draw(EffectBatch& batch) const {
    for (const Particle& particle : particles) DrawParticle(batch, particle);
}

void ParticleSystem::DrawParticle(EffectBatch& batch, const Particle& particle) const {
    const Emitter& emitter = effect.emitters[particle.emitter];
    // For an infinite life this is 0, so weather keeps the first size and colour of its ramps.
    const float age = Time::Now() - particle.born, lived = age / particle.life;
    const Pose frame = emitter.attached ? Pose{object.Position(), object.Rotation()} : Pose();

    // The exact solution for a body under gravity and linear drag.
    const float speedLeft = std::exp(-emitter.drag * age);
    // Without drag the plain formulas avoid a division by zero. With drag 2 at age 1, `coasted` is
    // about 0.43 instead of 1, and `fallen` about 0.28 instead of 0.5.
    const float coasted = emitter.drag > 0 ? (1 - speedLeft) / emitter.drag : age;
    const float fallen = emitter.drag > 0 ? (age - coasted) / emitter.drag : age * age / 2;
    Vec3 position =
        frame.ToWorld(particle.start + particle.velocity * coasted) + Vec3::down * (emitter.gravity * fallen);
    // The sway grows in over the first half second, so a particle still starts at its own spot.
    // Its turn serves as the phase, which keeps neighbours out of step.
    if (emitter.sway > 0)
        position += Vec3{std::sin(age * 2.3f + particle.turn), 0, std::sin(age * 1.7f - particle.turn)} *
                    (emitter.sway * Clamp01(age * 2));

    float fade = 1;
    if (emitter.aroundCamera) {
        if (!batch.HasSky()) return;
        const Vec3 offset = WrapInto(position - batch.Eye(), emitter.area);
        position = batch.Eye() + offset;
        // Full up to three quarters of the way out and gone at the box's faces, which hides the
        // jump when a particle wraps.
        fade = Clamp01(4 * (1 - Unscale(offset, emitter.area).Length()));
    }

    // One that would fill the screen fades out instead: it would blind the player, and be slow to draw.
    float half = particle.size * emitter.growth.At(lived) / 2;
    // With a half size of 1 it is gone at depth 2.5 and full at 6.
    fade *= InverseLerp(half * 1.5f + 1, half * 3 + 3, batch.Depth(position));
    if (fade <= 0) return;

    Vec3 right = batch.Right(), up = batch.Up();
    float turn = particle.turn + particle.spin * age;
    if (emitter.facing == Emitter::Facing::Upright) {
        // The sine limits the tilt to a quarter radian, about 14 degrees, either way.
        turn = 0.25f * std::sin(turn);
    } else if (emitter.facing == Emitter::Facing::Flat) {
        const Quat lying = frame.rotation * Quat::FromTo(Vec3::forward, particle.axis);
        right = lying * Vec3::right;
        up = lying * Vec3::up;
    } else if (emitter.facing == Emitter::Facing::Motion) {
        constexpr float blurTime = 0.025f; // seconds
        // The derivative of the position above, without the sway.
        const Vec3 velocity = frame.rotation * particle.velocity * speedLeft + Vec3::down * (emitter.gravity * coasted);
        const Vec2 onScreen{Dot(velocity, right), Dot(velocity, up)};
        const Vec3 along = (right * onScreen.x + up * onScreen.y).Normalized();
        // `along` is computed first because this line replaces the `right` that it needs.
        right = (right * onScreen.y - up * onScreen.x).Normalized();
        // At speed 20 and size 0.1 the blur adds 0.5, five sizes, so the quad is six times as long
        // as it is wide.
        up = along * (1 + onScreen.Length() * blurTime / particle.size);
        turn = 0;
    }
    if (emitter.facing != Emitter::Facing::Flat) {
        // Drawn nearer and smaller, it looks the same but is not sliced by the floor or the body that it sits on.
        const float nearer = 1 - half / batch.Depth(position);
        // This brings it forward by its own half size: half 1 at depth 10 moves to depth 9 with
        // half 0.9. The fade test has already dropped depths near zero, which keeps the division
        // sound.
        position = Lerp(batch.Eye(), position, nearer);
        half *= nearer;
    }
    const float cosine = std::cos(turn) * half, sine = std::sin(turn) * half;
    const Color color = emitter.color.At(lived) * particle.tint * tint;
    batch.AddSpeck(emitter.speck, position, right * cosine + up * sine, up * cosine - right * sine,
                   color.WithAlpha(color.a * fade), emitter.glow);
}

} // namespace tolvenar
