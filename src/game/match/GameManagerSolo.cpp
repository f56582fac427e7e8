// Challenges and tutorials: play without a lobby, a mode or anybody else.
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/modes/Map.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/match/network/NetworkSpawner.h"
#include "game/match/solo/Challenge.h"
#include "game/santa/Santa.h"

namespace tolvenar {
namespace {

constexpr int playerTeam = 0, enemyTeam = 1;
constexpr int tutorialGameMode = -10;
constexpr int learnerHealth = 100'000'000;

void JoinPlayerTeam() {
    BixelNetworkManager::SetPlayerProperty(BixelNetworkManager::PlayerProperties::TEAM, playerTeam);
}

// Only an improvement is stored, and the total grows by the difference. With a best of 1 and a
// total of 10, earning 3 stars makes the total 12. The old best must be read before it is
// overwritten.
void StoreStars(const Challenge& challenge, int stars) {
    const int best = challenge.StoredStars();
    if (stars <= best) return;
    Preferences::SetInt(challenge.StarKey(), stars);
    Preferences::SetInt("Stars", Preferences::GetInt("Stars") + stars - best);
    Preferences::Save();
    Log::Info("Completed{} for {} stars.", challenge.id, stars);
}

/// As exact as the clock: a time just over a star's limit must not read as the limit itself.
std::string SecondsText(float seconds) { return fmt::format("{}s", seconds); }

} // namespace

// Clears what an earlier match left behind. Without a mode, LoseTeamLife and CheckGameOver do
// nothing; without a lobby, LeaveEndScreen stops at the menu. The timer is stopped first, so the
// old challenge cannot be completed while the new scene loads. Tutorials pass null for both map
// and challenge.
void GameManager::StartAlone(Ref<Map> map, Ref<Challenge> challenge) {
    StopChallengeTimer();
    curCharacters.clear();
    currentMode = nullptr;
    modeWatch.reset();
    curLobby = nullptr;
    curBots = nullptr;
    _currentMap = map;
    curChall = challenge;
    StartOfGame();
}

void GameManager::NewStartChallenge(Challenge& challenge) {
    // A restart in mid-game keeps the earlier lobbyId, so LeaveEndScreen still returns to the menu
    // the challenge was started from.
    if (!inGame) lobbyId = MenuManager::instance->GetActiveMenuID();
    Network::CreateRoom("SinglePlayer");
    JoinPlayerTeam();
    challenge.map->SetMode(0);
    StartAlone(challenge.map, challenge);
    BeginTransition(EnterChallenge());
}

void GameManager::RestartChallenge() {
    if (curChall) NewStartChallenge(*curChall);
}

// The scene has to be there before the challenge begins. The clock is started before the reveal is
// awaited, so objectives completed during the reveal already count.
Routine GameManager::EnterChallenge() {
    co_await LoadSceneWithScreen(_currentMap->name);
    ResetOnGameStart();
    curChall->Begin();
    StartChallengeTimer();
    co_await RevealMap();
}

void GameManager::StartChallengeTimer() {
    challengeTimer = 0;
    timingChallenge = true;
}

// Leaves challengeTimer untouched, because CompleteChallenge reads the final time after stopping
// the clock.
void GameManager::StopChallengeTimer() {
    timingChallenge = false;
    challengeText->text.clear();
}

void GameManager::RunChallengeClock() {
    if (!timingChallenge) return;
    challengeTimer += Time::Delta();
    challengeText->text = fmt::format("{:.2f}", challengeTimer);
}

// The clock is started only by EnterChallenge, so while it runs curChall is set.
void GameManager::CompleteChallengeObjective() {
    if (timingChallenge) curChall->CompleteObjective();
}

void GameManager::ShowChallengeResult(const Challenge& challenge, int stars, float seconds) {
    MenuManager& menu = *MenuManager::instance;
    menu.myChallengeEndStatus->text = stars > 0 ? "Success!" : "Failure.";
    menu.myChallengeEndStatus->color = stars > 0 ? Color::green : Color::red;
    const int left = challenge.ObjectivesLeft();
    menu.myChallengeMissed->text =
        stars > 0 ? "" : fmt::format("You were knocked out. {}: {} still to go.", challenge.goal, left);
    // With 2 stars, places 0 and 1 get the full star and place 2 the empty one.
    for (int place = 0; const Ref<Image>& image : {menu.firstStar, menu.secondStar, menu.thirdStar})
        image->picture = place++ < stars ? menu.star : menu.noStar;
    // The first star has no time limit to show, so its text stays blank.
    menu.challengeTimeTexts[0]->text.clear();
    menu.challengeTimeTexts[1]->text = SecondsText(challenge.TwoStarTime());
    menu.challengeTimeTexts[2]->text = SecondsText(challenge.ThreeStarTime());
    menu.myChallengeTime->text = SecondsText(seconds);
    menu.LoadMenu(MenuManager::CHALLENGECOMPLETE);
}

// Only the first call counts: it stops the clock, and later ones return at once. A loss names the
// enemy team as winner and earns 0 stars, which leaves a stored best as it is.
void GameManager::CompleteChallenge(bool won) {
    if (!timingChallenge) return;
    StopChallengeTimer();
    GameOver(won ? playerTeam : enemyTeam);
    const int stars = won ? curChall->StarsFor(challengeTimer) : 0;
    StoreStars(*curChall, stars);
    ShowChallengeResult(*curChall, stars, challengeTimer);
}

void GameManager::PlayBixelTutorial() {
    MenuManager::NoteTutorialOffered();
    PlayTutorial("Bixel");
}

void GameManager::PlaySantaTutorial() { PlayTutorial("Santa"); }

void GameManager::PlayTutorial(std::string side) {
    // Stored before the routine starts, because EnterTutorial reads it only after its waits to
    // choose the character.
    tutorialType = std::move(side);
    gameMode = tutorialGameMode;
    BixelNetworkManager::instance->StartSinglePlayer();
    MenuManager::instance->DeactivateTutorialPrompts();
    StartAlone(nullptr, nullptr);
    BeginTransition(EnterTutorial());
}

Routine GameManager::EnterTutorial() {
    co_await Until(Network::IsOffline); // a live connection takes a moment to close
    // Set after the wait, because OnLeftRoom resets the player properties and a team set earlier
    // could be lost with them.
    JoinPlayerTeam();
    co_await LoadSceneWithScreen(TUTORIAL_SCENE);
    ResetOnGameStart();
    NetworkSpawner& spawner = *NetworkSpawner::instance;
    Ref<Character> learner;
    if (tutorialType == "Santa")
        learner = spawner.NetworkSpawnSanta(0, santaTutorialSpawn);
    else
        learner = spawner.NetworkSpawnBixel(0, bixelTutorialSpawn);
    // Health is set only once the character has finished initializing, so that its own setup
    // cannot overwrite the value. The maximum is raised before the current health is sent.
    co_await Until([learner] { return learner->initialized; });
    learner->maxHealth = learnerHealth;
    learner->SyncMe(learnerHealth);
    co_await RevealMap();
}

// Only offers the next tutorial; play goes on until the player chooses.
void GameManager::CompleteBixelTutorial() { MenuManager::instance->santaTutorialPrompt->SetActive(true); }

void GameManager::CompleteSantaTutorial() {
    inGame = false;
    MenuManager& menu = *MenuManager::instance;
    // Started on the menu rather than on this manager, so the menu hosts the wait.
    menu.Start(menu.WaitToLoadStartMenu());
}

} // namespace tolvenar
