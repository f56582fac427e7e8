// Team moves, bots and kicks, and the controls that go with them.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/lobby/CustomLobby.h"
#include "game/match/network/BixelNetworkManager.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"

namespace tolvenar {

using RoomKeys = BixelNetworkManager::RoomProperties;

void CustomLobby::ChangeSwitching(bool state) {
    if (Network::IsMaster()) netView->Call("DisableSwitchingRPC", To::All, state);
}

// Runs on each machine. The flag drives the guests' switch button, and on the host it also decides
// whether AssignTeam accepts a request.
void CustomLobby::DisableSwitchingRPC(bool state) {
    switchingDisabled = state;
    DrawSharedControls();
}

void CustomLobby::RequestNewTeam() {
    const int team = BixelNetworkManager::GetNetworkTeam();
    // With players in every seat of the other teams the host would leave this one where it is, so say why.
    if (GameMode& mode = rules.GetSelectedGameMode();
        mode.FindTeam(team) && !RoomElsewhere(mode, team) && BotSeatOnAnotherTeam(mode, team) == -1)
        return GameManager::instance->DebugText(mode.teams.Count() > 1 ? "The other team is full."
                                                                       : "There is no other team.");
    netView->Call("AssignTeam", To::Master, team, Network::LocalPlayer());
}

// A team counts as having room only below its maximum: at 5 of 5 it is full. `team` itself is left
// out, even if it has room.
bool CustomLobby::RoomElsewhere(const GameMode& mode, int team) {
    for (int other = 0; other < mode.teams.Count(); ++other)
        if (other != team && mode.teams[other].players < mode.teams[other].maxPlayers) return true;
    return false;
}

int CustomLobby::BotSeatOnAnotherTeam(const GameMode& mode, int team) const {
    for (int tries = 1; tries < mode.teams.Count(); ++tries) {
        // Starts at the team after `team` and wraps round. With 3 teams and `team` 2, it looks at
        // 0 and then at 1, and never at 2 itself.
        const int other = (team + tries) % mode.teams.Count();
        // The newest bot of a team is found first.
        for (int id = bots.Count() - 1; id >= 0; --id)
            if (bots[id].team == other) return id;
    }
    return -1;
}

/// Whatever the call claims, it moves only its sender.
void CustomLobby::AssignTeam(int /*claimedTeam*/, Player /*claimedPlayer*/) {
    constexpr double switchesPerSecond = 4, switchesAtOnce = 8; // far more than anyone clicks
    const Player sender = Network::Sender();
    // The guests' buttons are disabled as well, but the host decides here. The lock does not bind
    // the host.
    if (switchingDisabled && !sender.IsMaster()) return Network::RefuseCall();
    // The limit is built only on a sender's first request. Later ones find the same entry and
    // spend from it, until the player leaves and the entry is erased.
    RateLimit& requests = switchRequests.try_emplace(sender.Id(), switchesPerSecond, switchesAtOnce).first->second;
    if (!requests.Spend(Time::UnscaledNow())) return Network::RefuseCall();
    SwitchOther(sender);
}

void CustomLobby::SwitchOther(Player player) {
    GameMode& mode = rules.GetSelectedGameMode();
    const int team = TeamOf(player);
    // A player without a team in the selected mode has no seat to give up, and the line below
    // would have nothing to index.
    if (!CanEdit() || !IsInCharge() || !player.IsInRoom() || !mode.FindTeam(team)) return;
    // The player's own seat is freed first. If there is neither room nor a bot elsewhere, the
    // search that starts at the next team can come back to this one.
    --mode.teams[team].players;
    const int bot = BotSeatOnAnotherTeam(mode, team);
    if (RoomElsewhere(mode, team) || bot == -1) {
        AssignPlayerTeam(mode, team + 1, player);
    } else {
        // A player comes before a bot, as when joining: the bot takes the seat that the player leaves.
        const int to = bots[bot].team;
        // Suppose both teams hold 5 of 5 and the player leaves team 0 for a bot's seat on team 1.
        // Team 0 has just dropped to 4, team 1 now drops to 4, and the bot brings team 0 back to
        // 5. That leaves one seat on team 1 for the player.
        --mode.teams[to].players;
        ++mode.teams[team].players;
        // The bot moves by a call to everyone, because each machine keeps its own list of bots.
        netView->Call("SwitchBotTeam", To::All, bot, team);
        AssignPlayerTeam(mode, to, player);
    }
    SendTeamCounts(mode);
}

void CustomLobby::KickPlayer(Player player) {
    if (!CanEdit()) return;
    netView->Call("KickedFromLobby", player, MenuManager::MAIN);
    // A machine that stays when it is asked to go is put out all the same; an honest one has heard the call first.
    Network::Kick(player);
}

void CustomLobby::KickedFromLobby(int menuId) {
    // The argument is only checked. Where the player ends up is left to the network manager.
    if (menuId != MenuManager::MAIN) return Network::RefuseCall();
    BixelNetworkManager::instance->KickedFromLobby();
}

void CustomLobby::AddBot() {
    // Players and bots share the seats, so with 10 slots, 7 players and 3 bots no further bot is
    // added.
    if (!CanEdit() || SeatsTaken() >= players.Count()) return;
    GameMode& mode = rules.GetSelectedGameMode();
    const int team = GetBalancedTeam(mode);
    // The host counts the bot here, as the call below only carries its team. SendTeamCounts then
    // tells the others the new numbers.
    ++mode.teams[team].players;
    netView->Call("AddBotRPC", To::All, team);
    SendTeamCounts(mode);
}

void CustomLobby::RemoveBot(int botId) {
    // Tests for the master and not CanEdit, because TrimBots must also work while the lobby is
    // closed, when someone joins during the locked countdown.
    if (!Network::IsMaster() || !bots.HasIndex(botId)) return;
    GameMode& mode = rules.GetSelectedGameMode();
    // The team is read before the call goes out, since the bot's entry is gone once the call has
    // run. A bot whose team the mode does not have was not counted in it.
    if (GameMode::Team* team = mode.FindTeam(bots[botId].team)) --team->players;
    netView->Call("RemoveBotRPC", To::All, botId);
    SendTeamCounts(mode);
}

void CustomLobby::RemoveBotRPC(int botId) {
    if (bots.HasIndex(botId)) {
        // A bot's id is its index, so every later bot moves down by one: after bot 1 goes, bot 2
        // is bot 1. GameManager is told, and the redraw below gives the slots' buttons their new
        // ids.
        bots.RemoveAt(botId);
        GameManager::instance->BotSeatRemoved(botId);
    }
    UpdateLobby();
}

/// Players come before bots.
void CustomLobby::TrimBots() {
    while (!bots.empty() && SeatsTaken() > players.Count()) RemoveBot(bots.Count() - 1);
}

void CustomLobby::SwitchBotTeam(int botId) {
    GameMode& mode = rules.GetSelectedGameMode();
    if (!CanEdit() || !bots.HasIndex(botId) || !mode.FindTeam(bots[botId].team)) return;
    // The next team, wrapping round at the end: with 2 teams, a bot on team 1 goes to team 0.
    const int from = bots[botId].team, to = (from + 1) % mode.teams.Count();
    --mode.teams[from].players;
    ++mode.teams[to].players;
    netView->Call("SwitchBotTeam", To::All, botId, to);
    SendTeamCounts(mode);
}

void CustomLobby::MoveBot(int botId, int team) {
    // Checked against this machine's own bots and selected mode, since both values come over the
    // network.
    if (!bots.HasIndex(botId) || !rules.GetSelectedGameMode().FindTeam(team)) return Network::RefuseCall();
    bots[botId].team = team;
    UpdateLobby();
}

void CustomLobby::UpdateLobby() {
    GameLobby::UpdateLobby();
    // Written only when the number differs, because this method runs on every redraw and each
    // write would go out to the room.
    if (Network::IsMaster() && Network::InRoom() && Network::RoomProperties().GetInt(RoomKeys::bots, 0) != bots.Count())
        Network::SetRoomProperties({{RoomKeys::bots, bots.Count()}});
    gameName->text = Network::IsOffline() ? "Bot Game" : BixelNetworkManager::RoomTitle(Network::RoomName());
    for (Slot& slot : players) DrawSlotControls(slot);
    DrawSharedControls();
    // Without a team of the selected mode, as before one is dealt, both sets of decorations stay
    // as they are.
    if (const GameMode::Team* own = rules.GetSelectedGameMode().FindTeam(BixelNetworkManager::GetNetworkTeam())) {
        SetAllActive(bixelStuff, !own->IsSanta());
        SetAllActive(santaStuff, own->IsSanta());
    }
}

void CustomLobby::DrawSlotControls(Slot& slot) {
    slot.name->color = slot.player.IsMaster() ? masterColor : peasantColor;
    // The host gets buttons for bots and for other players, but not for empty seats or its own.
    // Once the lobby is closed nobody has them.
    slot.ChangeButtons(CanEdit() && (slot.isBot || (slot.player && !slot.player.IsLocal())));
    if (slot.isBot) {
        // The id is copied into the handler and goes stale when bots shift, so the slots must be
        // redrawn after any change to `bots`.
        slot.switchTeam->onClick = [this, id = slot.botId] { SwitchBotTeam(id); };
        slot.kick->onClick = [this, id = slot.botId] { RemoveBot(id); };
    } else {
        slot.switchTeam->onClick = [this, player = slot.player] { SwitchOther(player); };
        slot.kick->onClick = [this, player = slot.player] { KickPlayer(player); };
    }
}

void CustomLobby::DrawSharedControls() const {
    for (const Ref<Selectable>& control : disableOnStart) control->SetInteractable(!closed);
    for (const Ref<Selectable>& control : masterClientStuff) control->SetInteractable(CanEdit());
    // Repeated here because the right to edit changes with the lock, the reset and the host, and
    // not only with the mode.
    rules.GetSelectedGameMode().ActivateRules(true, CanEdit());
    quitButton->SetInteractable(!closed);
    // The same rule that AssignTeam applies: the lock stops guests and not the host.
    switchTeam->SetInteractable(!closed && (Network::IsMaster() || !switchingDisabled));
    disableSwitch->SetOn(switchingDisabled);
    SetAllActive(events, !closed);
}

void CustomLobby::SetClosed(bool value) {
    closed = value;
    // Everything that depends on CanEdit or `closed` is redrawn at once, the buttons of each slot
    // included.
    UpdateLobby();
}

} // namespace tolvenar
