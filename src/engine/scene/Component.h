#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

#include <exception>

namespace tolvenar {

class CallTable;
class Collider;
struct Collision;

/// A behaviour on a scene object. The engine visits it only for the steps that its class overrides.
class Component : public Referent {
public:
    /// A class hides this with true to have its `OnFrame` run before all others, as the input state must.
    static constexpr bool stepsFirst = false;

    SceneObject& object;

    /// Components are made by `SceneObject::Add`.
    Component();

    bool IsEnabled() const { return enabled; }
    /// Disabling stops only the frame, physics and after-frame steps: routines, contacts and network calls go on.
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the scene.
    bool IsLive() const { return live; }

    /// Runs the routine up to its first wait. It lasts until this component's object is deactivated or destroyed;
    /// on an inactive object it does not start.
    RoutineHandle Start(Routine routine);
    /// Starts a routine that waits, then acts.
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines() { ++routineEpoch; }

    /// Takes this component off its object at the end of the frame.
    void Remove();
    void RemoveNow();

    bool Handles(Step step) const { return (steps & Bit(step)) != 0; }
    /// The network calls that the class declared in its static `DeclareCalls`; null for none.
    const CallTable* DeclaredCalls() const { return calls; }

    /// The safety net: runs `action`, and turns whatever it throws into one logged error.
    void Guarded(std::string_view doing, const auto& action) {
        try {
            action();
        } catch (const std::exception& failure) {
            ReportFailure(doing, failure);
        }
    }

    /// Once, when the object is first active, also when disabled; the recipe has wired everything by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first enabled frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After animation, so it may override bones.
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    /// Only when `OnCreate` has run.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // For the engine's own layers, while live.
    /// The world pose changed for the first time since it was last read. Only take note: do not read it here.
    virtual void OnMoved() {}
    /// The object or one above it has a new parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    static constexpr unsigned Bit(Step step) { return 1u << static_cast<unsigned>(step); }
    template <class T>
    static constexpr unsigned StepsOf();

    void EnsureCreated();
    /// Calls `OnEnable` or `OnDisable` when the component's state has changed.
    void Settle();
    void Retire();
    void ReportFailure(std::string_view doing, const std::exception& failure) const;

    const CallTable* calls = nullptr;
    unsigned steps = 0;
    unsigned listed = 0; // the step lists that hold this component
    int routineEpoch = 0;
    bool enabled = true, created = false, live = false, started = false, retiring = false;
};

// A step that `T` does not override has the type of Component's own; a private override cannot even be named.
#define TOLVENAR_STEP(name, step, ...)                                                                                 \
    (requires { requires std::same_as<decltype(&T::name), void (Component::*)(__VA_ARGS__)>; } ? 0 : Bit(step))

template <class T>
constexpr unsigned Component::StepsOf() {
    return TOLVENAR_STEP(OnPhysicsStep, Step::Physics) |
           TOLVENAR_STEP(OnFrame, T::stepsFirst ? Step::EarlyFrame : Step::Frame) |
           TOLVENAR_STEP(OnAfterFrame, Step::AfterFrame) | TOLVENAR_STEP(OnMoved, Step::Moved) |
           TOLVENAR_STEP(OnTriggerEnter, Step::TriggerEnter, Collider&) |
           TOLVENAR_STEP(OnTriggerStay, Step::TriggerStay, Collider&) |
           TOLVENAR_STEP(OnTriggerExit, Step::TriggerExit, Collider&) |
           TOLVENAR_STEP(OnCollisionEnter, Step::CollisionEnter, const Collision&) |
           TOLVENAR_STEP(OnCollisionStay, Step::CollisionStay, const Collision&) |
           TOLVENAR_STEP(OnCollisionExit, Step::CollisionExit, const Collision&);
}

#undef TOLVENAR_STEP

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    receiving = this;
    T* const added = new T(std::forward<Args>(args)...);
    Component& component = *added;
    component.steps = Component::StepsOf<T>();
    if constexpr (requires { &T::DeclareCalls; }) component.calls = CallsDeclaredBy(&T::DeclareCalls);
    Adopt(&component);
    return *added;
}

} // namespace tolvenar
