#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Enlisted.h"

namespace tolvenar {

class StaticScenery;

/// Draws a mesh in one material while it is enabled. Renderers with the same mesh and material are drawn in one go,
/// and with fewer triangles when they are far away.
class MeshRenderer : public Enlisted<MeshRenderer> {
public:
    SharedMesh mesh;
    bool castsShadow = true;

    /// Without a material it shows the colours of the mesh's vertices.
    explicit MeshRenderer(SharedMesh mesh = {}, SharedMaterial material = {});

    /// Never null.
    const SharedMaterial& GetMaterial() const { return material; }
    void SetMaterial(SharedMaterial value);
    /// The material to change: this renderer's own copy, as soon as anything else holds the same one.
    Material& OwnMaterial();

    /// Water and what can be seen through never do.
    bool CastsShadow() const {
        return castsShadow && material->blend == Blend::Opaque && material->pattern != Pattern::Water;
    }
    /// Whether static scenery draws it instead.
    bool IsMerged() const;

    void OnDisable() override;

private:
    friend class StaticScenery;

    void LeaveScenery();

    SharedMaterial material;
    Material* own = nullptr; // the same material, when this renderer made it
    Ref<StaticScenery> mergedInto;
    bool changes = false; // it has been changed since it was merged, and is not merged again
};

/// The world position of every vertex that shows on an object and its children, also of a template's prototype.
void ForEachVisiblePoint(SceneObject& object, const std::function<void(Vec3)>& visit);
Bounds VisibleBounds(SceneObject& object);

/// Visits an object, whatever its own switch, and all that is switched on below it.
void WalkShown(SceneObject& object, const std::function<void(SceneObject&)>& visit);

} // namespace tolvenar
