/*
 * Collects components into a list, then runs the callback on those that are also a
 * NetworkListener, each call wrapped in the component's own Guarded.
 */
#include "net/client/detail/Listeners.h"

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace tolvenar {
namespace {

void Tell(const List<Ref<Component>>& components, const NetworkCallback& callback) {
    // An empty reference gives a null pointer, which dynamic_cast passes on as null, so it is
    // skipped.
    for (const Ref<Component>& component : components)
        if (auto* listener = dynamic_cast<NetworkListener*>(component.Get()))
            component->Guarded("a network callback", [&] { callback(*listener); });
}

} // namespace

void TellListeners(const NetworkCallback& callback) {
    List<Ref<Component>> components = World::FindAll<Component>(Search::All);
    // Drops a component only if its object is both inactive in the scene and not kept across
    // scenes.
    components.RemoveIf([](const Ref<Component>& component) {
        return !component->object.IsActiveInScene() && !component->object.IsKeptAcrossScenes();
    });
    Tell(components, callback);
}

void TellListenersOn(const SceneObject& object, const NetworkCallback& callback) {
    Tell(object.GetAll<Component>(), callback);
}

} // namespace tolvenar
