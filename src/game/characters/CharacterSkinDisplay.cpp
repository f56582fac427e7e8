/*
 * Builds a skin's meshes on first use, hands them to the renderers, and leaves the rest to
 * CustomChanges.
 */
#include "game/characters/CharacterSkinDisplay.h"

#include "engine/render/MeshRenderer.h"

namespace tolvenar {

const List<SharedMesh>& CharacterSkin::Meshes() const {
    for (int part = meshes.Count(); part < shapes.Count(); ++part) meshes.Add(shapes[part].ToMesh());
    return meshes;
}

void CharacterSkinDisplay::SetSkin(int id) {
    if (!skins.HasIndex(id)) id = 0;
    const List<SharedMesh>& meshes = skins[id].Meshes();
    // One index runs on through both lists: after 2 body renderers, the first prop takes mesh 2.
    int next = 0;
    for (const auto& renderer : skinnedRenderers) renderer->mesh = meshes[next++];
    for (const auto& renderer : meshFilters) renderer->mesh = meshes[next++];
    CustomChanges(id);
}

} // namespace tolvenar
