// Loading a scene, entering a match, and filling its seats.
#include "engine/platform/Cursor.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/Character.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/modes/Map.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/screens/hud/BuffIcons.h"
#include "game/world/sound/MusicManager.h"
#include "net/client/Network.h"

namespace tolvenar {
namespace {

constexpr float spawnSpread = 0.5f;      // units from the spawn point
constexpr float goldenAngle = 137.5f;    // degrees; the sides of any two players lie apart
constexpr float longestWaitForTeam = 30; // seconds

} // namespace

void GameManager::StartGameMode(GameMode& mode, Map& map, GameLobby& lobby) {
    MenuManager& menu = *MenuManager::instance;
    NetworkSpawner::instance->ClearPools();
    mode.InitializeGameMode();
    map.SetMode(mode.MODE_ID);
    currentMode = mode;
    modeWatch = mode.numbersChanged.Connect([this] { CheckGameOver(); });
    _currentMap = map;
    curLobby = lobby;
    curChall = nullptr;
    curBots = &lobby.bots;
    lobbyId = menu.menus.IndexOf(lobby.object);
    curCharacters.clear();
    if (Network::IsMaster()) Network::SetRoomProperties({{BixelNetworkManager::RoomProperties::matchRunning, 1}});
    StartOfGame();
    BeginTransition(EnterMatch());
}

void GameManager::StartOfGame() {
    MenuManager& menu = *MenuManager::instance;
    menu.backgroundScreen->SetActive(false);
    menu.buffIcons->Clear();
    SetAllActive(menu.matchOnlyUi, static_cast<bool>(currentMode));
    inGame = true;
    inEndGameScreen = false;
    inGameTimer = 0;
    botRespawns.clear();
}

Routine GameManager::EnterMatch() {
    co_await LoadSceneWithScreen(_currentMap->name);
    ResetOnGameStart();
    currentMode->UpdateScoreDisplay(); // a late joiner has only now learnt its team
    currentMode->ShowObjective();
    if (!watching) currentMode->SpawnCharacter(BixelNetworkManager::GetNetworkTeam());
    if (Network::IsMaster()) SpawnBots();
    co_await RevealMap();
}

Routine GameManager::RevealMap() {
    // Until the player's own character is there, the map would show the sky behind a HUD of nobody.
    constexpr float longestWait = 5; // seconds, in case no body ever comes
    const float since = Time::UnscaledNow();
    co_await Until([this, since] {
        if (watching || Time::UnscaledNow() - since > longestWait) return true;
        for (const Ref<Character>& character : LivingCharacters())
            if (character->IsLocalHuman() && character->initialized) return true;
        return false;
    });
    // The HUD fills itself in over a frame or two once its character is known.
    for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();
    MenuManager::instance->DisplayLoadScreen(false);
}

void GameManager::ResetOnGameStart() {
    MusicManager::instance->PlayInGameClip(_currentMap ? _currentMap->mapSoundId : 0);
    BixelNetworkManager::ResetScore();
    uiCam->SetActive(false);
    MenuManager::instance->DisableShownMenus();
    MenuManager::instance->DisplayInGameUi();
}

void GameManager::BeginTransition(Routine routine) {
    CancelTransition();
    transition = Start(std::move(routine));
}

void GameManager::CancelTransition() {
    if (!transition) return;
    transition.Stop();
    Scenes::CancelLoad();
    Network::PauseDispatch(false);
    MenuManager::instance->DisplayLoadScreen(false);
}

Routine GameManager::LoadSceneWithScreen(std::string sceneName) {
    MenuManager& menu = *MenuManager::instance;
    // What arrives meanwhile is meant for the new scene.
    Network::PauseDispatch(true);
    DressLoadingScreen(sceneName);
    Scenes::Load(sceneName);
    menu.DisplayLoadScreen(true);
    while (Scenes::IsLoading()) {
        menu.loadAmountPic->SetFill(Scenes::Progress());
        co_await NextFrame();
    }
    menu.loadAmountPic->SetFill(1);
    Network::PauseDispatch(false);

    if (sceneName == MENU_SCENE) {
        Cursor::Unlock();
    } else if (sceneName != TUTORIAL_SCENE) {
        BixelNetworkManager::SetPlayerProperty(BixelNetworkManager::PlayerProperties::LOADED, 1);
        // The master deals the team at once, or its heir once the service has given up on it. One that never did would
        // leave the player on this screen for good, and one that dealt a team that the match does not have would leave
        // him on the map with no one to play.
        const float since = Time::UnscaledNow();
        const auto dealt = [this] {
            const int team = BixelNetworkManager::GetNetworkTeam();
            return currentMode ? currentMode->FindTeam(team) != nullptr : team != -1;
        };
        co_await Until([&] { return dealt() || Time::UnscaledNow() - since > longestWaitForTeam; });
        if (!dealt()) {
            QuitGame();
            DebugText("The match had no place for you.");
            co_return;
        }
    }
    // A map keeps the screen up until its first picture is worth seeing (`RevealMap`).
    if (sceneName == MENU_SCENE) menu.DisplayLoadScreen(false);
}

void GameManager::DressLoadingScreen(const std::string& sceneName) {
    const bool isMap = _currentMap && _currentMap->name == sceneName;
    const int background = isMap ? _currentMap->id : 0;
    loadingBg->picture = loadingBackgrounds.HasIndex(background) ? loadingBackgrounds[background] : Picture();
    loadMap->text = isMap ? _currentMap->displayName : "Menu";
    loadMode->text = Network::RoomProperties().GetText(BixelNetworkManager::RoomProperties::mode);
    if (loadMode->text.empty() && isMap && currentMode) loadMode->text = currentMode->name;
}

Vec3 GameManager::GetSpawnPos(int team) const {
    const Vec3 point = team == 0   ? _currentMap->GetRandomBlueSpawn()
                       : team == 1 ? _currentMap->GetRandomRedSpawn()
                                   : _currentMap->GetRandomSpawn();
    // Two who come back at one point at once would stand exactly in each other, and each machine would shove its own
    // body the same way out of the other's copy, and again, and again, for as long as both stand. A little apart,
    // each is shoved away from the other, and that is the end of it; each machine keeps to a side of its own.
    return point +
           Quat::Yaw(goldenAngle * static_cast<float>(Network::LocalPlayer().Id())) * Vec3::forward * spawnSpread;
}

void GameManager::SpawnBots() {
    for (int botId = 0; botId < curBots->Count(); ++botId) SpawnMissingBot((*curBots)[botId].team, botId);
}

} // namespace tolvenar
