/*
 * Lets a staff's orb glow as it charges, and turns the charge into the size and damage of a
 * fireball. ShowDraw sets the charge that Fire reads, and `fired` then has Relax show the spent
 * colour instead of the uncharged one.
 */
#include "game/items/weapons/Staffs.h"

#include "engine/render/MeshRenderer.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {
namespace {

constexpr float chargeRate = 0.5f; // a second
constexpr float audibleCharge = 0.1f;
constexpr float recovery = 0.25f; // seconds

} // namespace

void BixelStaff::OnCreate() {
    ChargedWeapon::OnCreate();
    // The charge gets to 0.1 after 0.1 / 0.5 = 0.2 seconds.
    quietTime = audibleCharge / chargeRate;
    Relax();
}

Color BixelStaff::OrbColor(float charge) const { return Lerp(Color{0.5f, 0.5f, 0.5f}, Color::white, charge); }

void BixelStaff::ShowDraw(float seconds) {
    fired = false;
    chargeAmount = std::min(seconds * chargeRate, 1.f);
    glowOrb->OwnMaterial().color = OrbColor(chargeAmount);
}

void BixelStaff::Relax() {
    // ShowDraw clears the flag, so it is read first.
    const bool spent = fired;
    ShowDraw(0);
    if (spent) glowOrb->OwnMaterial().color = SpentColor();
}

float BixelStaff::Fire() {
    // The damage is set before the launch, as a fireball looks along its first hop, and may hit, at once.
    const Vec3 from = shootPos->Position() + myBixel->object.Forward();
    TriggerBixel& ball = *fireBall.Create(from, shootPos->Rotation()).Get<TriggerBixel>();
    // With the default limits, half a charge gives 1 + 0.5 * 1.5 = 1.75 times the size and a
    // damage of 2, as 1.5 is cut to 1 before the 1 is added; a full charge gives 2.5 and 4.
    const float swelling = 1 + chargeAmount * maxScale;
    ball.object.SetLocalScale(ball.object.LocalScale() * swelling);
    if (ball.object.ChildCount() > 0) ball.object.Child(0).SetLocalScale(ball.object.Child(0).LocalScale() * swelling);
    ball.damage = static_cast<int>(chargeAmount * maxDmg) + 1;
    ball.LaunchOnce(team, lastHit, IsMine());
    fired = true;
    return recovery;
}

} // namespace tolvenar
