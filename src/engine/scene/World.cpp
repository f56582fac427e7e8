/*
 * Keeps the lists of components that the steps of a frame call, and takes apart what is destroyed.
 * Enlist puts a component among the unstarted and, once RunStarts has marked it started, into the
 * list of each listed step that it handles; Run calls the live ones and drops the others. Single
 * removals are queued for RunDestruction, while DestroyRoots takes down whole trees at once; what
 * was buried is freed at the end of RunDestruction.
 */
#include "engine/scene/World.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scheduler.h"

#include <array>
#include <ranges>

namespace tolvenar {
namespace {

struct Doomed {
    Ref<SceneObject> object;
    float time;
};

constexpr std::array listedSteps{Step::Physics, Step::EarlyFrame, Step::Frame, Step::AfterFrame};

// Indexed by the step's own number, so the four listed steps have to be numbered 0 to 3.
std::array<std::vector<Ref<Component>>, listedSteps.size()> stepLists;
std::vector<Ref<Component>> unstarted, doomedComponents;
std::vector<Doomed> doomedObjects;
std::vector<std::unique_ptr<Referent>> buried;

} // namespace

List<Ref<SceneObject>> World::Roots() {
    List<Ref<SceneObject>> all;
    for (const auto& root : roots)
        if (!root->dormant) all.Add(root.get());
    return all;
}

void World::Walk(const std::function<void(SceneObject&)>& visit, Search search) {
    for (const auto& root : roots)
        if (!root->dormant && (root->active || search == Search::All)) root->Walk(visit, search);
}

Ref<SceneObject> World::FindNamed(std::string_view name, Search search) {
    Ref<SceneObject> found;
    Walk(
        [&](SceneObject& object) {
            // The walk can't be broken off, so the first match is held and later ones are ignored.
            if (!found && object.name == name) found = object;
        },
        search);
    return found;
}

void World::Enlist(Component& component) {
    if (!component.started) {
        unstarted.emplace_back(component);
        return;
    }
    for (const Step step : listedSteps) {
        // The bit tells that the list of this step already holds the component, so enlisting it
        // again adds no second entry.
        if (!component.Handles(step) || (component.listed & Component::Bit(step)) != 0) continue;
        component.listed |= Component::Bit(step);
        stepLists[static_cast<int>(step)].emplace_back(component);
    }
}

void World::RunStarts() {
    for (std::size_t i = 0; i < unstarted.size(); ++i) { // by index: starts create more
        Component* const component = unstarted[i].Get();
        if (!component || !component->live || component->started) continue;
        // Set before Enlist, which would otherwise put the component back among the unstarted.
        component->started = true;
        Enlist(*component);
        component->Guarded("OnStart", [&] { component->OnStart(); });
    }
    unstarted.clear();
}

void World::Run(Step step, void (Component::*call)(), std::string_view name) {
    auto& list = stepLists[static_cast<int>(step)];
    // Entries to keep move down over dropped ones. With A, B, C, D listed, B gone and E added
    // during the run, A, C and D fill the first three places, the fourth is erased, and A, C, D, E
    // remain.
    std::size_t kept = 0;
    const std::size_t count = list.size(); // one that is listed anew meanwhile waits, so that none runs twice
    for (std::size_t i = 0; i < count; ++i) {
        Component* const component = list[i].Get();
        if (!component) continue;
        if (!component->live) {
            // With the bit cleared, Enlist can list the component again once it is live.
            component->listed &= ~Component::Bit(step);
            continue;
        }
        // Stored before the call, which may grow the list and move its entries in memory.
        list[kept++] = list[i];
        component->Guarded(name, [&] { (component->*call)(); });
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
}

void World::DestroyLater(SceneObject& object, float seconds) {
    doomedObjects.push_back({object, Time::Now() + seconds});
}

void World::RemoveLater(Component& component) { doomedComponents.emplace_back(component); }

void World::Bury(std::unique_ptr<Referent> destroyed) { buried.push_back(std::move(destroyed)); }

void World::RunDestruction() {
    for (std::size_t i = 0; i < doomedComponents.size(); ++i) // by index: destruction may doom more
        if (const auto component = doomedComponents[i]) component->RemoveNow();
    doomedComponents.clear();
    for (std::size_t i = 0; i < doomedObjects.size(); ++i) {
        // A copy, since DestroyNow may doom more and move the vector. An entry whose time has not
        // come stays for a later pass.
        const Doomed doomed = doomedObjects[i];
        if (doomed.object && doomed.time <= Time::Now()) doomed.object->DestroyNow();
    }
    std::erase_if(doomedObjects, [](const Doomed& doomed) { return !doomed.object; });
    // Comes last, so that what the destruction above buried is freed in the same pass.
    buried.clear();
}

void World::DestroyRoots(bool sparing) {
    const auto doomed = [sparing] { // the youngest first, as they may lean on the older
        List<Ref<SceneObject>> all;
        for (const auto& root : roots | std::views::reverse)
            if (!sparing || (!root->dormant && !root->IsKeptAcrossScenes())) all.Add(root.get());
        return all;
    };
    // Destroying one thing can set another free, as a carrier lets go of what it holds, so go on until none is left.
    for (bool dooming = true; dooming;) {
        dooming = false;
        for (const auto& root : doomed())
            if (root && root->Doom()) dooming = true;
    }
    // Each Doom has run by now. The check skips a root that went along with an earlier one.
    for (const auto& root : doomed())
        if (root) root->Vanish();
}

void World::Clear() {
    DestroyRoots(false); // all
    // Routines go after the roots, and the pass below then deals with what their destruction
    // queued or buried.
    Scheduler::Clear();
    RunDestruction();
    unstarted.clear();
    for (auto& list : stepLists) list.clear();
}

} // namespace tolvenar
