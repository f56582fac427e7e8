// The win check, the end screen, and every way back to the menus.
#include "engine/platform/Cursor.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/input/Controls.h"
#include "game/match/input/InputManager.h"
#include "game/match/modes/Map.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/screens/services/AchievementManager.h"
#include "game/world/sound/MusicManager.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

using PlayerProperties = BixelNetworkManager::PlayerProperties;

constexpr float endScreenTime = 5;       // seconds
constexpr float cameraFlightTime = 0.5f; // seconds

// The start pose is read once, before the first wait, so each step blends between two fixed poses.
Routine Fly(Ref<SceneObject> camera, Pose to) {
    const Pose from = camera->WorldPose();
    co_await Over(cameraFlightTime, [=](float t) {
        // The camera may be destroyed during the flight, so it is checked on every step.
        if (camera) camera->MoveTo(Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t));
    });
}

} // namespace

void GameManager::LoseTeamLife(int team) {
    if (currentMode) currentMode->LoseTeamLife(team);
}

// Only the master judges the result and then tells everyone, so machines with slightly different
// states cannot announce different winners. Solo play has no mode and never ends here;
// CompleteChallenge calls GameOver directly.
void GameManager::CheckGameOver() {
    if (!Network::IsMaster() || !IsPlaying() || !currentMode) return;
    if (const std::optional<int> winner = currentMode->FindWinner()) netView->Call("GameOver", To::All, *winner);
}

// Ignored unless a match is being played, so a repeated message cannot count the result twice.
// With a mode set, a winner that is not one of its teams is refused; without one, as in
// challenges, any number is accepted.
void GameManager::GameOver(int winner) {
    if (!IsPlaying()) return;
    if (currentMode && !currentMode->FindTeam(winner)) return Network::RefuseCall();

    MenuManager& menu = *MenuManager::instance;
    PlayerProperties::ResetSpecific(PlayerProperties::LOADED);
    menu.ResetUltimateBar();
    FreezeCharacters();
    Cursor::Unlock();
    PositionWinners(winner);
    FlyCameraToWinners();
    EndGameCountdown(endScreenTime);
    menu.DisplayWinner(winner);
    UpdateWinStats(winner);
    gameEnded.Emit(winner);
}

void GameManager::FlyCameraToWinners() {
    const Ref<Camera> camera = Camera::Main();
    // A joiner who has no character yet still looks through the menu camera, which must stay where it is.
    if (!camera || !_currentMap || camera->object.IsKeptAcrossScenes()) return;
    // Detached first, so that a parent's movement cannot carry the camera off its path.
    camera->object.SetParent(nullptr);
    Start(Fly(camera->object, _currentMap->endGameCamPos));
}

// GamesPlayed counts every finished game. Wins, losses and the achievement need an online match
// and a team in the mode. A winning Santa raises the key made of statsPrefix, "Santa" and "Wins";
// a losing one the same with "Losses".
void GameManager::UpdateWinStats(int winner) {
    Preferences::AddInt("GamesPlayed");
    const int team = BixelNetworkManager::GetNetworkTeam();
    if (const GameMode::Team* own = currentMode ? currentMode->FindTeam(team) : nullptr; own && !Network::IsOffline()) {
        const std::string side = own->IsSanta() ? "Santa" : "Bixel";
        Preferences::AddInt(currentMode->statsPrefix + side + (team == winner ? "Wins" : "Losses"));
        if (team == winner) AchievementManager::instance->UnlockAchievement(side + "Win");
    }
    Preferences::Save();
}

void GameManager::EndGameCountdown(float seconds) {
    inEndGameScreen = true;
    BeginTransition(LeaveEndScreen(seconds));
}

// Runs on every machine, but only the master clears the network objects and marks the room as no
// longer running. The menu opened is the one kept in lobbyId. Solo play has no lobby and stops
// there; otherwise the lobby is reset before it is shown.
Routine GameManager::LeaveEndScreen(float seconds) {
    co_await Seconds(seconds);
    if (Network::IsMaster()) {
        Network::DestroyAll();
        Network::SetRoomProperties({{BixelNetworkManager::RoomProperties::matchRunning, 0}});
    }
    LeavePlay();
    co_await LoadSceneWithScreen(MENU_SCENE);
    MusicManager::instance->PlayMenuClip();
    MenuManager::instance->LoadMenu(lobbyId);
    if (!curLobby) co_return;
    curLobby->ResetAfterMatch();
    curLobby->DisplayLobby();
}

// Shared by the end screen and by ReturnToMenuScene. It leaves curLobby alone, because
// LeaveEndScreen still needs it afterwards.
void GameManager::LeavePlay() {
    inGame = inEndGameScreen = false;
    StopChallengeTimer();
    ResumeGame();
    MenuManager& menu = *MenuManager::instance;
    menu.DisableShownMenus();
    menu.backgroundScreen->SetActive(true);
    uiCam->SetActive(true);
}

void GameManager::ResumeGame() {
    MenuManager::instance->DisableMenu(MenuManager::PAUSE);
    MenuManager::instance->paused = false;
    InputManager::instance->myInput->FreezeInput(false);
}

void GameManager::ReturnToMenuScene() {
    // Cancelled first, so that a pending end screen or scene load cannot carry on after the player
    // has left.
    CancelTransition();
    MenuManager::instance->ResetUltimateBar();
    LeavePlay();
    Cursor::Unlock();
    // In the menu scene already, so there is nothing to load and the music is not started again.
    if (Scenes::Current() == MENU_SCENE) return;
    MusicManager::instance->PlayMenuClip();
    BeginTransition(LoadSceneWithScreen(MENU_SCENE));
}

void GameManager::QuitGame() {
    Network::LeaveRoom();
    if (!Network::IsOffline()) Network::LeaveLobby();
    BixelNetworkManager::instance->ResetMe();
    ReturnToMenuScene();
    // Has to follow ReturnToMenuScene, whose LeavePlay closes the menus that are showing and would
    // close this one too.
    MenuManager::instance->LoadMenu(Network::IsOffline() ? MenuManager::TITLE : MenuManager::MAIN);
}

// The player's properties are reset in any case; the lobby only if there is one, since StartAlone
// clears curLobby for solo play.
void GameManager::OnLeftRoom() {
    Log::Info("LEAVING A ROOOM SIR");
    PlayerProperties::ResetPlayerProperties();
    if (!curLobby) return;
    curLobby->HardResetLobby();
    Log::Info("REST THE LOBBY HARD");
}

} // namespace tolvenar
