/*
 * Lays out one strip of skin buttons that both sides share. Either update fetches the character's
 * icons and names, and LayOut then reuses the buttons there are, adds those lacking and hides the
 * surplus.
 */
#include "game/screens/select/CharacterSkinIcons.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/screens/select/SelectScreens.h"

namespace tolvenar {

void SkinButton::Initialize(int skinId, Picture sprite) {
    // The screen is read at the time of the press, so one button can serve Bixels and Santas in
    // turn.
    button->onClick = [this, skinId] { myScreen->ChangeSkin(skinId); };
    image->picture = std::move(sprite);
}

void CharacterSkinIcons::UpdateDisplay(int bixelId, int skinId) {
    LayOut(bixelSkins(bixelId), skinId, GameManager::instance->bixelScreen);
}

void CharacterSkinIcons::UpdateSantaDisplay(int santaId, int skinId) {
    LayOut(santaSkins(santaId), skinId, GameManager::instance->santaScreen);
}

void CharacterSkinIcons::LayOut(const Icons& skins, int worn, Ref<CharacterSelectScreen> screen) {
    constexpr float gap = 10;
    if (!skins.icons.HasIndex(worn)) worn = 0;
    while (skinButtons.Count() < skins.icons.Count())
        skinButtons.Add(skinChangeButton.CreateUnder(content->object).Get<SkinButton>());

    // Relies on the character having at least one skin, since the first button sets the spacing
    // for all.
    const float pitch = skinButtons[0]->myRect->size.x + gap;
    for (int i = 0; i < skinButtons.Count(); ++i) {
        SkinButton& skin = *skinButtons[i];
        skin.object.SetActive(skins.icons.HasIndex(i));
        if (!skins.icons.HasIndex(i)) continue;
        skin.myScreen = screen;
        skin.Initialize(i, skins.icons[i]);
        // Buttons 90 wide give a pitch of 100, so they stand at 10, 110 and 210.
        skin.myRect->position = {pitch * static_cast<float>(i) + gap, 0};
        skin.button->SetInteractable(i != worn);
    }
    skinName->text = skins.skinNames[worn];
    content->size.x = pitch * static_cast<float>(skins.icons.Count());
}

} // namespace tolvenar
