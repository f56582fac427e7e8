// Joining, the host's choice of mode and map, the start and the reset.
#include "game/match/lobby/CustomLobby.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/match/modes/Map.h"
#include "game/match/modes/MatchIds.h"
#include "game/match/network/BixelNetworkManager.h"
#include "net/client/Network.h"
#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

using RoomKeys = BixelNetworkManager::RoomProperties;

// The modes that need their own map, and those maps.
constexpr int flagMode = static_cast<int>(ModeId::CaptureTheFlag), eggHunt = static_cast<int>(ModeId::EggHunt),
              bixelEggHunt = static_cast<int>(ModeId::BixelEggHunt), shipMode = static_cast<int>(ModeId::SantaShip);
// Map ids, which are compared with the `id` of a map and not with its index in `rules.maps`.
constexpr int castleMap = static_cast<int>(MapId::CCTF), easterMap = static_cast<int>(MapId::EasterLand),
              shipMap = static_cast<int>(MapId::SantaShip);

/// Whether choosing that map drops the mode back to the first. An egg hunt is dropped even by its own map.
bool DropsMode(int map, int mode) {
    // With flagMode selected, castleMap keeps the mode and any other map drops it. With eggHunt
    // selected, even easterMap answers true.
    return (mode == flagMode && map != castleMap) || mode == eggHunt || mode == bixelEggHunt ||
           (mode == shipMode && map != shipMap);
}

void ShowToggles(const List<Ref<Toggle>>& toggles, bool shown) {
    for (const Ref<Toggle>& toggle : toggles) toggle->object.SetActive(shown);
}

} // namespace

void CustomLobby::DeclareCalls(Calls<CustomLobby>& calls) {
    // The inherited entries point at virtual methods, so a "StartGame" or "UpdateLobby" that
    // arrives here runs this class's override.
    calls.Inherit<GameLobby>();
    calls.Add("ChangeGameModeRPC", &CustomLobby::ChangeGameModeRPC, From::Master);
    calls.Add("ChangeMapRPC", &CustomLobby::ChangeMapRPC, From::Master);
    calls.Add("LockCustomGame", &CustomLobby::LockCustomGame, From::Master);
    calls.Add("DisableSwitchingRPC", &CustomLobby::DisableSwitchingRPC, From::Master);
    // Guests send this one to the master, so it cannot be limited to calls from the master. The
    // handler checks the sender itself.
    calls.Add("AssignTeam", &CustomLobby::AssignTeam, From::Anyone);
    // The call's name and the method differ: SwitchBotTeam is the host's button, and MoveBot is
    // what each machine runs as a result.
    calls.Add("SwitchBotTeam", &CustomLobby::MoveBot, From::Master);
    calls.Add("AddBotRPC", &CustomLobby::SyncBot, From::Master);
    calls.Add("RemoveBotRPC", &CustomLobby::RemoveBotRPC, From::Master);
    calls.Add("KickedFromLobby", &CustomLobby::KickedFromLobby, From::Master);
}

bool CustomLobby::CanEdit() const { return Network::IsMaster() && !closed; }

bool CustomLobby::IsOffered(int mode, int map) const {
    // The range checks come first, because the lookup after them indexes both lists.
    return rules.gameMode.HasIndex(mode) && rules.maps.HasIndex(map) &&
           rules.gameMode[mode]->map.Contains(rules.maps[map]);
}

void CustomLobby::OnEnable() {
    GameLobby::OnEnable();
    // Unlike in the quick lobby, a mode is set here before any lock. GameLobby::RemovePlayer
    // relies on it to take a leaver off the team counts.
    lockedMode = rules.GetSelectedGameMode();
}

void CustomLobby::OpenRoom() {
    waitingJoiners.clear();
    DisableSwitchingRPC(false);
    ResetGameModes();
    // These two run directly and not as network calls: each machine first shows its own last
    // selection, and a guest then gets the host's through SyncLobby.
    ChangeGameModeRPC(rules.selectedMode);
    ChangeMapRPC(rules.selectedMap);
    if (!Network::IsMaster()) return;
    // The creator takes a seat in the mode selected so far. If AdoptRoomChoice changes the mode,
    // ApplyMode deals everyone again.
    AssignPlayerTeamBalanced(rules.GetSelectedGameMode(), Network::LocalPlayer());
    AdoptRoomChoice();
}

