// Players who come or go while a match runs, and the bots' seats.
#include "game/characters/Health.h"
#include "game/match/GameManager.h"
#include "game/match/lobby/CustomLobby.h"
#include "game/match/network/BixelNetworkManager.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"

#include <algorithm>

namespace tolvenar {
namespace {

constexpr float botRespawnTime = 5; // seconds
/// Longer than the service takes to give up on a silent machine.
constexpr float timeToMissAPlayer = 15, lookEvery = 0.25f; // seconds

bool IsBixelTeam(GameMode& mode, int team) { return mode.FindTeam(team) && !mode.teams[team].IsSanta(); }

} // namespace

void GameManager::PlayerConnectedMidGame(Player player) {
    if (!inGame || !curLobby || !currentMode) return;
    if (inEndGameScreen) return curLobby->JoinedDuringEndScreen(player);
    if (!Network::IsMaster()) return;

    // The joiner's load holds back all that follows "StartGame" until its map is there.
    curLobby->SyncLobby(player);
    curLobby->SendStartGame(player);
    curLobby->SyncBots(player);
    MakeRoomForJoiner();
    netView->Call("SyncGameMode", player, currentMode->GetCurrentGameInfo());
    curLobby->DealIn(*currentMode, player);
    netView->Call("SyncTeams", To::All, currentMode->GetTeams());
}

void GameManager::MakeRoomForJoiner() {
    const Ref<CustomLobby> lobby = curLobby.As<CustomLobby>();
    if (!lobby || Network::Players().Count() + curBots->Count() <= SEATS) return;
    for (int botId = 0; botId < curBots->Count(); ++botId)
        if (IsBixelTeam(*currentMode, (*curBots)[botId].team)) return lobby->RemoveBot(botId);
}

void GameManager::PlayerDisconnectedMidGame(Player player) {
    if (!curLobby || !currentMode) return;
    const int team = curLobby->TeamOf(player);
    if (!currentMode->FindTeam(team)) return;
    // Of a joiner who went while loading, only the master knows the team, and it has cost no life.
    const bool hadArrived = BixelNetworkManager::GetOthersNetworkTeam(player) != -1;
    if (hadArrived) currentMode->LoseTeamLife(team);
    currentMode->TeamDisconnect(team);
    if (!hadArrived && Network::IsMaster()) netView->Call("SyncTeams", To::Others, currentMode->GetTeams());
    CheckGameOver();
}

void GameManager::SyncGameMode(List<int> info) {
    if (inGame && currentMode) currentMode->SetCurrentGameInfo(info);
}

void GameManager::SyncTeams(List<int> players) {
    if (inGame && currentMode) currentMode->SetTeams(players);
}

void GameManager::WaitForPlayerToLoad(Player joiner, Ref<Component> sender, float delay, std::function<void()> replay) {
    // Hosted here, so that the wait outlasts the sender's deactivation.
    if (IsPlaying()) Start(ReplayOnceLoaded(joiner, sender, delay, std::move(replay)));
}

Routine GameManager::ReplayOnceLoaded(Player joiner, Ref<Component> sender, float delay, std::function<void()> replay) {
    const auto stillWanted = [&] { return joiner.IsInRoom() && sender && IsPlaying(); };
    while (stillWanted() && joiner.GetInt(BixelNetworkManager::PlayerProperties::LOADED) == -1) co_await NextFrame();
    if (delay > 0 && stillWanted()) co_await Seconds(delay);
    if (!stillWanted()) co_return;
    const Ref<NetworkView> view = sender->object.Get<NetworkView>();
    const Player controller = view ? view->Controller() : Network::Master();
    // What the joiner has taken over already is the master's to replay.
    const Player inCharge = controller == joiner ? Network::Master() : controller;
    sender->Guarded("a late joiner's replay", replay);

    // Whoever was to send it may have gone already, unbeknown to this machine. Then it falls to the heir. Or the joiner
    // took the object over before that word reached the service, and refuses it as no longer the owner's; the master's
    // it takes.
    if (inCharge.IsLocal()) co_return;
    const auto takenByJoiner = [&] { return view && controller != joiner && view->Controller() == joiner; };
    const auto takenHere = [&] { return view && view->IsMine(); };
    for (float waited = 0; waited < timeToMissAPlayer && inCharge.IsInRoom() && !takenByJoiner() && !takenHere();
         waited += lookEvery)
        co_await Seconds(lookEvery);
    if ((!inCharge.IsInRoom() || takenByJoiner()) && Network::IsMaster() && stillWanted())
        sender->Guarded("a replay in the stead of another", replay);
    // Or this machine took it over after that replay went out, and its word since may reach the joiner before the
    // replay does, and be lost there.
    else if (const Ref<Health> thing = sender.As<Health>(); thing && takenHere() && stillWanted())
        sender->Guarded("a replay of what was taken over meanwhile", [&] { thing->TakenOverWhileJoining(joiner); });
}

void GameManager::SpawnBixelBotTimed(int team, int botId) {
    const bool waiting = std::ranges::count(botRespawns, botId, &BotRespawn::botId) > 0;
    if (IsPlaying() && FindBot(botId) && !waiting) botRespawns.Add({team, botId, inGameTimer + botRespawnTime});
}

void GameManager::RespawnDueBots() {
    while (IsPlaying() && !botRespawns.empty() && botRespawns.front().due <= inGameTimer) {
        const BotRespawn next = botRespawns.front();
        botRespawns.RemoveAt(0);
        SpawnMissingBot(next.team, next.botId);
    }
}

void GameManager::BotSeatRemoved(int botId) {
    if (!inGame) return;
    botRespawns.RemoveIf([&](const BotRespawn& respawn) { return respawn.botId == botId; });
    for (BotRespawn& respawn : botRespawns)
        if (respawn.botId > botId) --respawn.botId;
    RenumberBotBodies(botId);
}

void GameManager::OnMasterChanged() {
    if (!Network::IsMaster() || !IsPlaying() || !curBots) return;
    // The old master's pending respawns have gone with it, and it may have left before it had spawned Santa at all.
    for (int botId = 0; botId < curBots->Count(); ++botId) {
        const int team = (*curBots)[botId].team;
        const bool stillPlays = IsBixelTeam(*currentMode, team) || currentMode->GetTeamLives(team) > 0;
        if (stillPlays && !HasLivingBody(botId)) SpawnBixelBotTimed(team, botId);
    }
}

} // namespace tolvenar
