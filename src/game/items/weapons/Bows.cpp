/*
 * Turns the length of a draw into an impulse and moves the string or band to match. `ShowDraw`
 * builds up the draw, `Fire` reads it, and `Relax` lets it back, so firing must come before
 * relaxing.
 */
#include "game/items/weapons/Bows.h"

#include "engine/render/effects/LineRenderer.h"

namespace tolvenar {
namespace {

constexpr float recovery = 0.1f; // seconds
constexpr float longestBand = 2;
constexpr float bandDrawSpeed = 2, bandReturnSpeed = 4; // units a second

} // namespace

void BowString::Move(bool back) {
    stretching = back;
    SetEnabled(true);
}

void BowString::OnFrame() {
    factor = std::clamp(factor + (stretching ? stretchSpeed : -releaseSpeed) * Time::Delta(), 0.f, 1.f);
    object.SetLocalPosition(Lerp(firstPosition, lastPosition, factor));
    cord->points[1] = object.LocalPosition();
    if (!stretching && factor == 0) SetEnabled(false);
}

float BixelBow::Fire() {
    // A string at half draw gives 80 * 0.5 = 40.
    Loose(arrow).Get<RigidBody>()->AddImpulse(shootPos->Forward() * (arrowSpeed * bowString->factor));
    return recovery;
}

void Slingshot::ShowDraw(float seconds) {
    snapBack.Stop();
    SetDrawn(std::min(seconds * bandDrawSpeed, longestBand));
}

void Slingshot::SetDrawn(float length) {
    drawn = length;
    lines->points[MIDDLE].z = -length;
    pouch->SetLocalPosition(lines->points[MIDDLE]);
}

float Slingshot::Fire() {
    Loose(rock).Get<RigidBody>()->AddImpulse(shootPos->Forward() * (rockSpeed * drawn));
    // The wait covers the band's way back: a full draw of 2 units gives 0.1 + 2 / 4 = 0.6 seconds.
    return recovery + drawn / bandReturnSpeed;
}

void Slingshot::Relax() {
    // `from` keeps the starting length, because `SetDrawn` overwrites `drawn` at each step.
    snapBack = Start(Over(drawn / bandReturnSpeed, [this, from = drawn](float t) { SetDrawn(from * (1 - t)); }));
}

} // namespace tolvenar
