#include "Gallery.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "game/Layers.h"
#include "game/match/GameManager.h"
#include "game/match/solo/Tutorial.h"
#include "game/santa/Santa.h"
#include "game/santa/kit/Gift.h"

namespace tolvenar {
namespace {

/// A little way off the step, on the first side from which nothing stands in the way.
Vec3 ViewOf(Vec3 spot) {
    constexpr Vec3 sides[] = {{4, 9, -26}, {-4, 9, 26}, {26, 9, 4}, {-26, 9, -4}};
    for (const Vec3 side : sides)
        if (!Physics::Linecast(spot + side, spot, layers::ground, Triggers::Ignore)) return spot + side;
    return spot + sides[0];
}

/// The Santa's own view, with a gift in hand.
void ShowCarrying(Gallery& gallery) {
    Ref<Santa> carrier;
    for (const Ref<Character>& character : GameManager::instance->GetCharacters())
        if (const auto santa = character.As<Santa>(); santa && santa->IsLocalHuman()) carrier = santa;
    const Ref<Gift> gift = World::Find<Gift>();
    if (!carrier || !gift) return;
    carrier->netView->Call("PickUp", To::All, gift->ViewId());
    gallery.LookAway();
    gallery.Run(1);
    gallery.Snap("santa carrying");
}

/// Every step with its card.
void ShowSteps(Gallery& gallery, bool santa) {
    const std::string side = santa ? "santa" : "bixel";
    if (!gallery.Wants(side)) return;
    gallery.LaunchGame();
    gallery.Run(3);
    santa ? GameManager::instance->PlaySantaTutorial() : GameManager::instance->PlayBixelTutorial();
    gallery.Run(4);
    Tutorial& tutorial = *Tutorial::instance;
    for (const Ref<SceneObject>& step : santa ? tutorial.santaObjectives : tutorial.objectives) {
        const Vec3 spot = step->Position() + Vec3::up * 4;
        gallery.Look(ViewOf(spot), spot);
        gallery.Run(0.5f);
        gallery.Snap(fmt::format("{} {}", side, step->name));
        // The delivery cannot begin without a Santa who holds the gift.
        if (santa && tutorial.CurrentObjective() + 2 == tutorial.santaObjectives.Count()) return ShowCarrying(gallery);
        tutorial.CompleteObjective();
    }
}

const GalleryFamily lessons("tutorial", [](Gallery& gallery) {
    for (const bool santa : {false, true}) ShowSteps(gallery, santa);
});

} // namespace
} // namespace tolvenar
