#include "Gallery.h"
#include "game/match/GameManager.h"
#include "game/match/solo/Tutorial.h"

namespace tolvenar {
namespace {

/// Every step with its card, as seen from a little way off.
void ShowSteps(Gallery& gallery, bool santa) {
    const std::string side = santa ? "santa" : "bixel";
    if (!gallery.Wants(side)) return;
    gallery.LaunchGame();
    gallery.Run(3);
    santa ? GameManager::instance->PlaySantaTutorial() : GameManager::instance->PlayBixelTutorial();
    gallery.Run(4);
    Tutorial& tutorial = *Tutorial::instance;
    for (const Ref<SceneObject>& step : santa ? tutorial.santaObjectives : tutorial.objectives) {
        gallery.Look(step->Position() + Vec3{4, 9, -26}, step->Position() + Vec3::up * 4);
        gallery.Run(0.5f);
        gallery.Snap(fmt::format("{} {}", side, step->name));
        // The delivery cannot begin without a Santa who holds the gift.
        if (santa && tutorial.CurrentObjective() + 2 == tutorial.santaObjectives.Count()) return;
        tutorial.CompleteObjective();
    }
}

const GalleryFamily lessons("tutorial", [](Gallery& gallery) {
    for (const bool santa : {false, true}) ShowSteps(gallery, santa);
});

} // namespace
} // namespace tolvenar
