// Finding a room, players coming and going, and the resets.
#include "game/match/lobby/GameLobby.h"

#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/network/BixelNetworkManager.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

using PlayerProperties = BixelNetworkManager::PlayerProperties;

/// Searchers who start together retry at different moments, so that one of them opens a room and the rest find it.
constexpr int joinRetries = 10;
constexpr float shortestRetryDelay = 0.3f, longestRetryDelay = 0.5f; // seconds

} // namespace

void GameLobby::DeclareCalls(Calls<GameLobby>& calls) {
    // Given by pointers to virtual methods, so a derived lobby that inherits these entries answers
    // with its own versions.
    calls.Add("UpdateLobby", &GameLobby::UpdateLobby, From::Anyone);
    calls.Add("UpdateVotes", &GameLobby::UpdateVotes, From::Anyone);
    // Sent by guests to the master, who checks the sender in the handler.
    calls.Add("AdmitAgain", &GameLobby::AdmitAgain, From::Anyone);
    calls.Add("RandomizeVoteOptions", &GameLobby::ShowVoteOptions, From::Master);
    calls.Add("SyncVoteOptions", &GameLobby::SyncVoteOptions, From::Master);
    calls.Add("StartCountdown", &GameLobby::StartCountdown, From::Master);
    calls.Add("StopCountdown", &GameLobby::CallOffCountdown, From::Master);
    calls.Add("LockGame", &GameLobby::LockOption, From::Master);
    calls.Add("StartGame", &GameLobby::StartGame, From::Master);
    calls.Add("SetTeam", &GameLobby::SetTeam, From::Master);
    calls.Add("SyncTeams", &GameLobby::SyncTeams, From::Master);
    calls.Add("SyncAllBots", &GameLobby::SyncAllBots, From::Master);
    calls.Add("SyncBot", &GameLobby::SyncBot, From::Master);
}

// The other lobby page listens to the same network events. This test keeps a page that is not up,
// or that has a match running, from acting on them.
bool GameLobby::IsInCharge() const { return object.IsActiveInScene() && !GameManager::instance->inGame; }

int GameLobby::SeatsTaken() const { return Network::Players().Count() + bots.Count(); }

void GameLobby::OnEnable() {
    failCount = 0;
    ShowScreen(false);
}

void GameLobby::OnJoinedLobby() {
    if (!IsInCharge()) return;
    PlayerProperties::ResetPlayerProperties();
    Network::JoinRandomRoom();
}

void GameLobby::OnRandomJoinFailed() {
    if (!IsInCharge()) return;
    // The first try and ten retries may fail before a room is opened, which makes 3 to 5 seconds
    // of delays in all, besides the time the answers take.
    if (failCount >= joinRetries) return CreateQuickRoom();
    After(Random::Range(shortestRetryDelay, longestRetryDelay), [this] {
        ++failCount;
        Network::JoinRandomRoom();
    });
}

void GameLobby::CreateQuickRoom() const {
    using Keys = BixelNetworkManager::RoomProperties;
    // The room holds as many players as the page has slots, so everyone who gets in can be shown.
    Network::CreateRoom(
        BixelNetworkManager::NewRoomName("Game"),
        {.capacity = players.Count(), .properties = {{Keys::santa, 0}, {Keys::bixel, 0}, {Keys::matchRunning, 0}}});
}

void GameLobby::OnJoinedRoom() {
    if (!IsInCharge()) return;
    PlayerProperties::ResetPlayerProperties();
    // Bots and teams of the last room go before ResetLobby, because in the custom lobby that
    // already redraws the page.
    bots.clear();
    dealtTeams.clear();
    ResetLobby();
    OpenRoom();
    // Goes to everyone, so that the machines already in the room redraw their slots as well.
    netView->Call("UpdateLobby", To::All);
    DisplayLobby();
}

void GameLobby::OpenRoom() {
    lockedMode = nullptr;
    // An empty draw means that no options have been set yet. OnPlayerLeftRoom tests for it when a
    // new master takes over.
    recentFirstOptions.clear();
    for (VoteOption& option : voteOptions) option.mode = nullptr;
    if (!Network::IsMaster()) return;
    ResetGameModes();
    RandomizeVoteOptions();
}

