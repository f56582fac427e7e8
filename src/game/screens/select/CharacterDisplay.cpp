/*
 * Redraws the models, the strip of skins and the headings from the game manager's picks and the
 * skin numbers in the preferences. The displays remember only which model they show, so a caller
 * must store a new pick or skin before asking for a refresh.
 */
#include "game/screens/select/CharacterDisplay.h"

#include "engine/platform/Preferences.h"
#include "game/characters/CharacterSkinDisplay.h"
#include "game/match/GameManager.h"
#include "game/screens/select/CharacterSkinIcons.h"
#include "game/screens/select/Selectors.h"

namespace tolvenar {

void CharacterDisplay::Display::UpdateDisplay(int bixel, int bixelSkin) {
    if (!bixels.empty()) {
        // The exchange stores the new index and hands back the old one: going from 2 to 5 hides
        // model 2 and leaves curBixel at 5.
        if (bixel != curBixel) bixels[std::exchange(curBixel, bixel)]->object.SetActive(false);
        // Done even for an unchanged pick, as a first refresh must still show its model.
        bixels[bixel]->object.SetActive(true);
        bixels[bixel]->SetSkin(bixelSkin);
    }
    if (!santas.empty()) {
        const int santa = GameManager::instance->GetSelectedSanta();
        if (santa != curSanta) santas[std::exchange(curSanta, santa)]->SetActive(false);
        santas[santa]->SetActive(true);
    }
}

void CharacterDisplay::UpdateDisplay() {
    const int bixel = GameManager::instance->GetSelectedBixel();
    skinIcons->UpdateDisplay(bixel, Preferences::GetInt(BixelSkinKey(bixel)));
    UpdateModels();
}

void CharacterDisplay::UpdateSantaDisplay() {
    const int santa = GameManager::instance->GetSelectedSanta();
    skinIcons->UpdateSantaDisplay(santa, Preferences::GetInt(SantaSkinKey(santa)));
    UpdateModels();
}

void CharacterDisplay::UpdateModels() {
    const int bixel = GameManager::instance->GetSelectedBixel();
    for (Display& display : displays) display.UpdateDisplay(bixel, Preferences::GetInt(BixelSkinKey(bixel)));
    if (bixelHeading) bixelHeading->UpdateDisplay();
    if (santaHeading) santaHeading->UpdateDisplay();
}

} // namespace tolvenar
