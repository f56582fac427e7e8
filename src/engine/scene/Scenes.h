#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"

namespace tolvenar {

/// A scene that is being built. Its objects come alive together, when it replaces the current one.
class Scene {
public:
    SceneObject& Add(std::string name, Vec3 position = {}, Quat rotation = {});
    /// The object keeps the template's plain name and, unless one is given, its rotation.
    SceneObject& Place(const Template& recipe, Vec3 position = {});
    SceneObject& Place(const Template& recipe, Vec3 position, Quat rotation);

    /// In order of creation, which is the same on every machine.
    List<Ref<SceneObject>> Roots() const;

private:
    friend class Scenes;

    SceneObject& Keep(SceneObject& object);
    void Launch();

    List<Ref<SceneObject>> objects;
};

/// One frame's share of building a scene.
using SceneStep = std::function<void(Scene&)>;

/// The scenes by name, and the change from one to the next.
class Scenes {
public:
    /// One more step of a scene being built is done; none of it is alive yet.
    static inline Signal<Scene&> stepped;
    /// The old scene is gone, and nothing of the new one has come alive yet.
    static inline Signal<Scene&> built;
    /// The named scene has come alive.
    static inline Signal<const std::string&> loaded;

    static void Register(std::string name, List<SceneStep> steps);
    static bool Exists(const std::string& name);

    /// Builds the scene one step a frame while the current one plays on, then swaps them: every object that is not
    /// kept across scenes is destroyed. Replaces a load in progress. Throws when the name is unknown.
    static void Load(const std::string& name);
    /// The same within this call.
    static void LoadNow(const std::string& name);
    static void CancelLoad();
    static bool IsLoading();
    /// The share of the steps that are done; 1 when nothing is loading.
    static float Progress();
    static const std::string& Current();

private:
    friend class Engine;

    /// Builds the next step of the scene being built, if it has one left.
    static bool BuildNext();
    /// The next step, or once all are built the change to the new scene.
    static void Advance();
    static void Clear();
};

} // namespace tolvenar
