/*
 * Turns a controller's named states and clips into indices and tables of samples. Each state, as
 * it is compiled, adds the parts, parameters and triggers it mentions to the graph's name lists,
 * so these are complete only after the last layer. Finished graphs are cached by their pair of
 * recipes.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tolvenar {
namespace {

constexpr float samplesPerSecond = 60;

int Intern(std::vector<std::string>& names, const std::string& name) {
    if (AnimatorGraph::IndexOf(names, name) == AnimatorGraph::none) names.push_back(name);
    return AnimatorGraph::IndexOf(names, name);
}

int InternIfNamed(std::vector<std::string>& names, const std::string& name) {
    return name.empty() ? AnimatorGraph::none : Intern(names, name);
}

// Searches from the back, so of two states with one name the later wins. Running off the front
// leaves -1, which is `none`.
int FindState(const AnimatorLayer& layer, const std::string& name) {
    int index = static_cast<int>(layer.states.size()) - 1;
    while (index >= 0 && layer.states[index].name != name) --index;
    return index;
}

} // namespace

AnimatorGraph::AnimatorGraph(AnimatorController& controller) {
    for (int index = 0; index < controller.LayerCount(); ++index) {
        const AnimatorLayer& source = controller.Layer(index);
        Layer& layer = layers.emplace_back(Layer{{}, source.weight, source.additive});
        for (const AnimatorState& state : source.states) layer.states.push_back(Compile(state, source));
    }
    // Has to follow the layers, which fill `parameters`: value i belongs to parameter i.
    for (const std::string& name : parameters) initialValues.push_back(controller.initialValues[name]);
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Shared(AnimatorRecipe recipe, AnimatorRecipe variant) {
    static std::map<std::pair<AnimatorRecipe, AnimatorRecipe>, std::shared_ptr<const AnimatorGraph>> cache;
    auto& graph = cache[{recipe, variant}];
    if (!graph) {
        AnimatorController controller;
        recipe(controller);
        if (variant) variant(controller);
        graph = std::make_shared<AnimatorGraph>(controller);
    }
    return graph;
}

int AnimatorGraph::IndexOf(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? none : static_cast<int>(found - names.begin());
}

AnimatorGraph::State AnimatorGraph::Compile(const AnimatorState& source, const AnimatorLayer& layer) {
    State state{};
    state.name = source.name;
    // At least a sixtieth of a second, so that even a clip of no length gets an interval and
    // `Bake` never divides by zero.
    state.seconds = std::max(source.clip.seconds, 1 / samplesPerSecond);
    state.fade = source.fade;
    state.ending = source.ending;
    state.resting = source.resting;
    // Looked up in the source layer, because a state further on is not compiled yet. The indices
    // agree, as states are compiled in order.
    state.next = FindState(layer, source.next);
    state.onlyFrom = FindState(layer, source.onlyFrom);
    state.endTrigger = InternIfNamed(triggers, source.endTrigger);
    state.speedParameter = InternIfNamed(parameters, source.speedParameter);
    state.events = source.clip.events;
    for (const std::string& trigger : source.triggers) state.triggers.push_back(Intern(triggers, trigger));
    for (const Condition& test : source.conditions)
        state.tests.push_back({Intern(parameters, test.parameter), test.low, test.high});
    Bake(source.clip, state);
    return state;
}

void AnimatorGraph::Bake(const Clip& clip, State& state) {
    std::vector<size_t> columns;
    for (const Clip::Track& track : clip.tracks) {
        // Rotation of part 2 is channel 2 * 3 + 1 = 7. Tracks on one channel get the same column,
        // where their samples add up.
        const int channel = Intern(parts, track.part) * channelsPerPart + static_cast<int>(track.channel);
        columns.push_back(std::ranges::find(state.channels, channel) - state.channels.begin());
        if (columns.back() == state.channels.size()) state.channels.push_back(channel);
    }

    const size_t width = state.channels.size();
    // A clip of 0.51 seconds gives 30.6, so 31 intervals and 32 rows, the last exactly at 1.
    state.intervals = static_cast<int>(std::ceil(state.seconds * samplesPerSecond));
    state.samples.assign(width * (state.intervals + 1), Vec3(0, 0, 0));
    for (int row = 0; row <= state.intervals; ++row) {
        const float at = static_cast<float>(row) / static_cast<float>(state.intervals);
        for (size_t i = 0; i < columns.size(); ++i)
            state.samples[row * width + columns[i]] += clip.tracks[i].Sample(at);
    }
    // Compares each row with the one before it; if all of them match, nothing moves. A clip with
    // events does not count as still, however motionless.
    state.still =
        state.events.empty() && std::equal(state.samples.begin() + width, state.samples.end(), state.samples.begin());
}

} // namespace tolvenar
