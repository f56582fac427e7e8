/*
 * Writes the map's name as the heading, then hands the menu to the running mode, which fills the
 * rows through the slot setters. Without a mode the rows are blanked here instead.
 */
#include "game/screens/statistics/StatsMenu.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/Match.h"
#include "game/match/modes/Map.h"

namespace tolvenar {

// Has to run before SetColor and Reset: the first reads the alpha kept here (82 / 255, about
// 0.32), the second restores the whole colour.
void StatsMenuPlayerSlot::OnCreate() { defaultColor = background->color.WithAlpha(82 / 255.f); }

void StatsMenuPlayerSlot::SetName(std::string value) { name->text = std::move(value); }

void StatsMenuPlayerSlot::SetSlot(int id, std::string value) { infoSlots[id]->text = std::move(value); }

void StatsMenuPlayerSlot::SetIcon(Picture sprite) { characterIcon->picture = std::move(sprite); }

void StatsMenuPlayerSlot::SetColor(Color color) { background->color = color.WithAlpha(defaultColor.a); }

void StatsMenuPlayerSlot::Reset() {
    name->text.clear();
    for (const auto& column : infoSlots) column->text.clear();
    characterIcon->picture = {};
    characterIcon->SetAlpha(0);
    background->color = defaultColor;
}

void StatsMenu::UpdateMenu() {
    // Challenges and the tutorials have no mode.
    const auto map = Match::Get().GetMap();
    title->text = map ? map->displayName : "";
    // A mode takes over completely, so the blanking below runs only without one.
    if (const auto mode = Match::Get().GetCurrentMode()) return mode->UpdateStatsMenu(*this);
    gameMode->text.clear();
    for (const auto& slot : playerSlots) slot->Reset();
}

} // namespace tolvenar
