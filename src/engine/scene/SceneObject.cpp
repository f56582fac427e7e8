/*
 * Keeps the tree of scene objects and takes each through its life. A parent, or `World::roots` for
 * an object without one, owns its children, so reparenting and reordering move that ownership
 * between or within lists. Activity flows downwards: the flags of a whole subtree change first,
 * and only then do the hooks of the affected components run. Destruction has two halves: `Doom`
 * stops and retires everything below, then `Vanish` expires it and hands the subtree to
 * `World::Bury`.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace tolvenar {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::CreateDormant(std::string name) {
    SceneObject& object = *World::roots.emplace_back(new SceneObject(std::move(name)));
    object.dormant = true;
    return object;
}

SceneObject& SceneObject::Create(std::string name, Vec3 position, Quat rotation) {
    SceneObject& object = CreateDormant(std::move(name));
    object.MoveTo(position, rotation);
    object.Launch();
    return object;
}

void SceneObject::Launch() {
    // Components added while dormant have had no hooks yet; the update now creates them all, then
    // enables them.
    dormant = false;
    UpdateActivity();
}

void SceneObject::Adopt(Component* component) {
    components.emplace_back(component);
    // `Release` leaves these bits set, so `Handles` may stay true for a step that nobody here
    // overrides any more; `Notify` therefore asks each component again.
    steps |= component->steps;
    component->Settle();
}

void SceneObject::Release(Component& component) {
    const auto at = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    // Ownership moves out before the erase, which would otherwise free a component whose own
    // method may still be running.
    World::Bury(std::move(*at));
    components.erase(at);
}

void SceneObject::Notify(Step step, const std::function<void(Component&)>& action) {
    if (!Handles(step)) return;
    for (std::size_t i = 0; i < components.size(); ++i) { // by index: handlers add and remove components
        Component& component = *components[i];
        if (!component.Handles(step) || component.retiring) continue;
        component.Guarded("a contact", [&] { action(component); });
        // A handler that removed its own component has shifted the next one into this slot, so the
        // index steps back. A dying object keeps its expired components in the list, and stepping
        // back there would repeat the same one forever.
        if (component.IsExpired() && !dying) --i;
    }
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    SceneObject& child = *children.emplace_back(new SceneObject(std::move(childName)));
    child.parent = this;
    child.local = {localPosition, localRotation};
    child.layer = layer;
    // Copied without any hooks, as a new child has no components to settle.
    child.activeInScene = activeInScene;
    return child;
}

SceneObject& SceneObject::Place(const Template& recipe, Vec3 localPosition) {
    return recipe.Make(recipe.Name(), this, localPosition, std::nullopt);
}

SceneObject& SceneObject::Place(const Template& recipe, Vec3 localPosition, Quat localRotation) {
    return recipe.Make(recipe.Name(), this, localPosition, localRotation);
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(Ref<SceneObject> newParent) {
    Reparent(newParent.Get(), newParent ? newParent->WorldPose().ToLocal(WorldPose()) : WorldPose());
}

void SceneObject::SetParentKeepingLocal(Ref<SceneObject> newParent) { Reparent(newParent.Get(), local); }

void SceneObject::Reparent(SceneObject* newParent, const Pose& newLocal) {
    // Moving an object below itself would cut a loop off from the tree, so that is refused.
    if (dying || newParent == parent || (newParent && newParent->IsWithin(*this))) return;
    // Must come before `parent` changes, since the sibling list is found through it.
    auto self = Detach();
    parent = newParent;
    GetSiblings().push_back(std::move(self));
    local = newLocal;
    Invalidate();
    // Still the activity from before the move: components that are live already are told of the
    // new parent, while those that the move wakes get `OnEnable` from the update below.
    if (activeInScene) {
        for (const auto& component : GetAllInChildren<Component>())
            if (component && component->live) component->OnReparented();
    }
    UpdateActivity();
}

SceneObject::Siblings& SceneObject::GetSiblings() const { return parent ? parent->children : World::roots; }

std::unique_ptr<SceneObject> SceneObject::Detach() {
    Siblings& siblings = GetSiblings();
    const auto at = siblings.begin() + SiblingIndex();
    auto self = std::move(*at);
    siblings.erase(at);
    return self;
}

List<Ref<SceneObject>> SceneObject::Children() const {
    List<Ref<SceneObject>> all;
    for (const auto& child : children) all.Add(child.get());
    return all;
}

Ref<SceneObject> SceneObject::Find(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child.get();
        // Depth first: a match below the first child wins over the second child itself.
        if (const auto found = child->Find(wanted)) return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    const Siblings& siblings = GetSiblings();
    int index = static_cast<int>(siblings.size()) - 1; // from the back: young objects move most
    while (index > 0 && siblings[index].get() != this) --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    if (dying) return;
    Siblings& siblings = GetSiblings();
    auto self = Detach();
    // The index counts places without this object: among three siblings two remain, so 9 is
    // clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void SceneObject::Walk(const std::function<void(SceneObject&)>& visit, Search search) {
    visit(*this);
    for (const auto& child : children)
        if (child->active || search == Search::All) child->Walk(visit, search);
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) != value) UpdateActivity();
}

void SceneObject::UpdateActivity() {
    std::vector<Component*> affected; // safe to hold: nothing is freed before the frame ends
    SpreadActivity(affected);
    Settle(affected);
}

void SceneObject::Settle(const std::vector<Component*>& affected) {
    // Two passes, so that each affected component has been offered its `OnCreate` before the first
    // `OnEnable` runs.
    for (Component* component : affected) component->EnsureCreated();
    for (Component* component : affected) component->Settle();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool wanted = active && !dormant && !dying && (!parent || parent->activeInScene);
    // The parent's flag is settled before its children ask for it. When the result is unchanged,
    // nothing below can change either, so the walk stops here.
    if (std::exchange(activeInScene, wanted) == wanted) return;
    for (const auto& component : components) {
        if (!wanted) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

void SceneObject::Destroy() { DestroyAfter(0); }

void SceneObject::DestroyAfter(float seconds) { World::DestroyLater(*this, seconds); }

void SceneObject::DestroyNow() {
    if (Doom()) Vanish();
}

bool SceneObject::Doom() {
    if (std::exchange(dying, true)) return false;
    // With `dying` set, this turns the whole subtree inactive, so its `OnDisable` hooks run before
    // the first `OnDestroy`.
    UpdateActivity();
    // Goes through a list of references, since an `OnDestroy` may remove components or move
    // objects; those that are gone or no longer within this object are skipped.
    for (const auto& component : GetAllInChildren<Component>(Search::All))
        if (component && component->object.IsWithin(*this)) component->Retire();
    return true;
}

void SceneObject::Vanish() {
    Walk([](SceneObject& below) {
        below.dying = true;
        below.Expire();
        for (const auto& component : below.components) component->Expire();
    });
    // Brings `world` up to date while the parent link still exists. It then becomes the local
    // pose, so code that still holds the object this frame reads the same place once it has no
    // parent.
    WorldPose();
    World::Bury(Detach());
    local = world;
    parent = nullptr;
}

void SceneObject::SetLayer(Layer value) {
    if (std::exchange(layer, value) == value) return;
    for (const auto& component : components)
        if (component->live) component->OnLayerChanged();
}

void SetAllActive(const List<Ref<SceneObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

} // namespace tolvenar
