/*
 * Moves layers between states and writes their mixed pose to the scene. When a fade is wanted,
 * `Enter` freezes the layer's present look; `BlendLayer` mixes that picture with the current
 * state, and `WritePose` stacks the layers and applies the result to each part's rest pose.
 * Blended values travel multiplied by their share, so mixing them is plain addition.
 */
#include "engine/animation/AnimatorParts.h"

#include <algorithm>

namespace tolvenar {
namespace {

constexpr int channelsPerPart = AnimatorGraph::channelsPerPart;

/// Calls `visit(channel, value)` for each channel of a state at `time`.
void Sample(const AnimatorGraph::State& state, float time, const auto& visit) {
    const float position = time * static_cast<float>(state.intervals);
    // At time 1 with 30 intervals the position is 30; holding the row at 29 gives t = 1 and keeps
    // the row after it inside the table.
    const int row = std::min(static_cast<int>(position), state.intervals - 1);
    const float t = position - static_cast<float>(row);
    const size_t width = state.channels.size();
    const Vec3* const from = state.samples.data() + row * width;
    for (size_t i = 0; i < width; ++i) visit(state.channels[i], from[i] + (from[i + width] - from[i]) * t);
}

/// The same angles, without the whole turns that would spin a part round as it fades to `target`.
Vec3 NearestAngles(Vec3 angles, Vec3 target) {
    return target +
           Vec3(DeltaAngle(target.x, angles.x), DeltaAngle(target.y, angles.y), DeltaAngle(target.z, angles.z));
}

} // namespace

void Animator::Enter(int index, int state, float fade) {
    Playing& layer = layers[index];
    const AnimatorGraph::State& entered = graph->layers[index].states[state];
    if (fade > 0) {
        // Must come before the state, time and `fadeLeft` change, since they describe the look to
        // be frozen.
        BlendLayer(index, layer.fadingFrom);
        std::vector<Vec3> targets(layer.fadingFrom.size());
        Sample(entered, 0, [&](int channel, Vec3 value) { targets[channel] = value; });
        for (size_t channel = static_cast<size_t>(Clip::Channel::Rotation); channel < targets.size();
             channel += channelsPerPart) {
            Blend& from = layer.fadingFrom[channel];
            // The share has to be divided out before whole turns can be taken off. A share of 0
            // holds no angle to recover.
            if (from.share > 0) from.value = NearestAngles(from.value / from.share, targets[channel]) * from.share;
        }
        layer.fadeRate = 1 / fade;
    }
    layer.fadeLeft = fade > 0 ? 1 : 0;
    layer.state = state;
    layer.time = 0;
    ++layer.entries;
    Wake();
    Fire(enterHooks, entered.name);
}

void Animator::BlendLayer(int index, std::vector<Blend>& into) const {
    const Playing& layer = layers[index];
    const float old = SmoothStep(layer.fadeLeft);
    into.resize(graph->parts.size() * channelsPerPart);
    for (size_t i = 0; i < into.size(); ++i) // `into` may be `fadingFrom` itself
        into[i] = old > 0 ? Blend{layer.fadingFrom[i].value * old, layer.fadingFrom[i].share * old} : Blend{};
    // With `old` at 0.25, a channel that only the new state drives gets a share of 0.75; one that
    // both drive fully gets 1.
    Sample(graph->layers[index].states[layer.state], layer.time, [&](int channel, Vec3 value) {
        into[channel].value += value * (1 - old);
        into[channel].share += 1 - old;
    });
}

void Animator::WritePose() {
    static std::vector<Blend> pose, fading;
    pose.assign(graph->parts.size() * channelsPerPart, {});
    for (int index = 0; index < std::ssize(layers); ++index) {
        const Playing& layer = layers[index];
        if (layer.weight == 0) continue;
        const float hiding = graph->layers[index].additive ? 0 : layer.weight;
        const auto cover = [&](int channel, Vec3 value, float share = 1) {
            // Over a value of 4 with full share, 10 at weight 0.5 gives 4 * 0.5 + 5 = 7, or 4 + 5
            // = 9 when additive.
            Blend& below = pose[channel];
            below = {below.value * (1 - share * hiding) + value * layer.weight,
                     below.share + (1 - below.share) * share * layer.weight};
        };
        if (layer.fadeLeft == 0) {
            Sample(graph->layers[index].states[layer.state], layer.time, cover);
            continue;
        }
        BlendLayer(index, fading);
        for (int channel = 0; channel < std::ssize(fading); ++channel)
            cover(channel, fading[channel].value, fading[channel].share);
    }

    for (size_t i = 0; i < parts.size(); ++i) {
        Part& part = parts[i];
        const Blend &position = pose[i * channelsPerPart], &rotation = (&position)[1], &scale = (&position)[2];
        const unsigned driven = (position.share > 0) | (rotation.share > 0) << 1 | (scale.share > 0) << 2;
        // A channel driven last time but not now is written once more, with a value of zero, which
        // puts it back to rest. After that it is left alone.
        const unsigned due = driven | std::exchange(part.written, driven);
        if (due == 0 || !part.object) continue;
        Pose local = part.object->LocalPose();
        if (due & 1) local.position = part.rest.position + position.value;
        if (due & 2) local.rotation = part.rest.rotation * Quat::Euler(rotation.value);
        // A factor times a rest scale of zero would stay zero, so such a part grows from nothing
        // towards size 1: shown with a share of 0.5, it has a scale of 0.5.
        if (due & 4)
            local.scale = part.rest.scale == Vec3::zero ? Vec3::one * scale.share + scale.value
                                                        : part.rest.scale * (Vec3::one + scale.value);
        part.object->SetLocalPose(local);
    }
}

} // namespace tolvenar
