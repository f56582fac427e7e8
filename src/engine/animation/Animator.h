#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace tolvenar {

struct AnimatorGraph;

/// What another machine needs to show an animator as it is here. It stays equal while nothing new happens.
struct AnimatorSnapshot {
    struct Layer {
        std::uint8_t state = 0;
        std::uint8_t entries = 0; // counts the states entered, so that a repeat of the same one shows
        float weight = 1;

        bool operator==(const Layer&) const = default;
    };
    std::vector<float> parameters;
    std::vector<Layer> layers;

    bool operator==(const AnimatorSnapshot&) const = default;
};

/// Moves the named parts below its object by layered state machines; recipes add one with `Animate` or `Decorate`.
/// Names are case sensitive, and unknown names and layers are ignored. Only the channels of playing clips are written
/// (and put back to rest, once, afterwards). Disabling pauses it; deactivating its object also starts it afresh.
class Animator : public Component {
public:
    float speed = 1;

    /// A decorative animator stands still, and costs nothing, in a game that is not drawn.
    explicit Animator(std::shared_ptr<const AnimatorGraph> graph, bool decorative = false);
    ~Animator() override;

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Acts in the next animation step, on every layer that knows it, and is then spent.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;

    bool IsInState(int layer, std::string_view name) const { return CurrentState(layer) == name; }
    std::string_view CurrentState(int layer = 0) const;
    /// Goes to the named state at once, on whichever layer has it.
    void Play(std::string_view state);
    /// Poses the parts as they are `seconds` into the current states, also while disabled.
    void Scrub(float seconds);

    void OnEnter(std::string state, std::function<void()> hook);
    void OnEvent(std::string event, std::function<void()> handler);

    AnimatorSnapshot Snapshot() const;
    /// Follows what changed since the last snapshot, without restarting what a network call has started here already.
    /// One that does not fit this animator is ignored.
    void Apply(const AnimatorSnapshot& snapshot);

    /// The engine's animation step.
    static void StepAll(bool drawn);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing;
    struct Part;
    struct Blend;
    struct Hook {
        std::string name;
        std::function<void()> action;
    };

    void Wake();
    /// False once nothing is left to do until someone changes something.
    bool Advance(float seconds);
    void TakeTrigger(int trigger);
    bool AdvanceLayer(int layer, float seconds);
    int RestingState(int layer) const;
    void Enter(int layer, int state, float fade);
    void Fire(const std::vector<Hook>& hooks, std::string_view name);
    void Restart();

    void BlendLayer(int layer, std::vector<Blend>& into) const;
    void WritePose();

    std::shared_ptr<const AnimatorGraph> graph;
    std::vector<float> parameters;
    std::vector<int> triggers;
    std::vector<Playing> layers;
    std::vector<Part> parts;
    std::vector<Hook> enterHooks, eventHandlers;
    AnimatorSnapshot lastApplied;
    bool decorative;
    bool awake = false;
};

/// Adds an animator that runs `recipe`, followed by `variant` if there is one. The controller is built once and shared.
Animator& Animate(SceneObject& object, AnimatorRecipe recipe, AnimatorRecipe variant = nullptr);
/// The same for motion that no rule depends on.
Animator& Decorate(SceneObject& object, AnimatorRecipe recipe, AnimatorRecipe variant = nullptr);

} // namespace tolvenar
