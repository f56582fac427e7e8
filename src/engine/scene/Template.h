#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace tolvenar {

/// A named recipe for an object. The recipe builds round the origin, and nothing that it adds comes alive before it
/// is done. Templates are cheap to copy; a default one is absent.
class Template {
public:
    using Recipe = std::function<void(SceneObject&)>;
    static constexpr std::string_view instanceSuffix = "(Clone)";

    Template() = default;
    Template(std::string name, Recipe recipe);

    explicit operator bool() const { return shared != nullptr; }
    const std::string& Name() const;

    /// Makes an instance; `OnCreate` and `OnEnable` have run when this returns. Without a rotation it keeps the
    /// recipe's own. To build one into another recipe or a scene, use their `Place`.
    SceneObject& Create(Vec3 position = {}) const;
    SceneObject& Create(Vec3 position, Quat rotation) const;
    SceneObject& CreateUnder(SceneObject& parent, Vec3 localPosition = {}) const;

    /// An instance that never enters the game, for reading the template's values.
    SceneObject& Prototype() const;
    template <class T>
    Ref<const T> Read() const {
        return Prototype().Get<T>();
    }

private:
    friend class Scene;
    friend class SceneObject;
    struct Shared;

    Shared& Data() const;
    SceneObject& BuildDormant(std::string name, Vec3 position, std::optional<Quat> rotation) const;
    SceneObject& Make(std::string name, SceneObject* parent, Vec3 position, std::optional<Quat> rotation) const;
    std::string InstanceName() const;

    std::shared_ptr<Shared> shared;
};

} // namespace tolvenar
