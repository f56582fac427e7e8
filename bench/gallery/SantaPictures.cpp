#include "Gallery.h"
#include "content/characters/Roster.h"
#include "content/characters/santas/SantaProps.h"

namespace tolvenar {
namespace {

const GalleryFamily santas("santas", [](Gallery& gallery) {
    for (const RosterEntry& santa : SantaRoster()) gallery.Studio(santa.character);
    gallery.Studio(GiftTemplate());
    gallery.Studio(ElfOnShelfTemplate());
});

} // namespace
} // namespace tolvenar
