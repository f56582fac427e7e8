/*
 * Lets a recipe describe a state machine by chained calls: a layer appends a state and returns it,
 * and each option changes that state and returns it again. Conditions of different kinds all
 * become one open range of a parameter's values. The order of the states matters, because
 * `Animator` searches them from the back.
 */
#include "engine/animation/AnimatorController.h"

#include <limits>

namespace tolvenar {
namespace {
constexpr float endless = std::numeric_limits<float>::infinity();
}

// Bools are stored as 0 or 1, so 0.5 parts them.
Condition::Condition(const char* flag) : Condition(flag, 0.5f, endless) {}

Condition Not(std::string flag) { return Equals(std::move(flag), 0); }

// Half a unit each way lets a float stand for an int: 2 passes between 1.5 and 2.5, both excluded.
Condition Equals(std::string parameter, int value) {
    return {std::move(parameter), static_cast<float>(value) - 0.5f, static_cast<float>(value) + 0.5f};
}

Condition Above(std::string parameter, float value) { return {std::move(parameter), value, endless}; }

Condition Below(std::string parameter, float value) { return {std::move(parameter), -endless, value}; }

AnimatorState& AnimatorState::Fade(float seconds) {
    fade = seconds;
    return *this;
}

AnimatorState& AnimatorState::Named(std::string stateName) {
    name = std::move(stateName);
    return *this;
}

AnimatorState& AnimatorState::Hold() {
    ending = Ending::Hold;
    return *this;
}

AnimatorState& AnimatorState::Loop() {
    ending = Ending::Loop;
    return *this;
}

AnimatorState& AnimatorState::Then(std::string stateName) {
    next = std::move(stateName);
    // `Hold`, `Loop` and `Then` set the same field, so the last one called decides.
    ending = Ending::Leave;
    return *this;
}

AnimatorState& AnimatorState::Until(std::string trigger) {
    endTrigger = std::move(trigger);
    return *this;
}

AnimatorState& AnimatorState::From(std::string stateName) {
    onlyFrom = std::move(stateName);
    return *this;
}

AnimatorState& AnimatorState::AlsoOn(std::string trigger) {
    triggers.push_back(std::move(trigger));
    return *this;
}

AnimatorState& AnimatorState::And(Condition condition) {
    conditions.push_back(std::move(condition));
    return *this;
}

AnimatorState& AnimatorState::SpeedBy(std::string parameter) {
    speedParameter = std::move(parameter);
    return *this;
}

// Puts the fallback state at index 0, where `Rest` later swaps only its clip.
AnimatorLayer::AnimatorLayer() { State("Rest", Clip()).Loop().resting = true; }

AnimatorState& AnimatorLayer::Rest(Clip loop) {
    states.front().clip = std::move(loop);
    return states.front();
}

AnimatorState& AnimatorLayer::While(Condition condition, Clip loop) {
    // The name is copied from the condition here, so the condition may only be moved from
    // afterwards.
    AnimatorState& state = State(condition.parameter, std::move(loop));
    state.resting = true;
    return state.Loop().And(std::move(condition));
}

AnimatorState& AnimatorLayer::On(std::string trigger, Clip once) {
    return State(trigger, std::move(once)).AlsoOn(trigger);
}

AnimatorState& AnimatorLayer::State(std::string name, Clip once) {
    // A deque keeps references to its elements valid as it grows at the end, so returned states
    // stay usable.
    AnimatorState& state = states.emplace_back();
    state.clip = std::move(once);
    return state.Named(std::move(name));
}

// Creates the layers up to `index`, which must not be negative: `Layer(3)` on a new controller
// adds layers 1 to 3.
AnimatorLayer& AnimatorController::Layer(int index) {
    while (index >= LayerCount()) upperLayers.emplace_back();
    return index == 0 ? *this : upperLayers[static_cast<size_t>(index - 1)];
}

} // namespace tolvenar
