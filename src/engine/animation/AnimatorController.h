#pragma once

#include "engine/animation/Clip.h"

#include <deque>
#include <map>

namespace tolvenar {

/// A test of one animator parameter. A bare name tests that a bool is true.
struct Condition {
    std::string parameter;
    float low, high; // the open range of values that pass

    Condition(const char* flag);
    Condition(std::string parameter, float low, float high) : parameter(std::move(parameter)), low(low), high(high) {}
};
Condition Not(std::string flag);
Condition Equals(std::string parameter, int value);
Condition Above(std::string parameter, float value);
Condition Below(std::string parameter, float value);

/// One state of a layer, with the fluent options that refine it.
class AnimatorState {
public:
    /// Seconds of cross-fade into this state, and out of it when it is a one-shot that has ended.
    AnimatorState& Fade(float seconds);
    /// The name that state queries and enter hooks know it by; a triggered state is otherwise named after its trigger.
    AnimatorState& Named(std::string stateName);
    /// Stays on the last frame until another trigger takes the layer elsewhere.
    AnimatorState& Hold();
    /// Repeats until another trigger takes the layer elsewhere.
    AnimatorState& Loop();
    /// Goes on to the named state at its end, in place of the layer's resting state.
    AnimatorState& Then(std::string stateName);
    /// The given trigger sends the layer back to rest, if it is in this state.
    AnimatorState& Until(std::string endTrigger);
    /// Its trigger counts only while the layer is in the named state.
    AnimatorState& From(std::string stateName);
    /// One more trigger that starts this state.
    AnimatorState& AlsoOn(std::string trigger);
    /// One more condition for a `While` state.
    AnimatorState& And(Condition condition);
    /// The named float parameter multiplies the playing speed; below zero it plays backwards.
    AnimatorState& SpeedBy(std::string parameter);

    enum class Ending : std::uint8_t { Leave, Hold, Loop };

    std::string name;
    Clip clip;
    std::vector<std::string> triggers;
    std::vector<Condition> conditions;
    std::string next, endTrigger, onlyFrom, speedParameter;
    Ending ending = Ending::Leave;
    float fade = 0.12f;
    bool resting = false; // chosen by its conditions, not by a trigger
};

/// A state machine. It rests in the last `While` state whose conditions hold, or else in its `Rest` state (which
/// moves nothing unless given a clip). A trigger interrupts whatever plays; a one-shot goes back to rest by itself.
class AnimatorLayer {
public:
    AnimatorLayer();

    AnimatorState& Rest(Clip loop);
    AnimatorState& While(Condition condition, Clip loop);
    /// A later state for the same trigger wins, so a variant can replace one of a shared set.
    AnimatorState& On(std::string trigger, Clip once);
    /// A state that is reached only through `Then` or `Animator::Play`.
    AnimatorState& State(std::string name, Clip once);

    float weight = 1;      // at the start
    bool additive = false; // adds to the layers below instead of replacing them
    std::deque<AnimatorState> states;
};

/// The layers of an animator; its own `Rest`, `While`, `On` and `State` are those of layer 0. A higher layer replaces
/// only the channels that its playing clip has. Parameters exist by being named here.
///
///     Animate(model, [](AnimatorController& moves) {
///         moves.Rest(Clip(2).Bob("Body", {0, 0.1f, 0}));
///         moves.While("walking", Clip(0.5f).Sway("LeftLeg", {35, 0, 0}).BothSides(0.5f));
///         moves.On("die", Clip(0.8f).Turn("Body", {{1, -90, 0, 0}})).Hold().Until("live");
///         moves.Layer(1).On("wave", Clip(1).Sway("RightArm", {0, 0, 30}, 3));
///     });
class AnimatorController : public AnimatorLayer {
public:
    std::map<std::string, float> initialValues; // of the parameters that do not start at 0

    AnimatorLayer& Layer(int index);
    int LayerCount() const { return 1 + static_cast<int>(upperLayers.size()); }

private:
    std::deque<AnimatorLayer> upperLayers;
};

/// Fills in a controller. Being a plain function it always gives the same result, so that result is shared.
using AnimatorRecipe = void (*)(AnimatorController&);

} // namespace tolvenar
