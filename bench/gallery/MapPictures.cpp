/*
 * Loads each wanted map into a bare engine, without the game, and photographs its catalogue
 * picture, two views from the air and four from spawn points.
 */
#include "Gallery.h"
#include "content/maps/MapCatalogue.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace tolvenar {
namespace {

/// From the air, and through a Bixel's eyes at the first spawn points of both sides.
void TakeMap(Gallery& gallery, const MapEntry& map) {
    // Drops the previous map along with its engine. The scene must then be registered before it
    // can be loaded by name.
    gallery.Clear();
    Scenes::Register(map.scene, map.steps);
    Scenes::LoadNow(map.scene);
    gallery.Sheet(map.scene + " picture", {map.picture.GetPixels()}, 1);

    const auto snap = [&](std::string_view name, Vec3 from, Vec3 at) {
        gallery.Look(from, at).fieldOfView = 68;
        gallery.Run(1);
        gallery.Snap(fmt::format("{} {}", map.scene, name));
    };
    const float height = map.id == MapId::ChristmasHome ? 72 : 170; // below its ceiling
    snap("above west", {-135, height, -100}, {-10, 0, 10});
    snap("above east", {135, height, -100}, {30, 0, 30});
    // Both sides need at least four spawn points, as the second pair is at index 3.
    for (const int i : {0, 3}) {
        const Vec3 blue = map.spawns.blueSpawns[i], red = map.spawns.redSpawns[i];
        snap(fmt::format("blue {}", i), blue + Vec3::up * 4, red);
        snap(fmt::format("red {}", i), red, blue);
    }
}

const GalleryFamily maps("maps", [](Gallery& gallery) {
    for (const MapEntry& map : MapCatalogue())
        if (gallery.Wants(map.scene)) TakeMap(gallery, map);
});

} // namespace
} // namespace tolvenar
