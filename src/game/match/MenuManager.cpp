/*
 * Switches between the menu panels and handles the buttons that move among them. One panel is the
 * exclusive one, remembered in enabledMenu, and overlays such as the pause page are listed in
 * shownMenus; both are turned on and off through SetShown, which ignores an id without a panel.
 * While a match runs, the frame step turns the pause and tab controls into overlays. Leaving for
 * another page goes through LoadMenu, which also gives a gamepad its first control.
 */
#include "game/match/MenuManager.h"

#include "engine/platform/Cursor.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/match/GameManager.h"
#include "game/match/Singleton.h"
#include "game/match/input/Controls.h"
#include "game/match/input/InputManager.h"
#include "game/match/menu/Countdown.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/screens/statistics/StatsMenu.h"
#include "net/client/Network.h"

namespace tolvenar {
namespace {

constexpr const char* tutorialPromptKey = "TutorialPrompt";
constexpr int framesPerSecond = 60;
constexpr float startMenuDelay = 5; // seconds

Controls& PlayerInput() { return *InputManager::instance->myInput; }

} // namespace

void MenuManager::OnCreate() {
    if (ClaimInstance(*this)) Screen::SetTargetFrameRate(framesPerSecond);
}

void MenuManager::OnStart() {
    LoadMenu(TITLE);
    backgroundScreen->SetActive(true);
}

void MenuManager::OnFrame() {
    if (!GameManager::instance->inGame) return;
    const Controls& input = PlayerInput();
    // A pause press counts only while not yet paused, so holding it cannot list the overlay again.
    if (paused)
        Cursor::Unlock();
    else if (input.pause)
        Pause();

    if (input.tabDown)
        DisplayInGameInfo();
    else if (input.tabUp)
        HideInGameInfo();
}

void MenuManager::Pause() {
    paused = true;
    ShowMenu(PAUSE);
    PlayerInput().FreezeInput(true);
    // Time stands still only offline; in an online match it runs on for everybody.
    if (Network::IsOffline()) Time::scale = 0;
}

void MenuManager::SetShown(int id, bool shown) {
    if (const Ref<SceneObject> panel = Panel(id)) panel->SetActive(shown);
}

bool MenuManager::IsShown(int id) const { return Panel(id) && Panel(id)->IsActive(); }

void MenuManager::SwitchTo(int id) {
    DisableMenu();
    // Set before the panel is shown: a page that opens another as it comes up calls back into
    // here, and setting the id afterwards would overwrite that newer choice.
    enabledMenu = id;
    Log::Info("Menu {} is up", id);
    SetShown(id, true);
}

void MenuManager::LoadMenu(int id) {
    SwitchTo(id);
    // The page may have opened another as it came up.
    if (PlayerInput().IsUsingController()) SelectFirstControl(enabledMenu);
}

void MenuManager::DisplayInGameUi() { SwitchTo(INGAME); }

void MenuManager::SelectFirstControl(int id) const {
    // An id past the end of the list clears the selection.
    EventSystem::Select(firstSelected.HasIndex(id) ? firstSelected[id] : nullptr);
}

void MenuManager::ShowMenu(int id) {
    SetShown(id, true);
    shownMenus.Add(id);
}

void MenuManager::DisableMenu() { SetShown(enabledMenu, false); }

void MenuManager::DisableShownMenu(int id) {
    SetShown(id, false);
    shownMenus.Remove(id);
}

void MenuManager::DisableShownMenus() {
    // The list is emptied before the first panel is hidden, so whatever hiding sets off works on a
    // fresh list and not on the one being walked. An id listed twice is merely hidden twice.
    for (const int id : std::exchange(shownMenus, {})) SetShown(id, false);
    paused = false;
}

void MenuManager::DisplayInGameInfo() {
    ShowMenu(INGAMEINFO);
    stats->UpdateMenu();
}

bool MenuManager::InMenus() const {
    return enabledMenu == MAIN || enabledMenu == ACHIEVEMENTS || enabledMenu == STATISTICS; // the main pages
}

void MenuManager::ControlEnable() {
    SelectFirstControl(enabledMenu);
    Cursor::SetVisible(false);
}

void MenuManager::ControlDisable() {
    // The key that ended gamepad mode may be the first letter typed into a field.
    if (!EventSystem::Editing()) EventSystem::Select(nullptr);
    Cursor::SetVisible(true);
}

void MenuManager::ResetMe() { cd->lockCountdown = false; }

void MenuManager::LoadStartMenu() {
    GameManager::instance->ReturnToMenuScene();
    LoadMenu(TITLE);
    DeactivateTutorialPrompts();
}

Routine MenuManager::WaitToLoadStartMenu() {
    co_await Seconds(startMenuDelay);
    LoadStartMenu();
}

// Only the exact text that NoteTutorialOffered stores counts as an offer made.
bool MenuManager::TutorialWasOffered() { return Preferences::GetString(tutorialPromptKey) == "Complete"; }

void MenuManager::NoteTutorialOffered() {
    Preferences::SetString(tutorialPromptKey, "Complete");
    Preferences::Save();
}

void MenuManager::PlayButton() {
    // Going straight to play counts as turning the tutorial down.
    NoteTutorialOffered();
    BixelNetworkManager::instance->Connect(false);
    LoadMenu(CONNECTING);
    Log::Info("Connecting...");
    DeactivateTutorialPrompts();
}

void MenuManager::DeactivateTutorialPrompts() { SetAllActive({tutorialPrompt, santaTutorialPrompt}, false); }

void MenuManager::SettingsBackButton() {
    if (!GameManager::instance->inGame) return LoadMenu(Network::IsOffline() ? SINGLEPLAYER : MAIN);
    LoadMenu(INGAME);
    // Brought back with ShowMenu and not Pause, so the pause flag, the frozen input and the time
    // scale stay as they were.
    ShowMenu(PAUSE);
}

void MenuManager::QuitGame() {
    Network::LeaveRoom();
    cd->StopCountdown();
    LoadMenu(MAIN);
}

void MenuManager::CloseApplication() { Screen::Quit(); }

void MenuManager::ActivateMobile() { SetAllActive(mobileControls, true); }

void MenuManager::DeactivateMobile() { SetAllActive(mobileControls, false); }

} // namespace tolvenar
