/*
 * Builds the flags, eggs, basket and ship machines in a scene of their own and photographs each
 * root object for one sheet.
 */
#include "Gallery.h"
#include "content/maps/ship/SantaShip.h"
#include "content/match/Objectives.h"

namespace tolvenar {
namespace {

const GalleryFamily objectives("objectives", [](Gallery& gallery) {
    if (!gallery.Wants("all")) return;
    Scene scene; // never launched: the models are all that is wanted
    for (const int team : {0, 1}) PlaceFlag(scene, team, {});
    for (const int design : {0, 1, 2, 3, 4}) PlaceEgg(scene, design, {});
    PlaceBasket(scene, 0, {});
    ship::BuildMachines(scene);

    std::vector<Pixels> cells;
    for (const auto& root : scene.Roots()) {
        // Roots without a mesh would give empty cells, and flag bases are left out by name, but
        // all are destroyed.
        if (root->GetInChildren<MeshRenderer>(Search::All) && root->name != "FlagBase")
            cells.push_back(PhotographNow(*root));
        root->DestroyNow();
    }
    gallery.Sheet("all", cells, 5);
});

} // namespace
} // namespace tolvenar
