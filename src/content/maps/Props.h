#pragma once

#include "content/maps/MapKit.h"

/// What the maps out of doors have in common. Each prop stands on its site, faces +z, and is solid.
namespace tolvenar::props {

inline const Material boards{.pattern = Pattern::Planks, .patternSize = 9, .relief = 0.7f};
inline const Material rough{.pattern = Pattern::Speckle, .patternSize = 16};
inline const Material polished{.gloss = 0.8f};

void Fir(const Site& site, float height, Color cap = palette::snow);
void Palm(const Site& site, float height);
/// A boulder, half sunk in the ground, with `cap` on whatever faces up.
void Rock(const Site& site, Vec3 radii, Color color, Color cap);
/// A crag with sheer sides and a level top.
void Crag(const Site& site, float radius, float height, Color rock, Color top);

struct CottageLook {
    Color wall, roof;
    bool snowy = false;
};
/// `size` is that of its walls. The gable faces the front, and the roof can be walked on.
void Cottage(const Site& site, Vec3 size, const CottageLook& look);
/// A lit window with a cross, on a wall at z = 0.
Shape LitWindow(float radius);
/// A floor on legs, whose top is `height` up. With the least height, Bixels crawl below it.
void Deck(const Site& site, Vec2 size, float height, Color color = palette::wood);
inline constexpr float crawlDeckHeight = Site::crawlHeight + 1;
/// Between two points of the site. It sags a little, and is wide enough for a Santa at 12.
void RopeBridge(const Site& site, Vec3 from, Vec3 to, float width = 7);
/// Low enough to jump.
void Fence(const Site& site, Vec3 from, Vec3 to, Color color = palette::wood);
void Bunting(const Site& site, Vec3 from, Vec3 to, float sag = 3);
void Lantern(const Site& site, float height = 13);
void Crate(const Site& site, float size = 6, Color color = palette::paleWood);
/// Six units tall.
void Barrel(const Site& site);
Shape BarrelShape();
/// Logs in a ring of stones; `LightCampfire` adds the flames, which are a fire zone.
void Campfire(const Site& site);
void LightCampfire(Scene& scene, Vec3 position);

/// Unseen walls and a lid round the origin, which nothing gets past.
void Enclose(Scene& scene, float radius, float height);

} // namespace tolvenar::props
