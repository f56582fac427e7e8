/*
 * Builds a scene out of registered steps while the current one goes on, then swaps the two in
 * Advance. The steps add dormant objects to a Scene, which records them in order; they stay
 * dormant until Launch, which comes after the old roots are destroyed. The load in progress sits
 * in one optional, so a new Load first cancels the one before it.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

#include <map>

namespace tolvenar {
namespace {

struct Loading {
    std::string name;
    List<SceneStep> steps;
    Scene scene;
    int done = 0;
};

std::map<std::string, List<SceneStep>> recipes;
std::optional<Loading> loading;
std::string current;

} // namespace

SceneObject& Scene::Add(std::string name, Vec3 position, Quat rotation) {
    SceneObject& object = Keep(SceneObject::CreateDormant(std::move(name)));
    object.MoveTo(position, rotation);
    return object;
}

SceneObject& Scene::Place(const Template& recipe, Vec3 position) {
    return Keep(recipe.BuildDormant(recipe.Name(), position, std::nullopt));
}

SceneObject& Scene::Place(const Template& recipe, Vec3 position, Quat rotation) {
    return Keep(recipe.BuildDormant(recipe.Name(), position, rotation));
}

SceneObject& Scene::Keep(SceneObject& object) {
    objects.Add(object);
    return object;
}

List<Ref<SceneObject>> Scene::Roots() const {
    List<Ref<SceneObject>> roots = objects;
    // Destroyed objects leave an empty reference behind, and those that have been given a parent
    // are reached through it.
    roots.RemoveIf([](const Ref<SceneObject>& object) { return !object || object->Parent(); });
    return roots;
}

void Scene::Launch() {
    // Dormancy is lifted from all objects before activity spreads, and Settle gets the components
    // of all roots in one batch.
    for (const auto& object : objects)
        if (object) object->dormant = false;
    std::vector<Component*> affected;
    for (const auto& root : Roots()) root->SpreadActivity(affected);
    SceneObject::Settle(affected);
}

void Scenes::Register(std::string name, List<SceneStep> steps) { recipes[std::move(name)] = std::move(steps); }

bool Scenes::Exists(const std::string& name) { return recipes.contains(name); }

void Scenes::Load(const std::string& name) {
    if (!Exists(name)) throw std::out_of_range("There is no scene named " + name);
    CancelLoad();
    loading = Loading{name, recipes[name]};
}

void Scenes::LoadNow(const std::string& name) {
    Load(name);
    // One call more than there are steps: 3 steps take 4 calls, and the last finds none left and
    // makes the swap.
    for (int left = loading->steps.Count(); left >= 0; --left) Advance();
}

void Scenes::CancelLoad() {
    if (!loading) return;
    for (const auto& root : loading->scene.Roots()) root->DestroyNow();
    loading.reset();
}

bool Scenes::IsLoading() { return loading.has_value(); }

float Scenes::Progress() {
    // The swap counts as one more part, so 3 steps done out of 3 give 0.75.
    return loading ? static_cast<float>(loading->done) / static_cast<float>(loading->steps.Count() + 1) : 1;
}

const std::string& Scenes::Current() { return current; }

bool Scenes::BuildNext() {
    if (!loading || loading->done == loading->steps.Count()) return false;
    try {
        // The count moves on before the step runs, so a step that throws is logged, counting from
        // 1, and not tried again.
        loading->steps[loading->done++](loading->scene);
    } catch (const std::exception& failure) {
        Log::Error("Step {} of the scene \"{}\" failed: {}", loading->done, loading->name, failure.what());
    }
    stepped.Emit(loading->scene);
    return true;
}

void Scenes::Advance() {
    if (!loading || BuildNext()) return;
    // Emptied before the signals below, so that a handler can start another load without this call
    // wiping it out.
    Loading finished = *std::exchange(loading, std::nullopt);
    World::DestroyRoots(true); // all but the kept and the new scene
    current = finished.name;
    built.Emit(finished.scene);
    finished.scene.Launch();
    Log::Info("The scene \"{}\" is up", finished.name);
    loaded.Emit(finished.name);
}

void Scenes::Clear() {
    CancelLoad();
    recipes.clear();
    current.clear();
}

} // namespace tolvenar
