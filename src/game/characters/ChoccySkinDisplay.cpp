/*
 * Switches the body's material and its drift together, so that skin 0 undoes skin 1; higher ids
 * leave both as they were.
 */
#include "game/characters/ChoccySkinDisplay.h"

#include "engine/render/MeshRenderer.h"
#include "game/world/looks/MaterialEffects.h"

namespace tolvenar {

void ChoccySkinDisplay::CustomChanges(int id) {
    constexpr int dreameo = 1;
    if (id > dreameo) return;
    MeshRenderer& body = *skinnedRenderers[0];
    body.SetMaterial(id == dreameo ? dreameoMat : defaultMat);
    body.object.Get<TextureOffsetor>()->SetEnabled(id == dreameo);
}

} // namespace tolvenar
