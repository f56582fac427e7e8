/*
 * Puts the icons of all items on one sheet, then gives each item, the heal station and the mystery
 * present a studio sheet of its own.
 */
#include "Gallery.h"
#include "content/items/Items.h"
#include "game/items/Item.h"

namespace tolvenar {
namespace {

List<Template> EveryItem() {
    List<Template> all = items::PowerUps();
    for (const Template& item : items::Found()) all.Add(item);
    return all;
}

const GalleryFamily itemPictures("items", [](Gallery& gallery) {
    if (gallery.Wants("icons")) {
        std::vector<Pixels> icons;
        // Sheet measures only the first icon, so all of them must have the same size.
        for (const Template& item : EveryItem()) icons.push_back(item.Read<Item>()->myIcon.GetPixels());
        gallery.Sheet("icons", icons, 7);
    }
    for (const Template& item : EveryItem())
        if (gallery.Wants(item.Name())) gallery.Studio(item.Name(), item.Prototype());
    for (const Template& station : {items::healStation, items::mysteryPresent})
        if (gallery.Wants(station.Name())) gallery.Studio(station.Name(), station.Prototype());
});

} // namespace

} // namespace tolvenar
