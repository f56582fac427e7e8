/*
 * Animates materials and line textures, each frame or in timed steps. MaterialEffect finds the
 * mesh renderer on creation, and its derived components write through it from OnStart, OnFrame or
 * a routine. A derived class with an OnCreate of its own must therefore call the base's.
 */
#include "game/world/looks/MaterialEffects.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/LineRenderer.h"

namespace tolvenar {

void MaterialEffect::OnCreate() { rend = object.Get<MeshRenderer>(); }

Routine MeshHitFade::Flash() {
    constexpr float pause = 3, riseRate = 3, peakAlpha = 0.5f;
    co_await Seconds(pause);
    float alpha = 0;
    while (alpha < peakAlpha) {
        // At 3 a second the rise to 0.5 takes about a sixth of a second; the fade, at 1 a second,
        // takes about half a second.
        alpha += Time::Delta() * riseRate;
        rend->OwnMaterial().color.a = alpha;
        co_await NextFrame();
    }
    while (alpha > 0) {
        alpha -= Time::Delta();
        rend->OwnMaterial().color.a = Clamp01(alpha);
        co_await NextFrame();
    }
}

void TextureOffsetor::Clear() {
    if (!IsEnabled()) return;
    if (rend) rend->OwnMaterial().textureOffset = {};
    SetEnabled(false);
}

void TextureOffsetor::OnFrame() { rend->OwnMaterial().textureOffset += speed * Time::Delta(); }

void ChangeColors::OnStart() {
    constexpr float cellsAcross = 64;
    // Cell (16, 32) gives the offset (0.25, 0.5).
    rend->OwnMaterial().textureOffset = offset / cellsAcross;
}

Routine MatChange::Cycle() {
    while (true) {
        if (IsEnabled()) {
            colorTime += Time::Delta() * speed;
            if (colorTime > 1) colorTime = 0;
            rend->OwnMaterial().color = grad.At(colorTime);
        }
        co_await Seconds(stepTime);
    }
}

void MaterialToggle::OnStart() { startMat = rend->GetMaterial(); }

void MaterialToggle::OnFrame() {
    timer += Time::Delta();
    // With a blinkPerSec of 2 the material changes every half second, so a full cycle takes a
    // second.
    if (timer <= 1 / blinkPerSec) return;
    rend->SetMaterial(rend->GetMaterial() == startMat ? blinkMat : startMat);
    timer = 0;
}

void BeamAnimate::OnCreate() { renderer = object.Get<LineRenderer>(); }

void BeamAnimate::OnFrame() {
    offset += Time::Delta() * speed;
    renderer->textureOffset = offset;
}

} // namespace tolvenar
