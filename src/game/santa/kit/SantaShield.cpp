/*
 * Keeps the shield's health and color in step across machines. Damage is applied wherever the call
 * arrives, and the owner sends its own figure whenever the shield goes up. All changes pass
 * through SyncHealth, which clamps them and recolors the mesh.
 */
#include "game/santa/kit/SantaShield.h"

#include "engine/render/MeshRenderer.h"
#include "game/characters/Health.h"

namespace tolvenar {

void SantaShield::DeclareCalls(Calls<SantaShield>& calls) {
    calls.Add("LoseShieldHealth", &SantaShield::LoseShieldHealth, From::Anyone);
    calls.Add("SyncHealth", &SantaShield::SyncHealth, From::Owner);
}

void SantaShield::OnEnable() {
    mesh->SetEnabled(true);
    // Also ends the loops of a RechargeHealth that is still running.
    recharging = false;
    if (netView->IsMine()) netView->Call("SyncHealth", To::All, currentHealth);
}

void SantaShield::OnDisable() {
    if (mesh) mesh->SetEnabled(false);
}

void SantaShield::LoseShieldHealth(int toLose) {
    if (!Health::IsSane(toLose)) return Network::RefuseCall();
    SyncHealth(currentHealth - toLose);
    if (currentHealth == 0 && IsEnabled() && netView->IsMine()) netView->Call("Shield", To::All, Vec3::zero, true);
}

void SantaShield::SyncHealth(int newHealth) {
    currentHealth = std::clamp(newHealth, 0, startHealth);
    Color& color = mesh->OwnMaterial().color;
    // At 5 of 20 the share is 0.25, a quarter of the way from red to green.
    const float share = static_cast<float>(currentHealth) / static_cast<float>(startHealth);
    color = Lerp(Color::red, Color::green, share).WithAlpha(color.a);
}

Routine SantaShield::RechargeHealth(float time) {
    recharging = true;
    for (float elapsed = 0; elapsed < time && recharging; elapsed += Time::Delta()) co_await NextFrame();
    if (time == breakTime) SyncHealth(instaChargeAmount);
    // With the defaults, a broken shield starts at 5 and gains 2 a second: 19 after seven seconds,
    // then 20, as the clamp cuts off the rest.
    while (recharging && currentHealth < startHealth) {
        co_await Seconds(1);
        if (recharging) SyncHealth(currentHealth + chargeRate);
    }
}

} // namespace tolvenar
