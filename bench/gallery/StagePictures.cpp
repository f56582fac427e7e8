/*
 * Plays the "Developers" scene once and takes six pictures; the waits add up, to 1.9, 4, 7, 9.7,
 * 10.6 and 13.6 seconds.
 */
#include "Gallery.h"
#include "engine/scene/Scenes.h"

namespace tolvenar {
namespace {

const GalleryFamily stage("stage", [](Gallery& gallery) {
    if (!gallery.Wants("cut scene")) return;
    gallery.LaunchGame();
    Scenes::LoadNow("Developers");
    for (int shot = 1; const float seconds : {1.9f, 2.1f, 3.f, 2.7f, 0.9f, 3.f}) {
        gallery.Run(seconds);
        gallery.Snap(fmt::format("cut scene {}", shot++));
    }
});

} // namespace
} // namespace tolvenar
