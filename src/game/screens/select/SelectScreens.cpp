/*
 * Runs the two overlays in which a player picks a Bixel or a Santa. The base class fills in the
 * buttons and texts for the variant that Picked reports, while the derived screens supply that
 * variant and pass a new pick to the game manager. The pick has to be made first, because the
 * refreshes after it read it back from there. Skins go to the preferences instead.
 */
#include "game/screens/select/SelectScreens.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/input/InputManager.h"
#include "game/match/menu/BixelRespawnTimer.h"
#include "game/screens/select/CharacterDisplay.h"

namespace tolvenar {
namespace {

GameManager& Game() { return *GameManager::instance; }

void StoreSkin(const std::string& key, int skin) {
    Preferences::SetInt(key, skin);
    Preferences::Save();
}

} // namespace

void CharacterSelectScreen::OnEnable() {
    EnableButtons();
    // The picked button cannot be pressed, so a controller starts on another: button 0, or button
    // 1 when 0 is the pick.
    const int other = Picked() == 0 ? 1 : 0;
    if (InputManager::instance->myInput->IsUsingController() && buttons.HasIndex(other))
        EventSystem::Select(buttons[other]->object);
}

void CharacterSelectScreen::EnableButtons() {
    for (int i = 0; i < buttons.Count(); ++i) buttons[i]->SetInteractable(i != Picked());
    EnableBixelInfo(Picked());
}

void CharacterSelectScreen::EnableBixelInfo(int variant) {
    // The variant is not checked here, so each button needs an entry at the same position in
    // infos.
    const BixelInfo& shown = infos[variant];
    name->text = shown.name;
    name->color = shown.myColor;
    if (quote) quote->text = fmt::format("\"{}\"\n - {}", shown.quote, shown.name);
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        const std::string& text = shown.myInfo[i];
        // "Dash\nRuns fast" gives the title "Dash" and the info "Runs fast". Text without a line
        // break becomes the title whole, since substr takes npos to mean the rest of the string.
        const auto lineEnd = text.find('\n');
        abilities[i].image->picture = shown.myImages[i];
        abilities[i].title->text = text.substr(0, lineEnd);
        abilities[i].info->text = lineEnd == text.npos ? "" : text.substr(lineEnd + 1);
    }
}

void CharacterSelectScreen::Mirror(const Picture& icon, const std::string& pickedName) const {
    for (const auto& image : selectedPics) image->picture = icon;
    for (const auto& text : selectedTexts) text->text = pickedName;
}

int BixelSelectScreen::Picked() const { return Game().GetSelectedBixel(); }

void BixelSelectScreen::SetPics() { Mirror(Game().GetSelectedBixelImg(), Game().GetSelectedBixelName()); }

void BixelSelectScreen::ChangeBixel(int id) {
    Game().ChangeSelectedBixel(id);
    EnableButtons();
    MenuManager::instance->DisableShownMenu(MenuManager::BIXELSELECT);
    // A living player would get a second body.
    if (Game().inGame && BixelRespawnTimer::instance->go) Game().RespawnCharacter();
    SetPics();
}

void BixelSelectScreen::ChangeSkin(int id) {
    // Stored before the redraw, which looks the number up under the same key. The key contains the
    // variant, so each Bixel keeps a skin of its own.
    StoreSkin(CharacterDisplay::BixelSkinKey(Picked()), id);
    Game().charDisplay->UpdateDisplay();
}

int SantaSelectScreen::Picked() const { return Game().GetSelectedSanta(); }

void SantaSelectScreen::SetPics() { Mirror(Game().GetSelectedSantaImg(), Game().GetSelectedSantaName()); }

void SantaSelectScreen::ChangeBixel(int id) {
    Game().ChangeSelectedSanta(id);
    EnableButtons();
    MenuManager::instance->DisableShownMenu(MenuManager::SANTASELECT);
    SetPics();
    // Switches the strip to the new Santa's skins as well as refreshing the models and headings.
    Game().charDisplay->UpdateSantaDisplay();
}

void SantaSelectScreen::ChangeSkin(int id) {
    StoreSkin(CharacterDisplay::SantaSkinKey(Picked()), id);
    Game().charDisplay->UpdateSantaDisplay();
}

void OnDisableBixelSelector::OnDisable() {
    // The menu manager may not exist when this object is disabled, for instance while a scene is
    // being torn down.
    if (MenuManager::instance) MenuManager::instance->DisableShownMenu(MenuManager::BIXELSELECT);
}

} // namespace tolvenar
