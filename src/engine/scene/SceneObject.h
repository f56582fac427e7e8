#pragma once

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolvenar {

class Component;
class Template;

/// The calls that the engine makes only on components whose class overrides them.
enum class Step {
    Physics,
    EarlyFrame,
    Frame,
    AfterFrame,
    Moved,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
};

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// A named node of the scene: a pose, components, and children that keep their order.
class SceneObject final : public Referent {
public:
    std::string name;
    std::string tag;

    /// An empty, active object without a parent.
    static SceneObject& Create(std::string name, Vec3 position = {}, Quat rotation = {});
    ~SceneObject() override;

    // Components. Lookups give an absent reference when nothing is found, and walk depth first, parent first.

    /// On an active object the component comes alive at once; in a recipe, when the recipe is done.
    /// Defined in Component.h.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return {};
    }
    template <class T>
    List<Ref<T>> GetAll() const {
        List<Ref<T>> all;
        Collect(all);
        return all;
    }
    /// On this object or the nearest above it.
    template <class T>
    Ref<T> GetInParents() const {
        for (const SceneObject* at = this; at; at = at->parent)
            if (const auto found = at->Get<T>()) return found;
        return {};
    }
    /// On this object and those below it.
    template <class T>
    List<Ref<T>> GetAllInChildren(Search search = Search::Active) {
        List<Ref<T>> all;
        Walk([&](const SceneObject& below) { below.Collect(all); }, search);
        return all;
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) {
        const auto all = GetAllInChildren<T>(search);
        return all.empty() ? Ref<T>() : all.front();
    }

    bool Handles(Step step) const { return (steps >> static_cast<unsigned>(step) & 1) != 0; }
    /// Runs `action`, guarded, for each component that overrides `step`, enabled or not.
    void Notify(Step step, const std::function<void(Component&)>& action);

    // Hierarchy

    SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
    /// A child built by another recipe. It keeps the template's plain name and, unless one is given, its rotation.
    SceneObject& Place(const Template& recipe, Vec3 localPosition = {});
    SceneObject& Place(const Template& recipe, Vec3 localPosition, Quat localRotation);

    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root();
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Keeps the world pose and scale. An absent parent detaches; one within this object is ignored.
    void SetParent(Ref<SceneObject> newParent);
    /// Keeps the local pose and scale instead.
    void SetParentKeepingLocal(Ref<SceneObject> newParent);

    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// A copy, so the hierarchy may change while it is walked.
    List<Ref<SceneObject>> Children() const;
    /// The first object of that name at any depth below this one, active or not.
    Ref<SceneObject> Find(std::string_view wanted) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Visits this object and all below it; `visit` must leave the hierarchy alone.
    void Walk(const std::function<void(SceneObject&)>& visit, Search search = Search::All);

    // Life

    /// The object's own switch.
    bool IsActive() const { return active; }
    /// Active, with everything above it, and no longer being built.
    bool IsActiveInScene() const { return activeInScene; }
    /// Deactivating ends the routines of the object and of those below it.
    void SetActive(bool value);
    /// At the end of the frame, with the children.
    void Destroy();
    /// After `seconds` of scaled time, also when inactive by then.
    void DestroyAfter(float seconds);
    void DestroyNow();
    /// Lets an object without a parent survive scene loads.
    void KeepAcrossScenes() { kept = true; }
    bool IsKeptAcrossScenes() const { return parent ? parent->IsKeptAcrossScenes() : kept; }

    Layer GetLayer() const { return layer; }
    /// This object's only. A new child starts on its parent's layer.
    void SetLayer(Layer value);

    // Pose

    const Pose& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    Vec3 LocalEuler() const { return local.rotation.EulerAngles(); }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 angles) { SetLocalRotation(Quat::Euler(angles)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3::one * scale); }

    const Pose& WorldPose() const {
        if (stale) Refresh();
        return world;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Scale() const { return WorldPose().scale; }
    Vec3 Euler() const { return Rotation().EulerAngles(); }
    Vec3 Forward() const { return Rotation() * Vec3::forward; }
    Vec3 Right() const { return Rotation() * Vec3::right; }
    Vec3 Up() const { return Rotation() * Vec3::up; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldPose().ToWorld(localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const { return WorldPose().ToLocal(worldPoint); }

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 angles) { SetRotation(Quat::Euler(angles)); }
    void MoveTo(Vec3 position, Quat rotation);
    /// Takes the other's world position and rotation.
    void MoveTo(const SceneObject& other) { MoveTo(other.Position(), other.Rotation()); }
    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Along the object's own axes, unscaled.
    void Translate(Vec3 offset) { Move(Rotation() * offset); }
    /// About the object's own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(local.rotation * Quat::Euler(angles)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Both leave the rotation alone when there is no direction.
    void LookAlong(Vec3 direction, Vec3 up = Vec3::up);
    void LookAt(Vec3 point, Vec3 up = Vec3::up) { LookAlong(point - Position(), up); }

private:
    friend class Component;
    friend class Scene;
    friend class Template;
    friend class World;
    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    explicit SceneObject(std::string name);
    /// An object that stays out of the game, with all that is added to it, until `Launch`.
    static SceneObject& CreateDormant(std::string name);
    void Launch();

    template <class T>
    void Collect(List<Ref<T>>& all) const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get())) all.Add(found);
    }
    void Adopt(Component* component);
    void Release(Component& component);

    Siblings& GetSiblings() const;
    std::unique_ptr<SceneObject> Detach();
    void Reparent(SceneObject* newParent, const Pose& newLocal);
    /// The two halves of `DestroyNow`. The first stops the object and everything below it, and runs their
    /// `OnDestroy`; it is false when the object was dying already. The second makes them all absent.
    bool Doom();
    void Vanish();
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    static void Settle(const std::vector<Component*>& affected);
    void Invalidate();
    void Refresh() const;

    static inline SceneObject* receiving = nullptr; // the object whose component is being constructed

    Pose local;
    mutable Pose world;
    mutable bool stale = true; // when an object is stale, so is everything below it
    bool active = true, activeInScene = false, dormant = false, kept = false, dying = false;
    unsigned steps = 0;
    Layer layer;
    SceneObject* parent = nullptr;
    Siblings children;
    std::vector<std::unique_ptr<Component>> components;
};

/// Switches each of the objects that exists.
void SetAllActive(const List<Ref<SceneObject>>& objects, bool active);

} // namespace tolvenar
