/*
 * Keeps the cooldown slots and shows them, the health and the name tag. The slots are kept for
 * whatever character starts a cooldown, while their pictures are reached through SlotImage, which
 * yields nothing unless the character is the local human's. Cooldown code can therefore run for
 * bots and other players without touching this player's HUD.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/match/MenuManager.h"
#include "game/match/network/BixelNetworkManager.h"

namespace tolvenar {
namespace {

constexpr float dimmedAlpha = 0.3f;
constexpr int attackSlots[] = {0, 1, 3}; // slot 2 is the jump, whose picture never changes

} // namespace

Routine Character::CoolDown(int slot, float time) {
    cooldowns[slot] = true;
    DimSlot(slot, true);
    // The slot stays taken and dimmed with no timer running, until someone calls SetUnCooldown.
    if (time == untilFreed) co_return;
    for (float elapsed = 0; elapsed < time;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // The picture fills with the share of time that has passed: 1 second into a cooldown of 4
        // gives 0.25. A time of 0 skips the loop and frees the slot at once.
        if (const auto image = SlotImage(slot)) image->SetFill(elapsed / time);
    }
    SetUnCooldown(slot);
}

void Character::SetUnCooldown(int slot) {
    cooldowns[slot] = false;
    // The slot is free even when its picture may not light up yet.
    if (CanLightSlots()) DimSlot(slot, false);
}

Ref<Image> Character::SlotImage(int slot) const {
    // This test comes before the menu is touched, so other characters need no menu at all.
    if (!IsLocalHuman()) return {};
    const auto& slots = MenuManager::instance->attackImages;
    return slots.HasIndex(slot) ? slots[slot] : nullptr;
}

void Character::DimSlot(int slot, bool dim) const {
    if (const auto image = SlotImage(slot)) image->SetAlpha(dim ? dimmedAlpha : 1);
}

void Character::ShowOnHud(const Picture& portrait, Color background) const {
    MenuManager& hud = *MenuManager::instance;
    for (const int slot : attackSlots) {
        hud.attackImages[slot]->picture = images[slot];
        hud.attackImages[slot]->color = Color::white;
        hud.attackImages[slot]->SetFill(1);
        hud.attackTexts[slot]->text.clear();
    }
    hud.characterIcon->picture = portrait;
    hud.characterIconBG->color = background;
    hud.DeactivateItemUI();
}

void Character::ResetHealthOnHud() const {
    const MenuManager& hud = *MenuManager::instance;
    hud.myBg->SetEnabled(true);
    hud.myBonusHealth->SetEnabled(false);
    hud.myBixelHealth->SetEnabled(true);
    hud.myBixelHealth->color = Color::green;
    ShowHealthOnHud();
}

void Character::ShowHealthOnHud() const {
    // Eaten or fallen, a body keeps its last hit points, but its player has none left until the next life.
    if (IsLocalHuman())
        ShowHealth(MenuManager::instance->myBixelHealth, MenuManager::instance->myHealthText, dead ? 0 : health);
}

void Character::ShowNameTag(Ref<Image> bar) {
    std::string_view kind = object.name;
    if (kind.ends_with(Template::instanceSuffix)) kind.remove_suffix(Template::instanceSuffix.size());
    // A character without an owner is named like a bot, after its object, as there is no nickname
    // to read.
    playerName->text = isBot || !netView->Owner() ? fmt::format("{} Bot", kind) : netView->Owner().NickName();
    playerName->color = Color::white;
    playerName->SetEnabled(true);
    Start(WaitForTeamSet(bar));
}

Routine Character::WaitForTeamSet(Ref<Image> bar) {
    while (BixelNetworkManager::GetNetworkTeam() == noTeam) co_await Seconds(0.1f);
    bar->color = playerName->color = team == BixelNetworkManager::GetNetworkTeam() ? Color::green : Color::red;
}

} // namespace tolvenar
