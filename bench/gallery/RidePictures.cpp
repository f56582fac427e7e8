/*
 * Gives each ride a studio sheet, which Studio skips if it is not wanted, and then puts all rides
 * on one sheet from a single angle.
 */
#include "Gallery.h"
#include "content/vehicles/Rides.h"

namespace tolvenar {
namespace {

const GalleryFamily family("rides", [](Gallery& gallery) {
    for (const Template& ride : rides::All()) gallery.Studio(ride);
    if (!gallery.Wants("all")) return;
    std::vector<Pixels> cells;
    for (const Template& ride : rides::All())
        cells.push_back(PhotographNow(ride.Prototype(), {.width = 380, .height = 330, .yaw = 40, .pitch = 18}));
    gallery.Sheet("all", cells, 5);
});

} // namespace
} // namespace tolvenar
