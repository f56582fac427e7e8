/*
 * Caches meshes by shape key, so that shapes with equal keys share one. A strong reference keeps
 * each mesh until release, while a weak one still finds it if somebody else holds it.
 */
#include "engine/render/shapes/ShapeMeshes.h"

#include "engine/render/shapes/ShapeNode.h"

#include <unordered_map>

namespace tolvenar {
namespace {

struct Built {
    std::weak_ptr<const Mesh> known;
    SharedMesh kept;
};

/// By fingerprint.
std::unordered_map<std::uint64_t, Built>& Cache() {
    static std::unordered_map<std::uint64_t, Built> cache;
    return cache;
}

} // namespace

SharedMesh Shape::ToMesh() const {
    // A shape without a node uses key 0 and gets an empty mesh.
    Built& built = Cache()[node ? node->key.value : 0];
    built.kept = built.known.lock();
    if (!built.kept) built.known = built.kept = std::make_shared<Mesh>(node ? node->Build({}).ToMesh() : Mesh());
    return built.kept;
}

void ReleaseUnusedShapeMeshes() {
    // The cache's own references must go first, or no entry could have expired.
    for (auto& [key, built] : Cache()) built.kept.reset();
    std::erase_if(Cache(), [](const auto& entry) { return entry.second.known.expired(); });
}

} // namespace tolvenar
