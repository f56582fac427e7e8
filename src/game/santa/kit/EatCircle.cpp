/*
 * Plays the catch ring as routines, with the current one held in run and the text's in miss.
 * SetTarget starts Shrink, which closes the ring, flashes it and keeps it up for the catch window;
 * Fail replaces that with Collapse. Shrink reads targetDis every frame while the ring closes, so
 * the distance has to be kept current from outside.
 */
#include "game/santa/kit/EatCircle.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/match/Singleton.h"
#include "game/santa/Santa.h"

namespace tolvenar {
namespace {

constexpr float closeTime = 0.5f, flashTime = 0.08f, collapseTime = 0.25f, missTime = 1; // seconds
constexpr float flashScale = 1.5f;
constexpr float fadeStart = 50, fadeEnd = 55; // the target's distance

} // namespace

void EatCircle::OnCreate() {
    if (!ClaimInstance(*this)) return;
    images = object.GetAllInChildren<Image>(Search::All);
    TurnOffCircle();
    if (missText) missText->SetEnabled(false);
}

void EatCircle::SetTarget(Ref<SceneObject> newTarget, Ref<Camera> newCam) {
    target = newTarget;
    cam = newCam;
    targetDis = 0;
    failed = false;
    // Left running, an old routine would switch the new ring off when it ended. A stopped ShowMiss
    // never reaches its last line, so the text is hidden by hand.
    run.Stop();
    miss.Stop();
    if (missText) missText->SetEnabled(false);
    run = Start(Shrink());
}

Routine EatCircle::Shrink() {
    // Collapse leaves the scale at 0, and a flash that was stopped leaves it anywhere up to 1.5.
    object.SetLocalScale(1);
    FollowTarget(1);
    for (float elapsed = 0; elapsed < closeTime; elapsed += Time::Delta()) {
        // Alpha is 1 at distance 50, 0.625 at 52.5 and 0.25 at 55, so the target gets away just
        // past 53.3. Fail stops this very routine, hence the return straight after it.
        const float alpha = Lerp(1, 0.25f, InverseLerp(fadeStart, fadeEnd, targetDis));
        if (alpha < 0.5f) co_return Fail("It got away!");
        Paint(Color::white.WithAlpha(alpha));
        outerCircle->SetLocalScale(Lerp(1, closed, elapsed / closeTime));
        FollowTarget(15 * Time::Delta());
        co_await NextFrame();
    }
    // The catch window counts from here. The two flashes use up 0.16 seconds of it, which is where
    // the loop after them starts.
    Paint(Color::green);
    co_await Resize(1, flashScale, flashTime);
    co_await Resize(flashScale, 1, flashTime);
    // Green for as long as the catch can be made; the Santa ends it sooner with a catch or a miss.
    for (float elapsed = 2 * flashTime; elapsed < Santa::catchWindow; elapsed += Time::Delta()) {
        FollowTarget(15 * Time::Delta());
        co_await NextFrame();
    }
    TurnOffCircle();
}

void EatCircle::Fail(std::string_view why) {
    // The first reason stands until SetTarget clears the flag.
    if (std::exchange(failed, true)) return;
    run.Stop();
    run = Start(Collapse());
    miss.Stop();
    // The routine outlives this call, so it gets a string of its own instead of the caller's view.
    if (missText) miss = Start(ShowMiss(std::string(why)));
}

Routine EatCircle::ShowMiss(std::string why) {
    missText->text = std::move(why);
    missText->object.Get<UiRect>()->SetScreenPosition(object.Get<UiRect>()->ScreenPosition());
    missText->SetEnabled(true);
    co_await Seconds(missTime);
    missText->SetEnabled(false);
}

Routine EatCircle::Collapse() {
    Paint(Color::red);
    co_await Resize(1, 0, collapseTime);
    TurnOffCircle();
}

Routine EatCircle::Resize(float from, float to, float time) {
    co_await Over(time, [&](float t) { object.SetLocalScale(Lerp(from, to, t)); });
}

// Closes this share of the gap on screen: 1 jumps straight to the target, while 15 * Delta covers
// a quarter of it per frame at 60 frames a second.
void EatCircle::FollowTarget(float factor) const {
    if (!target || !cam) return;
    const Vec3 point = cam->WorldToScreenPoint(target->Position());
    UiRect& rect = *object.Get<UiRect>();
    rect.SetScreenPosition(Lerp(rect.ScreenPosition(), {point.x, point.y}, factor));
}

// Switches the images on as well, which is how the ring reappears after TurnOffCircle.
void EatCircle::Paint(Color color) const {
    for (const auto& image : images) {
        image->SetEnabled(true);
        image->color = color;
    }
}

void EatCircle::TurnOffCircle() const {
    for (const auto& image : images)
        if (image) image->SetEnabled(false);
}

} // namespace tolvenar
