/*
 * Builds clips out of tracks and samples them. The motion builders store offsets from rest as
 * keys, a wave or a ramp, and `Track::Sample` evaluates them at a share of the clip. Keyed tracks
 * go through `AddKeys`, which guarantees the two keys that `SampleKeys` needs. Since times are
 * shares, tracks pass unchanged between clips of different lengths.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace tolvenar {
namespace {

/// The slope through key i: flat at the ends and wherever the value turns round, so a curve never overshoots its keys.
Vec3 Slope(const Clip::Keys& keys, size_t i) {
    if (i == 0 || i + 1 == keys.size()) return {};
    const Vec3 before = (keys[i].value - keys[i - 1].value) / std::max(keys[i].at - keys[i - 1].at, 1e-5f);
    const Vec3 after = (keys[i + 1].value - keys[i].value) / std::max(keys[i + 1].at - keys[i].at, 1e-5f);
    // The harmonic mean leans towards the gentler slope: 2 and 6 give 3, not 4.
    const auto mean = [](float a, float b) { return a * b > 0 ? 2 * a * b / (a + b) : 0; };
    return {mean(before.x, after.x), mean(before.y, after.y), mean(before.z, after.z)};
}

Vec3 SampleKeys(const Clip::Keys& keys, float at) {
    size_t next = 1;
    while (next + 1 < keys.size() && keys[next].at < at) ++next;
    const Keyframe& from = keys[next - 1];
    const Keyframe& to = keys[next];
    const float span = to.at - from.at;
    // Keys at the same moment leave no span to divide by, so the later one counts.
    if (span <= 0) return to.value;
    const float t = (at - from.at) / span;
    const Vec3 bend = Slope(keys, next - 1) * (1 - t) - Slope(keys, next) * t;
    // A cubic Hermite curve: eased from key to key, then bent by the slopes at both ends. The bend
    // vanishes at the keys themselves, where t * (1 - t) is 0.
    return from.value + (to.value - from.value) * (t * t * (3 - 2 * t)) + bend * (span * t * (1 - t));
}

std::string OtherSide(std::string part) {
    constexpr std::string_view left = "Left", right = "Right";
    if (const size_t at = part.find(left); at != std::string::npos) return part.replace(at, left.size(), right);
    if (const size_t at = part.find(right); at != std::string::npos) return part.replace(at, right.size(), left);
    return part;
}

Clip::Track Mirror(Clip::Track track) {
    track.part = OtherSide(track.part);
    for (Keyframe& key : track.keys) {
        // A reflection in the plane x = 0: offsets along x flip, and so do turns about y and z,
        // while turns about x and scales stay.
        if (track.channel == Clip::Channel::Position) key.value = key.value * Vec3(-1, 1, 1);
        if (track.channel == Clip::Channel::Rotation) key.value = key.value * Vec3(1, -1, -1);
    }
    return track;
}

} // namespace

Vec3 Clip::Track::Sample(float at) const {
    at += phase;
    if (form == Form::Wave) return keys[0].value * std::sin(at * cycles * 2 * pi);
    if (form == Form::Ramp) return keys[0].value * at;
    // Without a phase, 1 must stay 1, as wrapping it to 0 would end the clip on its first key.
    // With a phase of 0.5, a time of 0.75 becomes 1.25 and wraps to 0.25.
    return SampleKeys(keys, phase == 0 ? at : at - std::floor(at));
}

Clip& Clip::Move(std::string part, Keys offsets) {
    return AddKeys(std::move(part), Channel::Position, std::move(offsets));
}

Clip& Clip::Turn(std::string part, Keys degrees) {
    return AddKeys(std::move(part), Channel::Rotation, std::move(degrees));
}

Clip& Clip::Scale(std::string part, Keys factors) {
    // A factor of 1.2 is kept as 0.2, so that 0 means rest here too, also in the key that
    // `AddKeys` may insert.
    for (Keyframe& key : factors) key.value -= Vec3::one;
    return AddKeys(std::move(part), Channel::Scale, std::move(factors));
}

Clip& Clip::Keep(std::string part, Vec3 offset, Vec3 degrees) {
    return Move(part, {Keyframe(0, offset)}).Turn(part, {Keyframe(0, degrees)});
}

Clip& Clip::Size(std::string part, Vec3 factor) { return Scale(std::move(part), {Keyframe(0, factor)}); }

Clip& Clip::Bob(std::string part, Vec3 offset, float cycles, float phase) {
    return AddWave(std::move(part), Channel::Position, offset, cycles, phase);
}

Clip& Clip::Sway(std::string part, Vec3 degrees, float cycles, float phase) {
    return AddWave(std::move(part), Channel::Rotation, degrees, cycles, phase);
}

Clip& Clip::Pulse(std::string part, Vec3 growth, float cycles, float phase) {
    return AddWave(std::move(part), Channel::Scale, growth, cycles, phase);
}

Clip& Clip::Spin(std::string part, Vec3 degrees) {
    tracks.push_back({std::move(part), Channel::Rotation, Track::Form::Ramp, {Keyframe(0, degrees)}});
    return *this;
}

Clip& Clip::BothSides(float lag) {
    // The count is taken first, so that new twins are not mirrored in turn. A second call does
    // mirror them, and the doubled tracks add up.
    for (size_t i = 0, count = tracks.size(); i < count; ++i) {
        Track twin = Mirror(tracks[i]);
        twin.phase += lag;
        if (twin.part != tracks[i].part) tracks.push_back(std::move(twin));
    }
    return *this;
}

Clip& Clip::With(const Clip& other) {
    tracks.insert(tracks.end(), other.tracks.begin(), other.tracks.end());
    events.insert(events.end(), other.events.begin(), other.events.end());
    return *this;
}

Clip Clip::Mirrored() const {
    Clip mirrored = *this;
    for (Track& track : mirrored.tracks) track = Mirror(track);
    return mirrored;
}

Clip Clip::Lasting(float newSeconds) const { return Clip(newSeconds).With(*this); }

Clip& Clip::Event(float at, std::string name) {
    events.push_back({at, std::move(name)});
    return *this;
}

Clip& Clip::AddKeys(std::string part, Channel channel, Keys keys) {
    std::ranges::sort(keys, {}, &Keyframe::at);
    if (keys.empty() || keys.front().at > 0) keys.insert(keys.begin(), Keyframe(0, 0, 0, 0));
    // Keys at 0.3 and 0.5 become 0, 0.3, 0.5 and 1, at rest at both ends; a lone key at 1 gains
    // only the start.
    if (keys.size() == 1 || keys.back().at < 1) keys.push_back(Keyframe(1, keys.front().value));
    tracks.push_back({std::move(part), channel, Track::Form::Keyed, std::move(keys)});
    return *this;
}

Clip& Clip::AddWave(std::string part, Channel channel, Vec3 amount, float cycles, float phase) {
    // `Sample` adds the phase before multiplying by `cycles`, so a quarter of a cycle, at 2 cycles
    // a clip, is stored as 0.125.
    tracks.push_back({std::move(part), channel, Track::Form::Wave, {Keyframe(0, amount)}, cycles, phase / cycles});
    return *this;
}

} // namespace tolvenar
