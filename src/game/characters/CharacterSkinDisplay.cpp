#include "game/characters/CharacterSkinDisplay.h"

#include "engine/render/MeshRenderer.h"

namespace tolvenar {

void CharacterSkinDisplay::SetSkin(int id) {
    if (!skins.HasIndex(id)) id = 0;
    int next = 0;
    for (const auto& renderer : skinnedRenderers) renderer->mesh = skins[id].meshes[next++];
    for (const auto& renderer : meshFilters) renderer->mesh = skins[id].meshes[next++];
    CustomChanges(id);
}

} // namespace tolvenar
