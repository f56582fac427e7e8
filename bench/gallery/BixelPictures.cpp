/*
 * Photographs the roster in sheets of four Bixels, so ten of them fill skins-1 and skins-2 and
 * leave two for skins-3. Unwanted sheets are passed over before any picture is taken.
 */
#include "Gallery.h"
#include "content/characters/Roster.h"
#include "game/characters/CharacterSkinDisplay.h"

namespace tolvenar {
namespace {

/// Every Bixel in each skin, from the front and as its player sees it.
const GalleryFamily family("bixels", [](Gallery& gallery) {
    constexpr int cell = 300, perSheet = 4;
    const List<RosterEntry> roster = BixelRoster();
    for (int first = 0; first < roster.Count(); first += perSheet) {
        const std::string name = fmt::format("skins-{}", first / perSheet + 1);
        if (!gallery.Wants(name)) continue;
        std::vector<Pixels> cells;
        for (int id = first; id < std::min(first + perSheet, roster.Count()); ++id) {
            // The one prototype is reused, so its skin has to be set before the pictures of that
            // skin are taken.
            SceneObject& model = roster[id].character.Prototype();
            for (const int skin : {0, 1}) {
                model.Get<CharacterSkinDisplay>()->SetSkin(skin);
                for (const float yaw : {skin == 0 ? 195.f : 160.f, 20.f}) {
                    const Quat view = Quat::Euler(10, yaw, 0);
                    // The eye backs off 17 units along its own view, so it stays aimed at a point
                    // 0.7 above the model's origin whatever the yaw.
                    const Pose eye{Vec3::up * 0.7f + view * Vec3::back * 17, view};
                    cells.push_back(PhotographNow(model, {.width = cell, .height = cell, .from = eye}));
                }
            }
        }
        gallery.Sheet(name, cells, 4);
    }
});

} // namespace
} // namespace tolvenar
