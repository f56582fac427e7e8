/*
 * Sets the parts of a skin that are not meshes, and sets them both ways, so that skin 0 undoes
 * skin 1.
 */
#include "game/characters/BixelSkinDisplays.h"

#include "engine/render/MeshRenderer.h"
#include "game/world/looks/MaterialEffects.h"

namespace tolvenar {

void GrahamSkinDisplay::CustomChanges(int id) {
    for (const auto& hammer : hammers) hammer->SetMaterial(id == 0 ? grahamHammers : hamHammers);
}

void NisiarSkinDisplay::CustomChanges(int id) {
    constexpr int reaper = 1;
    if (id > reaper) return;
    MeshRenderer& body = *skinnedRenderers[0];
    body.SetMaterial(id == reaper ? reaperMat : defaultMat);
    body.object.Get<TextureOffsetor>()->SetEnabled(id == reaper);
    reaperSmoke->SetActive(id == reaper);
    SwitchRaisins(id == reaper);
}

void NisiarSkinDisplay::SwitchRaisins(bool wisps) const {
    for (const auto& raisin : rasins) {
        // Only the renderer is switched off: deactivating the raisin's whole object would hide the
        // wisp, which is its child.
        raisin->SetEnabled(!wisps);
        raisin->object.Child(0).SetActive(wisps);
    }
}

} // namespace tolvenar
