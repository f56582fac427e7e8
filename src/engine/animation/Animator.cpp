/*
 * Plays layered state machines on the parts below an object. Changes to parameters, triggers and
 * weights are recorded and wake the animator, which puts it in one of two static lists; `StepAll`
 * advances those listed and drops each that reports nothing left to do. An advance takes the
 * pending triggers first, then moves each layer's clock, firing events and changing states, and
 * writes the pose last. Snapshots carry parameters, states and weights to an animator of the same
 * shape elsewhere.
 */
#include "engine/animation/AnimatorParts.h"

#include <algorithm>

namespace tolvenar {
namespace {

using Ending = AnimatorState::Ending;
constexpr int none = AnimatorGraph::none;

/// The animators that have something to do.
std::vector<Ref<Animator>> busy, busyDecorations;

bool Within(int index, const auto& list) { return index >= 0 && index < std::ssize(list); }

} // namespace

Animator& Animate(SceneObject& object, AnimatorRecipe recipe, AnimatorRecipe variant) {
    return object.Add<Animator>(AnimatorGraph::Shared(recipe, variant));
}

Animator& Decorate(SceneObject& object, AnimatorRecipe recipe, AnimatorRecipe variant) {
    return object.Add<Animator>(AnimatorGraph::Shared(recipe, variant), true);
}

Animator::Animator(std::shared_ptr<const AnimatorGraph> shared, bool decorative)
    : graph(std::move(shared)), parameters(graph->initialValues), decorative(decorative) {
    for (const AnimatorGraph::Layer& layer : graph->layers) layers.push_back({.weight = layer.weight});
}

// The other list needs no tidying here, as `StepAll` goes through it on each call and drops empty
// references.
Animator::~Animator() {
    // Decorations are not visited in a game that is not drawn, so their list is tidied here.
    if (awake && decorative)
        std::erase_if(busyDecorations, [this](const auto& other) { return !other || other == this; });
}

// An empty name means the object itself. A part that is not found still takes a slot, so that
// indices match the graph's. The pose at this moment is recorded with the part, so parts should be
// standing at rest when the animator is created.
void Animator::OnCreate() {
    for (const std::string& name : graph->parts) {
        const Ref<SceneObject> found = name.empty() ? Ref(object) : object.Find(name);
        parts.push_back({found, found ? found->LocalPose() : Pose{}});
    }
}

void Animator::OnEnable() { Wake(); }

// Disabling only the component keeps states and clocks, so it resumes where it stopped.
void Animator::OnDisable() {
    if (!object.IsActiveInScene()) Restart();
}

// Weights and parameters survive. The entry count goes up so that snapshots show the restart; it
// wraps from 255 to 0, which does no harm as counts are only compared for equality.
void Animator::Restart() {
    triggers.clear();
    for (Playing& layer : layers)
        layer = {.weight = layer.weight, .entries = static_cast<std::uint8_t>(layer.entries + 1)};
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = AnimatorGraph::IndexOf(graph->parameters, name);
    // An unchanged value does not wake a sleeping animator, so callers may set the same one each
    // frame at little cost.
    if (index != none && std::exchange(parameters[index], value) != value) Wake();
}

float Animator::GetFloat(std::string_view name) const {
    const int index = AnimatorGraph::IndexOf(graph->parameters, name);
    return index == none ? 0 : parameters[index];
}

void Animator::SetTrigger(std::string_view name) {
    const int index = AnimatorGraph::IndexOf(graph->triggers, name);
    if (index == none) return;
    // Setting a trigger again moves it to the end: A, B, A leaves B, A. They are taken in that
    // order, so the latest has the last word on a layer.
    std::erase(triggers, index);
    triggers.push_back(index);
    Wake();
}

void Animator::ResetTrigger(std::string_view name) {
    // An unknown name gives `none`, which `SetTrigger` never stores, so nothing is erased.
    std::erase(triggers, AnimatorGraph::IndexOf(graph->triggers, name));
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!Within(layer, layers)) return;
    layers[layer].weight = Clamp01(weight);
    Wake();
}

float Animator::LayerWeight(int layer) const { return Within(layer, layers) ? layers[layer].weight : 0; }

std::string_view Animator::CurrentState(int layer) const {
    if (!Within(layer, layers)) return {};
    return graph->layers[layer].states[layers[layer].state].name;
}

