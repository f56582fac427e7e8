#include "engine/render/StaticScenery.h"

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace tolvenar {

void StaticScenery::OnEnable() {
    Enlisted::OnEnable();
    if (version == 0) Invalidate(); // it may have been baked while its scene was loading
}

StaticScenery::Parts StaticScenery::Claim() {
    Parts parts;
    WalkShown(object, [&](SceneObject& part) {
        if (part.GetInParents<StaticScenery>() != this) return;
        for (const auto& renderer : part.GetAll<MeshRenderer>()) {
            // See-through things stay apart, as they must be sorted by distance.
            if (!renderer->IsEnabled() || !renderer->mesh || renderer->changes) continue;
            if (renderer->material->blend != Blend::Opaque) continue;
            if (std::exchange(renderer->mergedInto, this) != this) Invalidate();
            parts.meshes.push_back(renderer.Get());
        }
        for (const auto& light : part.GetAll<Light>()) {
            if (!light->IsEnabled()) continue;
            light->baked = true;
            parts.lamps.push_back(light.Get());
        }
    });
    return parts;
}

} // namespace tolvenar
