/*
 * Makes objects by running a shared recipe on a dormant object and then placing it. Make goes on
 * to parent and launch the result, while Prototype detaches one that is never launched and keeps
 * it. Copies of a template share the same data, and so the same prototype.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

namespace tolvenar {

struct Template::Shared {
    std::string name;
    Recipe recipe;
    std::unique_ptr<SceneObject> prototype;
};

Template::Template(std::string name, Recipe recipe)
    : shared(std::make_shared<Shared>(std::move(name), std::move(recipe))) {}

Template::Shared& Template::Data() const {
    if (!shared) throw std::logic_error("used an absent template");
    return *shared;
}

const std::string& Template::Name() const { return Data().name; }

std::string Template::InstanceName() const { return Name() + std::string(instanceSuffix); }

SceneObject& Template::Create(Vec3 position) const { return Make(InstanceName(), nullptr, position, std::nullopt); }

SceneObject& Template::Create(Vec3 position, Quat rotation) const {
    return Make(InstanceName(), nullptr, position, rotation);
}

SceneObject& Template::CreateUnder(SceneObject& parent, Vec3 localPosition) const {
    return Make(InstanceName(), &parent, localPosition, std::nullopt);
}

SceneObject& Template::Prototype() const {
    Shared& data = Data();
    // Built on first use. Detach hands over the ownership, so the prototype lives until the last
    // copy of the template is gone.
    if (!data.prototype) data.prototype = BuildDormant(data.name, {}, std::nullopt).Detach();
    return *data.prototype;
}

SceneObject& Template::BuildDormant(std::string name, Vec3 position, std::optional<Quat> rotation) const {
    SceneObject& object = SceneObject::CreateDormant(std::move(name));
    Data().recipe(object);
    // Placing comes after the recipe, so that a rotation set by the recipe can be read back and
    // kept when none is given.
    object.MoveTo(position, rotation.value_or(object.Rotation()));
    return object;
}

SceneObject& Template::Make(std::string name, SceneObject* parent, Vec3 position, std::optional<Quat> rotation) const {
    SceneObject& object = BuildDormant(std::move(name), position, rotation);
    // The position was set while there was no parent, so keeping the local pose turns it into an
    // offset: {0, 1, 0} ends up one unit up in the parent's own space.
    object.SetParentKeepingLocal(parent);
    object.Launch();
    return object;
}

} // namespace tolvenar
