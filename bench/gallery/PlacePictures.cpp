#include "Gallery.h"
#include "content/maps/MapCatalogue.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/Layers.h"
#include "game/items/Item.h"
#include "game/items/sources/HealthPickUp.h"
#include "game/match/GameManager.h"

namespace tolvenar {
namespace {

/// From the side of the map's middle, or the first other side that nothing hides.
Vec3 ViewpointFor(Vec3 subject) {
    const Vec3 boom = (-subject.Flat() + Vec3::back).Normalized() * 20 + Vec3::up * 7;
    for (float yaw = 0; yaw < 360; yaw += 45) {
        const Vec3 eye = subject + Quat::Yaw(yaw) * boom;
        if (!Physics::Linecast(subject, eye, layers::scenery, Triggers::Ignore)) return eye;
    }
    return subject + boom / 4;
}

/// One sheet with every item and heal station where it lies.
void TakePlaces(Gallery& gallery, const MapEntry& map) {
    gallery.LaunchGame();
    gallery.Run(3);
    Scenes::LoadNow(map.scene);
    gallery.Run(1);
    GameManager::instance->uiCam->SetActive(false); // and the menu's cast with it
    for (const auto& canvas : World::FindAll<Canvas>()) canvas->SetEnabled(false);

    List<Vec3> spots;
    for (const auto& item : World::FindAll<Item>())
        if (!item->isVehicle) spots.Add(item->object.Position());
    for (const auto& station : World::FindAll<HealthPickUp>()) spots.Add(station->object.Position());

    std::vector<Pixels> cells;
    for (const Vec3 spot : spots) {
        const Vec3 middle = spot + Vec3::up * 2.5f;
        gallery.Look(ViewpointFor(middle), middle).fieldOfView = 55;
        gallery.Run(0.02f);
        cells.push_back(Renderer::Current()->Capture(280, 190));
    }
    gallery.Sheet(map.scene, cells, 7);
}

const GalleryFamily places("places", [](Gallery& gallery) {
    for (const MapEntry& map : MapCatalogue())
        if (gallery.Wants(map.scene)) TakePlaces(gallery, map);
});

} // namespace
} // namespace tolvenar