void GameLobby::OnPlayerJoinedRoom(Player player) {
    if (!IsInCharge() || !Network::IsMaster()) return;
    // The lobby's state goes first, since the lock below names a vote option by its index and the
    // joiner must know the options by then.
    SyncLobby(player);
    // Sends the time that is left and not the full length, so that the joiner's countdown ends
    // with the others'.
    if (countdown.countdown) netView->Call("StartCountdown", player, countdown.timer);
    if (IsLocked()) netView->Call("LockGame", player, recentVoteOption, countdown.timer);
    // Also after the lock has run out: "StartGame" is then on its way to the joiner too.
    if (lockedMode) {
        // The joiner is left out of the count, and takes a seat only in the next step.
        CountSeats(*lockedMode, player);
        AssignPlayerTeam(*lockedMode, 0, player);
        SendTeamCounts(*lockedMode);
    }
    CheckStartCountdown();
}

void GameLobby::OnMasterChanged() {
    // Only the joiner can tell that the old master went before it had let them in.
    if (IsInCharge() && !Network::IsMaster() && BixelNetworkManager::GetNetworkTeam() == -1)
        netView->Call("AdmitAgain", To::Master);
}

void GameLobby::AdmitAgain() {
    constexpr double admissionsPerSecond = 1, admissionsAtOnce = 4; // an honest guest asks once for each new master
    const Player joiner = Network::Sender();
    // A guest who already has a team needs nothing, for instance when the request crossed the new
    // master's own dealing. It is dropped without being refused.
    if (!Network::IsMaster() || !joiner.IsInRoom() || joiner.IsLocal() || TeamOf(joiner) != -1) return;
    RateLimit& requests = admitRequests.try_emplace(joiner.Id(), admissionsPerSecond, admissionsAtOnce).first->second;
    if (!requests.Spend(Time::UnscaledNow())) return Network::RefuseCall();
    GameManager::instance->PlayerConnectedMidGame(joiner);
    // Virtual, so in the custom lobby this leads to Admit. During a match it does nothing, as the
    // page is then not in charge.
    OnPlayerJoinedRoom(joiner);
}

void GameLobby::OnPlayerLeftRoom(Player player) {
    if (!IsInCharge()) return;
    RemovePlayer(player);
    UpdateVotes();
    if (!Network::IsMaster()) return;
    if (recentFirstOptions.empty()) RandomizeVoteOptions(); // the old master left before it had drawn
    CheckStartCountdown();
    // Teams are dealt only from the lock on, so before it there is nothing to check.
    if (IsLocked()) CheckValidTeams();
}

void GameLobby::RemovePlayer(Player player) {
    admitRequests.erase(player.Id());
    // In the quick lobby no mode is set before the lock, and so there is no team count to lower.
    if (lockedMode) lockedMode->TeamDisconnect(TeamOf(player));
    UpdateLobby();
}

void GameLobby::QuitLobby() {
    Network::LeaveRoom();
    if (!Network::IsOffline()) Network::LeaveLobby();
    // Offline play has no lobby to leave, and it returns to the title page in place of the main
    // menu.
    MenuManager::instance->LoadMenu(Network::IsOffline() ? MenuManager::TITLE : MenuManager::MAIN);
}

void GameLobby::ResetLobby() {
    // Both routines stop before anything is cleared. A countdown left running could still start a
    // match from the old lobby.
    lockedCountdown.Stop();
    reopening.Stop();
    startPending = false;
    countdown.Reset();
    // Virtual: each lobby unlocks its own controls here.
    EnableOnReset();
    for (VoteOption& option : voteOptions) option.Reset();
    // This empties the slots without filling them again, so every caller has to follow with
    // UpdateLobby.
    for (Slot& slot : players) slot.Reset();
}

void GameLobby::ResetGameModes() {
    for (const Ref<GameMode>& mode : gameMode) mode->Reset();
}

void GameLobby::HardResetLobby() { Reopen(false); }

// The flag is read before Reopen resets the countdown. A master who is ahead may already have
// started the next one, and it should go on here.
void GameLobby::ResetAfterMatch() { Reopen(countdown.countdown); }

void GameLobby::Reopen(bool keepCountdown) {
    PlayerProperties::ResetSpecific(PlayerProperties::TEAM);
    PlayerProperties::ResetSpecific(PlayerProperties::VOTE);
    ResetLobby();
    ResetGameModes();
    // The mode and the dealt teams are cleared before the redraw, or the page would still show the
    // teams of the last match.
    lockedMode = nullptr;
    dealtTeams.clear();
    UpdateLobby();
    if (keepCountdown) StartCountdown(countdown.timer);
    // The rest is decided once for the room: guests wait for the master's draw and countdown.
    if (!Network::IsMaster()) return;
    RandomizeVoteOptions();
    CheckStartCountdown();
    // -1 stands for no team, which is also what OnMasterChanged tests for.
    netView->Call("SetTeam", To::All, -1);
}

} // namespace tolvenar
