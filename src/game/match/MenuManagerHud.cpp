// The HUD widgets that need some logic; gameplay code writes the rest directly.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/MenuManager.h"
#include "game/match/menu/BixelRespawnTimer.h"
#include "game/match/network/BixelNetworkManager.h"

namespace tolvenar {
namespace {

constexpr float fullCharge = 100;
constexpr float hitMarkerTime = 0.25f; // seconds

} // namespace

// Keeps the charge within 0 to 100: at 90, a gain of 25 ends at 100 and shows the ready button,
// while a loss of 120 ends at 0. A loss does not hide the button; ResetUltimateBar does.
void MenuManager::ChangeUltimateBar(float amount) {
    SetUltimateBar(Clamp(ultCharge + amount, 0, fullCharge));
    if (ultCharge >= fullCharge) UltimateReady();
}

// Stores the amount unclamped, so callers keep it in range. A charge of 45 fills 0.45 of the bar.
// The label is rounded, so 99.6 already reads 100 though ChangeUltimateBar does not yet count it
// as full.
void MenuManager::SetUltimateBar(float amount) {
    ultCharge = amount;
    ultimateBar->SetFill(amount / fullCharge);
    ultimateText->text = fmt::format("{:.0f}", amount);
}

void MenuManager::ResetUltimateBar() {
    SetUltimateBar(0);
    // Must follow SetUltimateBar, which has just written its own label.
    ultimateText->text = "0 ";
    ultCosmeticButton->SetActive(false);
}

void MenuManager::UltimateReady() { ultCosmeticButton->SetActive(true); }

Routine MenuManager::LerpUltBar(float seconds) {
    ResetUltimateBar();
    // Starts from 99, so halfway through the charge is 49.5. Each step overwrites ultCharge, so
    // charge gained meanwhile is lost at the next one.
    co_await Over(seconds, [this](float t) { SetUltimateBar(Lerp(fullCharge - 1, 0, t)); });
    Log::Info("done resetting{}", ultimateBar->Fill());
}

void MenuManager::UpdateSantaAmmo(int rounds) { santaAmmo->text = fmt::format("{}/∞", rounds); }

void MenuManager::UpdateRudolphAmmo(int heat, bool overheated, bool ulting) {
    santaAmmo->text = ulting ? "∞" : fmt::format("{}%", heat);
    // At a heat of 50 the text is halfway from white to red; overheated, it is fully red whatever
    // the heat. During an ultimate the colour stays as it last was.
    if (!ulting) santaAmmo->color = Lerp(Color::white, Color::red, overheated ? 1 : static_cast<float>(heat) / 100);
}

void MenuManager::HitMarker() {
    // Ends a fade still running, as two would write the same colour; a new hit starts again at
    // full strength.
    hitFade.Stop();
    hitFade = Start(Over(hitMarkerTime, [this](float t) {
        hitMarker->color = Color::white.WithAlpha(1 - t);
        hitMarker->object.SetActive(t < 1);
    }));
}

void MenuManager::SetPowerUpIcon(int id) {
    const bool shown = powerUps.HasIndex(id);
    powerUpIcon->picture = shown ? powerUps[id] : Picture();
    powerUpIcon->SetAlpha(shown ? 1 : 0);
    if (!shown) powerUpTime->text.clear();
}

void MenuManager::EnableUniqueSantaUi() {
    SetAllActive(uniqueBixelUi, false);
    SetAllActive(uniqueSantaUi, true);
    santaAmmo->color = Color::white; // an earlier Rudolph may have left it hot
}

void MenuManager::EnableUniqueBixelUi() {
    SetAllActive(uniqueSantaUi, false);
    SetAllActive(uniqueBixelUi, true);
}

void MenuManager::ActivateItemUI(Picture icon) {
    SetAllActive(itemHealthUI, true);
    myItemIcon->picture = std::move(icon);
}

void MenuManager::DeactivateItemUI() { SetAllActive(itemHealthUI, false); }

void MenuManager::DisplayWinner(int winner) {
    // The same page serves victory and defeat; only the text and its colour differ.
    SwitchTo(BIXELWIN);
    const bool won = winner == BixelNetworkManager::GetNetworkTeam();
    bixelWinText->text = won ? "VICTORY!" : "DEFEAT!";
    bixelWinText->color = won ? Color::green : Color::red;
    // Overlays such as the pause page would otherwise stay on top of the result.
    DisableShownMenus();
    BixelRespawnTimer::instance->StopCountdown();
}

void MenuManager::BixelDeath(int lives) const { bixelLives->SetNumber(lives); }

void MenuManager::RedTeamDeath(int lives) const { redLives->SetNumber(lives); }

void MenuManager::PresentDelivered(int presents) const { presentsLeft->SetNumber(presents); }

} // namespace tolvenar
