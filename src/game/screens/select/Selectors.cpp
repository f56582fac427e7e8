/*
 * Shows the current pick in the menus and turns a preview model. Both selectors read the pick from
 * the game manager, hide all their models and show the one at its index, so the model lists must
 * be in variant order.
 */
#include "game/screens/select/Selectors.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/match/input/InputManager.h"

namespace tolvenar {

void BixelSelector::UpdateDisplay() {
    const GameManager& game = *GameManager::instance;
    bixelName->text = game.GetSelectedBixelName();
    img->picture = game.GetSelectedBixelImg();
    DeactivateAllBixels();
    bixelModels[game.GetSelectedBixel()]->SetActive(true);
}

void SantaSelector::ChangeSanta(int variant) {
    // Must precede the refresh, which would otherwise show the old Santa.
    GameManager::instance->ChangeSelectedSanta(variant);
    UpdateDisplay();
}

void SantaSelector::UpdateDisplay() {
    const GameManager& game = *GameManager::instance;
    santaName->text = game.GetSelectedSantaName();
    img->picture = game.GetSelectedSantaImg();
    DeactivateAllBixels();
    santaModels[game.GetSelectedSanta()]->SetActive(true);
}

void RotateBixelDisplay::OnFrame() {
    const float right = InputManager::instance->myInput->right, turn = Time::Delta() * rotateSpeed;
    // Right wins when both directions are asked for. At 6 degrees a second, a frame of 0.02
    // seconds turns the model by 0.12 degrees.
    if (Input::Held(Key::Right) || right > 0 || type == RotateType::Right)
        display->Rotate({0, -turn, 0});
    else if (Input::Held(Key::Left) || right < 0 || type == RotateType::Left)
        display->Rotate({0, turn, 0});
}

} // namespace tolvenar
