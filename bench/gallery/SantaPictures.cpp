#include "Gallery.h"
#include "content/art/Palette.h"
#include "content/characters/Roster.h"
#include "content/characters/santas/SantaProps.h"
#include "engine/render/MeshRenderer.h"
#include "game/santa/kit/Gift.h"

namespace tolvenar {
namespace {

/// A gift is white until it comes into play and draws its colours, so the studio gives it a pair of its own.
void ShowGift(Gallery& gallery) {
    const Template gift = GiftTemplate();
    if (!gallery.Wants(gift.Name())) return;
    SceneObject& model = gift.Prototype();
    const auto& look = *model.Get<Gift>();
    look.paper->OwnMaterial().color = palette::red;
    look.ribbon->OwnMaterial().color = palette::gold;
    gallery.Studio(gift.Name(), model);
}

const GalleryFamily santas("santas", [](Gallery& gallery) {
    for (const RosterEntry& santa : SantaRoster()) gallery.Studio(santa.character);
    ShowGift(gallery);
    gallery.Studio(ElfOnShelfTemplate());
});

} // namespace
} // namespace tolvenar