void Animator::Play(std::string_view name) {
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        const auto& states = graph->layers[layer].states;
        // Searches from the back, so the last state of that name wins, as it does for triggers.
        int state = static_cast<int>(states.size()) - 1;
        while (state >= 0 && states[state].name != name) --state;
        if (state >= 0) Enter(layer, state, 0);
    }
}

void Animator::Scrub(float seconds) {
    for (size_t i = 0; i < layers.size(); ++i) {
        // Time is kept as a fraction of the state's length and is clamped even for loops: 3
        // seconds into a state of 2 gives 1, its end.
        layers[i].time = Clamp01(seconds / graph->layers[i].states[layers[i].state].seconds);
        layers[i].fadeLeft = 0;
    }
    WritePose();
}

void Animator::OnEnter(std::string state, std::function<void()> hook) {
    enterHooks.push_back({std::move(state), std::move(hook)});
}

void Animator::OnEvent(std::string event, std::function<void()> handler) {
    eventHandlers.push_back({std::move(event), std::move(handler)});
}

AnimatorSnapshot Animator::Snapshot() const {
    AnimatorSnapshot snapshot{parameters};
    for (const Playing& layer : layers)
        snapshot.layers.push_back({static_cast<std::uint8_t>(layer.state), layer.entries, layer.weight});
    return snapshot;
}

// Compares the snapshot with the last one applied, not with the present state, so that changes
// made here last until the other side changes the same thing. Values that are not finite are
// skipped.
void Animator::Apply(const AnimatorSnapshot& snapshot) {
    if (snapshot.parameters.size() != parameters.size() || snapshot.layers.size() != layers.size()) return;
    if (snapshot == lastApplied) return;
    for (size_t i = 0; i < parameters.size(); ++i)
        if (std::isfinite(snapshot.parameters[i])) parameters[i] = snapshot.parameters[i];

    // With nothing to compare against, the first snapshot has all its weights and states
    // considered.
    const bool first = lastApplied.layers.empty();
    for (int i = 0; i < std::ssize(layers); ++i) {
        const AnimatorSnapshot::Layer& theirs = snapshot.layers[i];
        const auto& states = graph->layers[i].states;
        if (std::isfinite(theirs.weight) && (first || theirs.weight != lastApplied.layers[i].weight))
            SetLayerWeight(i, theirs.weight);

        if (!first && theirs.entries == lastApplied.layers[i].entries) continue;
        // A state already playing here was probably started by a call that came ahead of the
        // snapshot, so it is not begun again.
        if (!Within(theirs.state, states) || theirs.state == layers[i].state) continue;
        // A one-shot playing here may finish although the other side is already back at rest; it
        // will return to rest by itself.
        const bool endsByItself = states[layers[i].state].ending == Ending::Leave;
        if (!(states[theirs.state].resting && endsByItself)) Enter(i, theirs.state, states[theirs.state].fade);
    }
    lastApplied = snapshot;
    Wake();
}

void Animator::Wake() {
    // `awake` means already listed, which keeps an animator from being listed and stepped twice.
    // One that is not live is left out until `OnEnable` wakes it.
    if (IsLive() && !std::exchange(awake, true)) (decorative ? busyDecorations : busy).push_back(this);
}

void Animator::StepAll(bool drawn) {
    const auto step = [](std::vector<Ref<Animator>>& animators) {
        for (size_t i = 0; i < animators.size(); ++i) { // by index: hooks wake others meanwhile
            Animator* const animator = animators[i].Get();
            if (animator && animator->IsLive() && animator->Advance(Time::Delta() * animator->speed)) continue;
            if (animator) animator->awake = false;
            // Emptied now and swept after the loop, since erasing here would shift the entries
            // still to come. If a later hook wakes this animator, it is appended and visited again
            // in the same pass.
            animators[i] = nullptr;
        }
        std::erase_if(animators, [](const auto& animator) { return !animator; });
    };
    step(busy);
    if (drawn) step(busyDecorations);
}

