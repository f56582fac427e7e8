#include "game/match/sync/StandingsSync.h"

#include "game/characters/Health.h"
#include "game/match/GameManager.h"

#include <algorithm>

namespace tolvenar {
namespace {

/// Long enough that another death is unlikely to be under way. One that is causes another statement.
constexpr float restTime = 1; // seconds
/// A death that reaches a machine after the statement that counted it is counted there twice, and nothing that the
/// master sees changes; so the master states unchanged standings again this often.
constexpr float restateTime = 5; // seconds
/// By this many seconds after its map has loaded, a joiner knows every character.
constexpr float replayTime = 1.5f;

/// What "SyncBotScores" carries for each seat, in this order.
constexpr int GameLobby::Bot::* botNumbers[] = {&GameLobby::Bot::kills, &GameLobby::Bot::deaths,
                                                &GameLobby::Bot::score};

bool KeepsStandingsForOthers() {
    const GameManager& game = *GameManager::instance;
    return !Network::IsOffline() && Network::IsMaster() && game.IsPlaying() && game.GetCurrentMode() && game.curBots;
}

List<int> BotScores() {
    List<int> scores;
    for (const GameLobby::Bot& bot : *GameManager::instance->curBots)
        for (const auto number : botNumbers) scores.Add(bot.*number);
    return scores;
}

List<int> AllNumbers() {
    const GameMode& mode = *GameManager::instance->GetCurrentMode();
    List<int> numbers;
    for (const List<int>& part : {mode.GetCurrentGameInfo(), mode.GetTeams(), BotScores()})
        numbers.insert(numbers.end(), part.begin(), part.end());
    return numbers;
}

} // namespace

void StandingsSync::DeclareCalls(Calls<StandingsSync>& calls) {
    calls.Add("SyncBotScores", &StandingsSync::SyncBotScores, From::Master);
    calls.Add("SyncClock", &StandingsSync::SyncClock, From::Master);
}

void StandingsSync::OnPlayerJoinedRoom(Player joiner) {
    GameManager::instance->WaitForPlayerToLoad(joiner, this, replayTime, [this, joiner] {
        if (!KeepsStandingsForOthers()) return;
        State();
        // The joiner's clock began when it heard of the match, not when the match began.
        GameManager& game = *GameManager::instance;
        game.netView->Call("SyncClock", joiner, game.inGameTimer);
    });
}

Routine StandingsSync::Watch() {
    List<int> seen;
    float sinceStated = 0;
    while (true) {
        co_await Seconds(restTime);
        sinceStated += restTime;
        if (!KeepsStandingsForOthers()) continue;
        const List<int> now = AllNumbers();
        if (std::exchange(seen, now) == now && (now != stated || sinceStated >= restateTime)) {
            State();
            sinceStated = 0;
        }
    }
}

void StandingsSync::State() {
    const GameManager& game = *GameManager::instance;
    stated = AllNumbers();
    game.netView->Call("SyncGameMode", To::Others, game.GetCurrentMode()->GetCurrentGameInfo());
    game.netView->Call("SyncTeams", To::Others, game.GetCurrentMode()->GetTeams());
    game.netView->Call("SyncBotScores", To::Others, BotScores());
}

void StandingsSync::SyncClock(float seconds) {
    constexpr float longestMatch = 24 * 60 * 60; // seconds; no honest master's clock reads more
    if (!GameManager::instance->inGame) return;
    if (seconds < 0 || seconds > longestMatch) return Network::RefuseCall();
    GameManager::instance->inGameTimer = seconds;
}

void StandingsSync::SyncBotScores(List<int> scores) {
    if (!GameManager::instance->inGame) return; // a joiner that the master has not heard of yet
    List<GameLobby::Bot>* const bots = GameManager::instance->curBots;
    const bool fits = bots && scores.size() == bots->size() * std::size(botNumbers);
    if (!fits || !std::ranges::all_of(scores, Health::IsSane)) return Network::RefuseCall();
    int next = 0;
    for (GameLobby::Bot& bot : *bots)
        for (const auto number : botNumbers) bot.*number = scores[next++];
}

} // namespace tolvenar
