/*
 * Keeps a renderer's material in step with the static scenery that may have merged it, and walks
 * objects for the points that show. Setting or opening the material, or disabling the renderer,
 * takes it out of the merge and invalidates the scenery.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/StaticScenery.h"

namespace tolvenar {
namespace {

SharedMaterial OrPlain(SharedMaterial material) {
    // One shared instance, so that renderers without a material still count as having the same
    // one.
    static const SharedMaterial plain = Share({});
    return material ? std::move(material) : SharedMaterial(plain);
}

} // namespace

MeshRenderer::MeshRenderer(SharedMesh mesh, SharedMaterial material)
    : mesh(std::move(mesh)), material(OrPlain(std::move(material))) {}

void MeshRenderer::SetMaterial(SharedMaterial value) {
    if (value == material) return;
    LeaveScenery();
    material = OrPlain(std::move(value));
    own = nullptr;
}

Material& MeshRenderer::OwnMaterial() {
    // `copy` is gone after this block, so the next call finds a count of 1 and changes the same
    // material in place. A holder of the pointer from `GetMaterial` raises the count, and keeps
    // the old look.
    if (!own || material.use_count() > 1) {
        const auto copy = std::make_shared<Material>(*material);
        SetMaterial(copy);
        // Only after `SetMaterial`, which clears `own`.
        own = copy.get();
    }
    LeaveScenery();
    return *own;
}

bool MeshRenderer::IsMerged() const { return mergedInto && mergedInto->IsEnabled(); }

void MeshRenderer::OnDisable() {
    Enlisted::OnDisable();
    LeaveScenery();
}

void MeshRenderer::LeaveScenery() {
    if (!mergedInto) return;
    // Must be read before the exchange below empties `mergedInto`.
    changes = mergedInto->object.IsActiveInScene(); // not when all of the scenery is switched off together
    std::exchange(mergedInto, nullptr)->Invalidate();
}

void ForEachVisiblePoint(SceneObject& object, const std::function<void(Vec3)>& visit) {
    WalkShown(object, [&](SceneObject& part) {
        for (const auto& renderer : part.GetAll<MeshRenderer>()) {
            if (!renderer->IsEnabled() || !renderer->mesh) continue;
            for (const Vertex& vertex : renderer->mesh->vertices) visit(part.ToWorld(vertex.position));
        }
    });
}

Bounds VisibleBounds(SceneObject& object) {
    Bounds bounds;
    ForEachVisiblePoint(object, [&](Vec3 point) { bounds.Include(point); });
    return bounds;
}

void WalkShown(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).IsActive()) WalkShown(object.Child(i), visit);
}

} // namespace tolvenar
