// The vote, the countdown, the lock and the start.
#include "game/match/GameManager.h"
#include "game/match/lobby/GameLobby.h"
#include "game/match/modes/Map.h"
#include "game/match/network/BixelNetworkManager.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"

#include <algorithm>

namespace tolvenar {
namespace {

constexpr const char* voteKey = BixelNetworkManager::PlayerProperties::VOTE;
/// From the end of the lock to the start, which the master sends as the lock runs out: a moment even on a bad line.
constexpr float longestWaitForStart = 30; // seconds

} // namespace

void GameLobby::RandomizeVoteOptions() {
    const int first = Random::Range(0, gameMode.Count());
    const int second = (first + Random::Range(1, gameMode.Count())) % gameMode.Count();
    const auto withMap = [&](int mode) { return List<int>{mode, Random::Range(0, gameMode[mode]->map.Count())}; };
    const List<int> firstOption = withMap(first), secondOption = withMap(second);
    netView->Call("RandomizeVoteOptions", To::All, firstOption, secondOption);
}

bool GameLobby::IsDraw(const List<int>& pair) const {
    return pair.Count() == 2 && gameMode.HasIndex(pair[0]) && gameMode[pair[0]]->map.HasIndex(pair[1]);
}

void GameLobby::ShowVoteOptions(List<int> first, List<int> second) {
    // A late joiner's start names the option that won, and the master's heir tells him what it stands for: drawn again
    // during the match, they would send him into another.
    if (GameManager::instance->IsPlaying()) return;
    if (!IsDraw(first) || !IsDraw(second)) return Network::RefuseCall();
    recentFirstOptions = first;
    recentSecondOptions = second;
    for (int option = 0; const List<int>& pair : {first, second})
        voteOptions[option++].Initialize(gameMode[pair[0]], gameMode[pair[0]]->map[pair[1]]);
    if (std::exchange(startPending, false)) StartGame(lastOptions);
}

void GameLobby::SyncLobby(Player player) {
    if (recentFirstOptions.empty()) return;
    List<int> counts;
    for (const VoteOption& option : voteOptions) counts.Add(option.voteCount);
    netView->Call("RandomizeVoteOptions", player, recentFirstOptions, recentSecondOptions);
    netView->Call("SyncVoteOptions", player, counts);
}

void GameLobby::SyncVoteOptions(List<int> counts) {
    if (counts.Count() != voteOptions.Count()) return Network::RefuseCall();
    for (int option = 0; option < counts.Count(); ++option) voteOptions[option].SetVotes(counts[option]);
}

void GameLobby::SendVote(int option) {
    for (int i = 0; i < voteOptions.Count(); ++i) voteOptions[i].SetVoted(i == option);
    BixelNetworkManager::SetPlayerProperty(voteKey, option);
    netView->Call("UpdateVotes", To::All);
}

void GameLobby::UpdateVotes() {
    const auto voteOf = [](const Player& player) { return player.GetInt(voteKey); };
    for (int option = 0; option < voteOptions.Count(); ++option)
        voteOptions[option].SetVotes(static_cast<int>(std::ranges::count(Network::Players(), option, voteOf)));
}

void GameLobby::CheckStartCountdown() {
    if (Network::Players().Count() < playersNeeded)
        netView->Call("StopCountdown", To::All);
    else if (!countdown.countdown && !lockedMode)
        netView->Call("StartCountdown", To::All, countdown.regularTime);
}

void GameLobby::StartCountdown(float seconds) {
    countdown.countdown = true;
    countdown.Show(Clamp(seconds, 0, countdown.regularTime));
}

void GameLobby::CallOffCountdown() {
    countdown.Reset();
    EnableOnReset();
}

void GameLobby::OnFrame() {
    if (!countdown.countdown) return;
    countdown.Show(countdown.timer - Time::Delta());
    if (countdown.timer <= 0 && Network::IsMaster()) LockGame();
}

void GameLobby::LockGame() {
    int winner = 0;
    for (int option = 1; option < voteOptions.Count(); ++option) {
        const int lead = voteOptions[option].voteCount - voteOptions[winner].voteCount;
        if (lead > 0 || (lead == 0 && Random::Chance(0.5f))) winner = option;
    }
    netView->Call("LockGame", To::All, winner, LOCK_TIME);
    AssignAllTeams(*lockedMode);
}

void GameLobby::LockOption(int option, float seconds) {
    if (!voteOptions.HasIndex(option) || !voteOptions[option].mode) return Network::RefuseCall();
    for (int i = 0; i < voteOptions.Count(); ++i) voteOptions[i].SetWinner(i == option);
    Log::Info("Game is locked");
    recentVoteOption = option;
    lockedMode = voteOptions[option].mode;
    BeginLockedCountdown({option}, Clamp(seconds, 0, LOCK_TIME));
}

void GameLobby::BeginLockedCountdown(List<int> options, float seconds) {
    countdown.Reset();
    DisableOnLock();
    lockedCountdown.Stop();
    lockedCountdown = Start(RunLockedCountdown(std::move(options), seconds));
}

Routine GameLobby::RunLockedCountdown(List<int> options, float seconds) {
    Log::Info("CountDown is locked");
    while ((seconds -= Time::Delta()) > 0) {
        countdown.Show(seconds);
        co_await NextFrame();
    }
    // Through the server, so that every machine starts at the same point in the order of calls.
    if (Network::IsMaster()) netView->Call("StartGame", To::AllThroughServer, options);
    // The lock has closed the way out of the lobby. A master that never started the match would keep it closed for
    // good.
    reopening.Stop();
    reopening = After(longestWaitForStart, [this] {
        if (!GameManager::instance->IsPlaying()) EnableOnReset();
    });
}

void GameLobby::SendStartGame(Player player) { netView->Call("StartGame", player, lastOptions); }

void GameLobby::StartGame(List<int> options) {
    if (options.Count() != 1 || !voteOptions.HasIndex(options[0])) return Network::RefuseCall();
    const VoteOption& chosen = voteOptions[options[0]];
    if (chosen.mode) return StartMatch(*chosen.mode, *chosen.map, std::move(options));
    lastOptions = std::move(options);
    startPending = true;
}

void GameLobby::StartMatch(GameMode& mode, Map& map, List<int> options) {
    // A master that leaves just as it sends this has it sent again by the next one.
    if (GameManager::instance->IsPlaying()) return;
    Log::Info("Starting Game");
    lockedCountdown.Stop();
    reopening.Stop();
    lastOptions = std::move(options);
    GameManager::instance->StartGameMode(mode, map, *this);
}

} // namespace tolvenar
