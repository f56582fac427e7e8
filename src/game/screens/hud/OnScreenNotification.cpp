/*
 * Fills a pooled banner and runs its whole showing as one routine. The banner slides in first and
 * its text follows; after the hold they leave in the reverse order. Only then is the manager told
 * and the banner handed back to the pool it was activated with.
 */
#include "game/screens/hud/OnScreenNotification.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"

namespace tolvenar {
namespace {

constexpr float slideTime = 1 / 4.f, textTime = 1 / 6.f, holdTime = 3; // seconds
constexpr float entryOffset = 200, awayOffset = 500;

} // namespace

Ref<UiRect> OnScreenNotification::MyRectum() const { return object.Get<UiRect>(); }

void OnScreenNotification::Activate(ComponentPool<OnScreenNotification>& pool, Picture picture, Color /*background*/,
                                    Color foreground, std::string message) {
    myPool = &pool;
    icon->picture = std::move(picture);
    icon->color = foreground;
    text->text = std::move(message);
    object.SetActive(true);
    GameManager::instance->Start(Animate()); // there, hiding the HUD cannot cut it short
}

Routine OnScreenNotification::Animate() {
    const Ref<UiRect> banner = MyRectum(), line = text->object.Get<UiRect>();
    // Keeps the text at its far offset while the banner comes in, wherever the layout had put it.
    line->position = {awayOffset, 0};
    // At t = 0.5 the banner is at 100, and at 1 it rests at 0.
    co_await Over(slideTime, [banner](float t) { banner->position.x = entryOffset * (1 - t); });
    co_await Over(textTime, [line](float t) { line->position.x = awayOffset * (1 - t); });
    co_await Seconds(holdTime);
    co_await Over(textTime, [line](float t) { line->position.x = awayOffset * t; });
    co_await Over(slideTime, [banner](float t) { banner->position.x = awayOffset * t; });
    GameManager::instance->RemoveNotification();
    object.SetActive(false);
    // Comes last, since from here on the pool may lend the banner out again.
    myPool->AddToPool(*this);
}

} // namespace tolvenar
