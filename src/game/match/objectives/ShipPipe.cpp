/*
 * Turns a destroyed ship part into a wreck and gives its point once, with `wrecked` and `scored`
 * guarding the two steps separately.
 */
#include "game/match/objectives/ShipPipe.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/World.h"

namespace tolvenar {

void ShipPipe::OnCreate() {
    EasterEgg::OnCreate();
    correctPos = object.Position();
    destroyedCount = 0; // a map's parts come alive together
}

void ShipPipe::DisableMe() {
    // A repeated call must not raise the shared count: with three parts, the final effects wait
    // for the third.
    if (std::exchange(wrecked, true)) return;
    EasterEgg::DisableMe();
    HideBar();
    if (destroyMat) {
        object.SetPosition(correctPos);
        for (const auto& part : renderer) part->SetMaterial(destroyMat);
    } else {
        renderer.front()->SetEnabled(false);
    }
    for (const auto& jet : jets) jet->object.SetActive(false);
    toEnable->SetActive(true);
    // The last of the parts that the map has placed.
    if (++destroyedCount != World::FindAll<ShipPipe>(Search::All).Count()) return;
    for (const auto& effect : playOnEnd) effect->Play();
}

void ShipPipe::ScorePoint(int scorer) {
    // Replaces the egg's version, so no basket state is set and the part stays put.
    if (!std::exchange(scored, true)) AwardPoint(scorer, wg, eg);
}

} // namespace tolvenar