/// A room starts with what its creator chose on the create page.
void CustomLobby::AdoptRoomChoice() {
    const std::string mode = Network::RoomProperties().GetText(RoomKeys::mode);
    // Both texts are read before SelectMode runs, because a change of mode or map overwrites these
    // same room properties.
    const std::string map = Network::RoomProperties().GetText(RoomKeys::map);
    for (int i = 0; i < rules.gameMode.Count(); ++i)
        if (mode == rules.gameMode[i]->name) SelectMode(i);
    // The map comes after the mode, since IsOffered tests it against the mode that is selected by
    // now. A map that this mode does not offer is passed over.
    for (int i = 0; i < rules.maps.Count(); ++i) {
        const bool chosen = map == rules.maps[i]->name || map == rules.maps[i]->displayName;
        if (chosen && IsOffered(rules.selectedMode, i)) ApplyMap(i);
    }
    // Writes back what was really selected, so that a name that matched nothing does not stay in
    // the room's properties.
    Network::SetRoomProperties(
        {{RoomKeys::mode, rules.GetSelectedGameMode().name}, {RoomKeys::map, rules.GetSelectedMap().GetMapName()}});
}

void CustomLobby::OnPlayerJoinedRoom(Player player) {
    // During a match IsInCharge is false, and the joiner is not admitted here. One noted during
    // the end screen is admitted by ResetAfterMatch.
    if (IsInCharge() && Network::IsMaster()) Admit(player);
}

void CustomLobby::Admit(Player player) {
    // Bots give way first, so that the joiner finds a seat. With 10 seats, 8 players and 3 bots
    // make 11, and the last bot goes.
    TrimBots();
    SyncLobby(player);
    DealIn(rules.GetSelectedGameMode(), player);
    SendTeamCounts(rules.GetSelectedGameMode());
    SyncBots(player);
    // Once more, last, so that nothing the joiner has been told since can leave its switch button free.
    if (switchingDisabled) netView->Call("DisableSwitchingRPC", player, true);
}

void CustomLobby::SyncLobby(Player player) {
    // The mode goes ahead of its rules: the receiver resets the mode on this call, which would
    // undo rules that had arrived before it.
    netView->Call("ChangeGameModeRPC", player, rules.selectedMode);
    netView->Call("ChangeMapRPC", To::All, rules.selectedMap);
    rules.GetSelectedGameMode().SyncAll(player);
    netView->Call("DisableSwitchingRPC", player, switchingDisabled);
}

void CustomLobby::OnPlayerLeftRoom(Player player) {
    // Comes before the check below, so that the entry of a player who leaves during a match is
    // dropped too.
    switchRequests.erase(player.Id());
    if (!IsInCharge()) return;
    RemovePlayer(player);
    // The host may have left before it had dealt its successor in.
    if (CanEdit() && TeamOf(Network::LocalPlayer()) == -1) AssignAllTeams(rules.GetSelectedGameMode());
}

void CustomLobby::SelectMode(int mode) {
    // A mode without maps is turned down here, because the next line reads its first map.
    if (!CanEdit() || !rules.gameMode.HasIndex(mode) || rules.gameMode[mode]->map.empty()) return;
    // The map must change before the mode. In the other order, picking eggHunt and then moving to
    // easterMap would drop the mode to 0 again, as DropsMode is true for an egg hunt on every map.
    if (!IsOffered(mode, rules.selectedMap)) ChangeMap(rules.maps.IndexOf(rules.gameMode[mode]->map[0]));
    ChangeGameMode(mode);
}

void CustomLobby::ChangeGameMode(int mode) {
    if (!CanEdit() || !rules.gameMode.HasIndex(mode)) return;
    // castleMap serves flagMode alone, so leaving that mode also leaves the map, for the first in
    // the list.
    if (mode != flagMode && rules.GetSelectedMap().id == castleMap) ApplyMap(0);
    ApplyMode(mode);
}

void CustomLobby::ChangeMap(int map) {
    if (!CanEdit() || !rules.maps.HasIndex(map)) return;
    // The mode is dropped before the map is applied, so the new map is not paired with a mode that
    // needs another one.
    if (DropsMode(rules.maps[map]->id, rules.selectedMode)) ApplyMode(0);
    ApplyMap(map);
}

