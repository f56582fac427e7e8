/*
 * Takes a component through its life. `Settle` compares the wanted state with `live` and calls the
 * enable or disable hook on a change; `Retire` ends it for good, and `RemoveNow` then has the
 * object release it. Hooks run guarded, so a standard exception from one is logged and the change
 * of state stands.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace tolvenar {
namespace {

Routine Delayed(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

Component::Component() : object(*SceneObject::receiving) {}

void Component::SetEnabled(bool value) {
    enabled = value;
    Settle();
}

RoutineHandle Component::Start(Routine routine) { return Scheduler::Start(*this, std::move(routine)); }

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return Start(Delayed(seconds, std::move(action)));
}

void Component::Remove() { World::RemoveLater(*this); }

void Component::RemoveNow() {
    if (retiring) return;
    Retire();
    Expire();
    object.Release(*this);
}

void Component::EnsureCreated() {
    if (created || retiring || !object.IsActiveInScene()) return;
    created = true;
    Guarded("OnCreate", [&] { OnCreate(); });
}

void Component::Settle() {
    EnsureCreated();
    const bool wanted = enabled && !retiring && object.IsActiveInScene();
    if (wanted == live) return;
    // Set before the hooks run, so a nested call finds the new state and does not repeat the hook.
    live = wanted;
    if (live) {
        World::Enlist(*this);
        Guarded("OnEnable", [&] { OnEnable(); });
    } else {
        Guarded("OnDisable", [&] { OnDisable(); });
    }
}

void Component::Retire() {
    if (std::exchange(retiring, true)) return;
    // With `retiring` set, a live component gets its `OnDisable` here, before `OnDestroy`.
    Settle();
    if (created) Guarded("OnDestroy", [&] { OnDestroy(); });
}

void Component::ReportFailure(std::string_view doing, const std::exception& failure) const {
    Log::Error("{} on \"{}\" failed in {}: {}", TypeName(typeid(*this)), object.name, doing, failure.what());
}

} // namespace tolvenar
