/*
 * Sets up the one match manager, keeps the player's chosen variants across sessions, and moves the
 * match on each frame. OnCreate claims the shared instance, checks the rosters and then loads the
 * stored choices, which the select screens and the character display show. OnFrame moves the
 * clocks and brings back bots during a match.
 */
#include "game/match/GameManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/match/MenuManager.h"
#include "game/match/Singleton.h"
#include "game/match/modes/Map.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/screens/select/CharacterDisplay.h"
#include "game/screens/select/SelectScreens.h"

namespace tolvenar {
namespace {

constexpr const char* selectedBixelKey = "SelectedBixel";
constexpr const char* selectedSantaKey = "SelectedSanta";
constexpr int secondsPerMinute = 60;

int StoredSelection(const char* key, const List<Template>& variants) {
    const int stored = Preferences::GetInt(key);
    // A stored number may no longer fit the roster, so it falls back to 0; the roster needs at
    // least one variant for that to hold.
    return variants.HasIndex(stored) ? stored : 0;
}

void Select(int& selected, int variant, const char* key, const List<Template>& variants) {
    // A number outside the roster leaves both the choice and the stored value as they were.
    if (!variants.HasIndex(variant)) return;
    selected = variant;
    Preferences::SetInt(key, variant);
    Preferences::Save();
}

/// A side's four lists are filled from one roster and read by the same variant number.
void CheckRoster(const char* side, const List<Template>& chars, const List<Picture>& icons,
                 const List<Color>& backgrounds, const List<std::string>& names) {
    if (icons.Count() != chars.Count() || backgrounds.Count() != chars.Count() || names.Count() != chars.Count())
        Log::Error("the {} lists disagree: {} characters, {} icons, {} backgrounds, {} names", side, chars.Count(),
                   icons.Count(), backgrounds.Count(), names.Count());
}

} // namespace

// Needs a manager in place, as it dereferences the instance; Find is for callers that cannot count
// on one.
Match& Match::Get() { return *GameManager::instance; }

Match* Match::Find() { return GameManager::instance.Get(); }

bool GameManager::IsJoining(Player player) const { return BixelNetworkManager::GetOthersNetworkTeam(player) == -1; }

void GameManager::DeclareCalls(Calls<GameManager>& calls) {
    calls.Add("GameOver", &GameManager::GameOver, From::Master);
    calls.Add("SyncGameMode", &GameManager::SyncGameMode, From::Master);
    calls.Add("SyncTeams", &GameManager::SyncTeams, From::Master);
}

void GameManager::OnCreate() {
    // An object that fails to claim the place leaves the rosters and the stored choices alone.
    if (!ClaimInstance(*this)) return;
    CheckRoster("Bixel", bixelChars, bixelIcons, bixelIconBGs, bixelNames);
    CheckRoster("Santa", santaChars, santaIcons, santaIconBGs, santaNames);
    onScreenNotifications.toSpawn = notifiction;
    UpdatePreferredCharacters();
}

void GameManager::OnFrame() {
    // Runs outside a match too, so that a line still showing at the end can time out.
    RunKillFeed();
    if (!inGame) return;
    // The clock moves first, as the bots' return times are measured on it.
    RunClock();
    RunChallengeClock();
    RespawnDueBots();
}

void GameManager::UpdatePreferredCharacters() {
    selectedBixel = StoredSelection(selectedBixelKey, bixelChars);
    selectedSanta = StoredSelection(selectedSantaKey, santaChars);
    charDisplay->UpdateDisplay();
    bixelScreen->SetPics();
    santaScreen->SetPics();
}

void GameManager::ChangeSelectedBixel(int variant) {
    Select(selectedBixel, variant, selectedBixelKey, bixelChars);
    charDisplay->UpdateDisplay();
}

void GameManager::ChangeSelectedSanta(int variant) {
    Select(selectedSanta, variant, selectedSantaKey, santaChars);
    charDisplay->UpdateDisplay();
}

void GameManager::SetPreviousPlayedBixel() {
    // The exchange stores the new variant and compares the old one: going from 2 to 4 empties the
    // bar, and a further call with 4 does not. The first call empties it too, since `prevBixel`
    // starts at -1.
    if (std::exchange(prevBixel, selectedBixel) != selectedBixel) MenuManager::instance->ResetUltimateBar();
}

GameLobby::Bot* GameManager::FindBot(int botId) const {
    // Points into the lobby's own list, where ids move down when a seat is removed, so look the
    // bot up again rather than keep the pointer.
    return curBots && curBots->HasIndex(botId) ? &(*curBots)[botId] : nullptr;
}

SharedEffectsProfile GameManager::GetMapEffectsProfile() const {
    return _currentMap ? _currentMap->effects : mainMapEffects;
}

void GameManager::RunClock() {
    inGameTimer += Time::Delta();
    const int seconds = static_cast<int>(inGameTimer);
    // The text is rebuilt just when the whole second changes: 125.7 is cut to 125 and shows as
    // 02:05. Minutes run on past 59, so an hour shows as 60:00.
    if (std::exchange(shownSeconds, seconds) != seconds)
        inGameTimeText->text = fmt::format("{:02}:{:02}", seconds / secondsPerMinute, seconds % secondsPerMinute);
}

} // namespace tolvenar
