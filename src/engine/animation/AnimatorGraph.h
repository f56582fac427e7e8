#pragma once

#include "engine/animation/AnimatorController.h"

#include <memory>
#include <string_view>

namespace tolvenar {

/// A controller made ready to run: names turned into indices and clips into tables. Shared by all its animators.
struct AnimatorGraph {
    static constexpr int none = -1;
    static constexpr int channelsPerPart = 3;

    struct Test {
        int parameter;
        float low, high;
    };

    struct State {
        std::string name;
        float seconds, fade;
        AnimatorState::Ending ending;
        bool resting;
        bool still; // nothing changes while it plays
        int next, onlyFrom, endTrigger, speedParameter;
        std::vector<int> triggers;
        std::vector<Test> tests;
        std::vector<Clip::Cue> events;

        std::vector<int> channels; // part * channelsPerPart + channel
        int intervals;             // between the evenly spaced rows of `samples`
        std::vector<Vec3> samples; // one row for each moment, one column for each channel
    };

    struct Layer {
        std::vector<State> states;
        float weight;
        bool additive;
    };

    explicit AnimatorGraph(AnimatorController& controller);

    /// The graph of `recipe` followed by `variant` (which may be null), built at its first use.
    static std::shared_ptr<const AnimatorGraph> Shared(AnimatorRecipe recipe, AnimatorRecipe variant);
    static int IndexOf(const std::vector<std::string>& names, std::string_view name);

    std::vector<std::string> parts, parameters, triggers;
    std::vector<float> initialValues;
    std::vector<Layer> layers;

private:
    State Compile(const AnimatorState& source, const AnimatorLayer& layer);
    void Bake(const Clip& clip, State& state);
};

} // namespace tolvenar