void CustomLobby::ApplyMode(int mode) {
    Network::SetRoomProperties({{RoomKeys::mode, rules.gameMode[mode]->name}});
    netView->Call("ChangeGameModeRPC", To::All, mode);
    // Team counts belong to a mode, so a new mode needs everyone dealt again. This reads the
    // selected mode, and so counts on the call above having run on this machine already.
    AssignAllTeams(rules.GetSelectedGameMode());
}

void CustomLobby::ApplyMap(int map) {
    Network::SetRoomProperties({{RoomKeys::map, rules.maps[map]->GetMapName()}});
    netView->Call("ChangeMapRPC", To::All, map);
}

void CustomLobby::ChangeGameModeRPC(int mode) {
    // The index comes over the network and is used to index `rules.gameMode` from here on, so it
    // is checked before anything changes.
    if (!rules.gameMode.HasIndex(mode)) return Network::RefuseCall();
    // The rules of every mode are switched off first, so that those of the previous mode do not
    // stay up beside the new ones.
    for (const Ref<CustomGameMode>& each : rules.gameMode) each->ActivateRules(false);
    rules.selectedMode = mode;
    CustomGameMode& selected = rules.GetSelectedGameMode();
    selected.Reset();
    selected.ActivateRules(true, CanEdit());
    // Keeps the page's teams in step with the selection. Otherwise leavers would be taken off the
    // old mode's counts.
    lockedMode = selected;
    if (rules.modeName) rules.modeName->text = selected.name;
    for (int i = 0; i < modes.Count(); ++i)
        if (modes[i]) modes[i]->SetOn(i == mode);
}

void CustomLobby::ChangeMapRPC(int map) {
    if (!rules.maps.HasIndex(map)) return Network::RefuseCall();
    rules.selectedMap = map;
    const Map& selected = rules.GetSelectedMap();
    // Tested by map id, while `map` itself is a list index.
    ShowToggles(eggHuntMode, selected.id == easterMap);
    ShowToggles(santaShipMode, selected.id == shipMap);
    if (rules.mapName) rules.mapName->text = selected.displayName;
    for (const Ref<Image>& image : rules.mapImgs) image->picture = selected.picture;
    mapRule->SetValue(map);
}

void CustomLobby::LockGame() {
    if (CanEdit()) netView->Call("LockCustomGame", To::All, rules.selectedMode, rules.selectedMap);
}

void CustomLobby::LockCustomGame(int mode, int map) {
    // Each machine checks the pair for itself, so a mode on a map that it does not offer never
    // begins the countdown.
    if (!IsOffered(mode, map)) return Network::RefuseCall();
    BeginLockedCountdown({mode, map}, LOCK_TIME);
}

void CustomLobby::StartGame(List<int> options) {
    // The options are the pair that LockCustomGame passed on, mode first: {2, 5} is mode 2 on map
    // 5. They are checked again, because this arrives as a call of its own.
    if (options.Count() != 2 || !IsOffered(options[0], options[1])) return Network::RefuseCall();
    StartMatch(*rules.gameMode[options[0]], *rules.maps[options[1]], options);
}

void CustomLobby::ResetGameModes() {
    for (const Ref<CustomGameMode>& mode : rules.gameMode) mode->Reset();
}

void CustomLobby::HardResetLobby() {
    // Opens the lobby again through EnableOnReset. Unlike GameLobby::Reopen, this keeps the mode,
    // the map and the teams that were dealt.
    ResetLobby();
    if (Network::IsMaster()) TrimBots();
    // Clears a bot's kills, deaths and score but keeps its team.
    for (Bot& bot : bots) bot.Reset();
    UpdateLobby();
}

void CustomLobby::ResetAfterMatch() {
    // The lobby must be open and trimmed before anyone is admitted into it.
    HardResetLobby();
    // Every machine empties its list, though only the master admits, so that no names are left
    // over for the next match. Those who have left since are skipped.
    for (const Player& player : std::exchange(waitingJoiners, {}))
        if (Network::IsMaster() && player.IsInRoom()) Admit(player);
}

} // namespace tolvenar