bool Animator::Advance(float seconds) {
    if (!triggers.empty()) {
        // The list is swapped out first, so triggers set by hooks during this loop wait for the
        // next step.
        for (const int trigger : std::exchange(triggers, {})) TakeTrigger(trigger);
    }
    bool moving = false;
    for (int layer = 0; layer < std::ssize(layers); ++layer) moving |= AdvanceLayer(layer, seconds);
    WritePose();
    // A trigger set by a hook during this step cannot list the animator again, because it still
    // counts as awake; reporting the pending trigger keeps it listed.
    return moving || !triggers.empty();
}

// Each layer decides for itself. The last state that the trigger can start wins, even over the
// current state's end trigger, and may be the current state begun anew.
void Animator::TakeTrigger(int trigger) {
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        const auto& states = graph->layers[layer].states;
        const int current = layers[layer].state;
        const auto starts = [&](const AnimatorGraph::State& state) {
            return std::ranges::count(state.triggers, trigger) > 0 &&
                   (state.onlyFrom == none || state.onlyFrom == current);
        };
        int next = static_cast<int>(states.size()) - 1;
        while (next >= 0 && !starts(states[next])) --next;
        if (next >= 0)
            Enter(layer, next, states[next].fade);
        else if (states[current].endTrigger == trigger)
            Enter(layer, RestingState(layer), states[current].fade);
    }
}

bool Animator::AdvanceLayer(int index, float seconds) {
    Playing& layer = layers[index];
    const auto& states = graph->layers[index].states;
    if (states[layer.state].resting) {
        const int wanted = RestingState(index);
        if (wanted != layer.state) Enter(index, wanted, states[wanted].fade);
    }
    // The absolute value lets a cross-fade finish even when the animator runs backwards.
    layer.fadeLeft = std::max(layer.fadeLeft - std::abs(seconds) * layer.fadeRate, 0.f);

    const AnimatorGraph::State& state = states[layer.state];
    const bool loops = state.ending == Ending::Loop;
    // A loop that moves nothing, or that has no weight and no events, lets the animator sleep once
    // its fade is over; its clock stands still.
    if (loops && (state.still || (layer.weight == 0 && state.events.empty()))) return layer.fadeLeft > 0;

    const float before = layer.time;
    const float after =
        before + seconds / state.seconds * (state.speedParameter == none ? 1 : parameters[state.speedParameter]);
    // With a state of 2 seconds, a step of 0.1 and a speed parameter of 0.5, the clock moves by
    // 0.025. A negative speed moves it back.
    layer.time = loops ? Repeat(after, 1) : Clamp01(after);

    // An event handler may enter another state on this layer. The changed count then reveals it,
    // and the ending below is not applied to the new state.
    const std::uint8_t entries = layer.entries;
    for (const Clip::Cue& event : state.events) {
        // In a loop, an event behind the clock is due in the next round: going from 0.9 to 1.1,
        // one at 0.05 is due at 1.05 and fires. The range includes its start but not its end, so
        // neighbouring steps do not both fire it. Playing backwards fires none.
        const float due = loops && event.at < before ? event.at + 1 : event.at;
        if (before <= due && due < after && (loops || before < 1)) Fire(eventHandlers, event.name);
    }
    if (loops || layer.time < 1 || layer.entries != entries) return true;
    // At its end a held state only needs further steps while a fade is running.
    if (state.ending == Ending::Hold) return layer.fadeLeft > 0;

    // Going back to rest uses the fade of the state that ended; going on to a named state uses
    // that state's fade.
    if (state.next == none)
        Enter(index, RestingState(index), state.fade);
    else
        Enter(index, state.next, states[state.next].fade);
    return true;
}

int Animator::RestingState(int layer) const {
    const auto passes = [this](const AnimatorGraph::Test& test) {
        return parameters[test.parameter] > test.low && parameters[test.parameter] < test.high;
    };
    const auto& states = graph->layers[layer].states;
    // Later states take precedence. The search has no lower bound and relies on state 0 being a
    // resting state without tests.
    int state = static_cast<int>(states.size()) - 1;
    while (!states[state].resting || !std::ranges::all_of(states[state].tests, passes)) --state; // the first always is
    return state;
}

void Animator::Fire(const std::vector<Hook>& hooks, std::string_view name) {
    // Goes by index and calls a copy of the action, because a hook may add hooks and so reallocate
    // the vector.
    for (size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].name == name) Guarded("an animation hook", std::function(hooks[i].action));
}

} // namespace tolvenar
