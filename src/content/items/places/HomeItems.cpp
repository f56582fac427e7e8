#include "content/items/places/ItemPlaces.h"

namespace tolvenar {

void PlaceHomeItems(Scene& scene) { PlaceItem(scene, items::fireFlower, {-100, 3, -70}); }

} // namespace tolvenar
