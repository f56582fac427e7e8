/*
 * Keeps the row of buff slots packed from the left. Starting or ending a buff edits the ordered
 * list and lays the whole row out again. That layout also stores each slot's widgets in its buff's
 * icon, through which ShowTime then draws.
 */
#include "game/screens/hud/BuffIcons.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tolvenar {

void BuffIcons::ActivateBuff(BUFFICONS kind) {
    if (activeBuffs.AddOnce(kind))
        ReSortIcons();
    else
        Icon(kind).curTime = Icon(kind).duration;
}

void BuffIcons::DeactivateBuff(BUFFICONS kind) {
    Icon(kind).curTime = 0;
    activeBuffs.Remove(kind);
    ReSortIcons();
}

void BuffIcons::ShowTime(BUFFICONS kind, float left, float duration) {
    BuffIcon& icon = Icon(kind);
    icon.curTime = left;
    icon.duration = duration;
    // With four slots, a fifth buff keeps its times but has no widgets to draw in.
    if (!images.HasIndex(activeBuffs.IndexOf(kind))) return;
    icon.curImage->SetFill(left / duration);
    icon.curText->SetNumber(static_cast<int>(std::lrint(left)));
}

void BuffIcons::Clear() {
    while (!activeBuffs.empty()) DeactivateBuff(activeBuffs.back());
}

void BuffIcons::ReSortIcons() {
    for (int slot = 0; slot < images.Count(); ++slot) {
        const bool used = activeBuffs.HasIndex(slot);
        images[slot]->object.SetActive(used);
        // Slots change hands when the row shifts, so the last buff's fill and text are wiped until
        // the next ShowTime.
        images[slot]->SetFill(1);
        texts[slot]->text.clear();
        backgroundImages[slot]->object.SetActive(used);
        if (!used) continue;
        BuffIcon& icon = Icon(activeBuffs[slot]);
        icon.curImage = images[slot];
        icon.curText = texts[slot];
        images[slot]->picture = icon.mainSprite;
    }
}

} // namespace tolvenar
