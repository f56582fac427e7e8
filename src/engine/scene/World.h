#pragma once

#include "engine/scene/SceneObject.h"

namespace tolvenar {

/// Holds every scene object and visits their components, step by step, for the engine.
class World {
public:
    /// The objects without a parent, oldest first.
    static List<Ref<SceneObject>> Roots();

    /// Searches the whole scene: keep these out of per-frame code.
    template <class T>
    static List<Ref<T>> FindAll(Search search = Search::Active) {
        List<Ref<T>> all;
        Walk([&](const SceneObject& object) { object.Collect(all); }, search);
        return all;
    }
    template <class T>
    static Ref<T> Find(Search search = Search::Active) {
        const auto all = FindAll<T>(search);
        return all.empty() ? Ref<T>() : all.front();
    }
    static Ref<SceneObject> FindNamed(std::string_view name, Search search = Search::Active);
    /// `visit` must leave the hierarchy alone.
    static void Walk(const std::function<void(SceneObject&)>& visit, Search search);

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;
    friend class Scenes;

    static void Enlist(Component& component);
    static void RunStarts();
    static void Run(Step step, void (Component::*call)(), std::string_view name);

    static void DestroyLater(SceneObject& object, float seconds);
    static void RemoveLater(Component& component);
    /// Keeps destroyed things in memory until the frame ends, as their code may still be running.
    static void Bury(std::unique_ptr<Referent> destroyed);
    static void RunDestruction();
    /// Destroys every root, but for those kept across scenes and those still being built when `sparing`, with
    /// whatever their going sets free, as one: every `OnDestroy` runs while all of them still stand, so none depends
    /// on the order in which they go. A carrier that lets go of what it holds may reach things under other roots.
    static void DestroyRoots(bool sparing);
    static void Clear();

    static inline SceneObject::Siblings roots;
};

} // namespace tolvenar
