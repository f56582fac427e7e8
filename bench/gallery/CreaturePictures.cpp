/*
 * Registers the gallery family that hands the creature templates to the studio one by one.
 */
#include "Gallery.h"
#include "content/creatures/Creatures.h"

namespace tolvenar {
namespace {

const GalleryFamily creatures("creatures", [](Gallery& gallery) {
    for (const Template& creature : CreatureTemplates()) gallery.Studio(creature);
});

} // namespace
} // namespace tolvenar
