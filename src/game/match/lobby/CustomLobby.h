#pragma once

#include "game/match/lobby/GameLobby.h"
#include "game/match/modes/CustomGameMode.h"
#include "net/protocol/RateLimit.h"

#include <map>

namespace tolvenar {

class Dropdown;
class Selectable;
class Toggle;

/// The lobby of custom games and bot games: the host picks mode, map, rules, teams and bots in place of a vote.
class CustomLobby : public GameLobby {
public:
    struct Rules {
        List<Ref<Map>> maps;
        /// By mode id.
        List<Ref<CustomGameMode>> gameMode;
        Ref<Text> modeName, mapName;
        List<Ref<Image>> mapImgs;
        int selectedMode = 0, selectedMap = 0;

        CustomGameMode& GetSelectedGameMode() const { return *gameMode[selectedMode]; }
        Map& GetSelectedMap() const { return *maps[selectedMap]; }
    };

    Rules rules;
    /// Shown while the local player is on that side.
    List<Ref<SceneObject>> bixelStuff, santaStuff;
    Ref<Text> gameName;
    /// The host's lock on players changing team by themselves.
    Ref<Toggle> disableSwitch;
    /// By mode id.
    List<Ref<Toggle>> modes;
    /// Shown only with the map that they need.
    List<Ref<Toggle>> eggHuntMode, santaShipMode;
    /// Its value is an index into `rules.maps`.
    Ref<Dropdown> mapRule;
    Ref<Button> switchTeam;
    /// Unusable, and hidden, during the locked countdown.
    List<Ref<Selectable>> disableOnStart;
    List<Ref<SceneObject>> events;
    /// Usable only by the host.
    List<Ref<Selectable>> masterClientStuff;
    Color masterColor = Color::yellow, peasantColor = Color::white;

    static void DeclareCalls(Calls<CustomLobby>& calls);

    // The host's controls. They do nothing on other machines.
    /// A mode's toggle: changes the mode, and then the map if the mode cannot be played on it.
    void SelectMode(int mode);
    void ChangeGameMode(int mode);
    void ChangeMap(int map);
    void ChangeSwitching(bool state);
    void AddBot();
    void RemoveBot(int botId);
    void SwitchBotTeam(int botId);
    void SwitchOther(Player player);
    void KickPlayer(Player player);
    void LockGame() override;

    /// Every player's own button.
    void RequestNewTeam();

    void HardResetLobby() override;
    void ResetAfterMatch() override;
    void SyncLobby(Player player) override;
    void JoinedDuringEndScreen(Player player) override { waitingJoiners.AddOnce(player); }

    void OnEnable() override;
    /// There is no open countdown, and no search for a room.
    void OnFrame() override {}
    void OnJoinedLobby() override {}
    void OnRandomJoinFailed() override {}
    void OnPlayerJoinedRoom(Player player) override;
    void OnPlayerLeftRoom(Player player) override;

private:
    void OpenRoom() override;
    void StartGame(List<int> options) override;
    void UpdateLobby() override;
    void ResetGameModes() override;
    void DisableOnLock() override { SetClosed(true); }
    void EnableOnReset() override { SetClosed(false); }

    /// The host may change things only while the lobby is open.
    bool CanEdit() const;
    bool IsOffered(int mode, int map) const;
    void AdoptRoomChoice();
    void ApplyMode(int mode);
    void ApplyMap(int map);
    void Admit(Player player);
    void TrimBots();
    /// Whether a team other than `team` has room for one more player.
    static bool RoomElsewhere(const GameMode& mode, int team);
    /// The bot that a player of `team` may change places with when no other team has room; -1 for none.
    int BotSeatOnAnotherTeam(const GameMode& mode, int team) const;
    void SetClosed(bool value);
    void DrawSlotControls(Slot& slot);
    void DrawSharedControls() const;

    void ChangeGameModeRPC(int mode);
    void ChangeMapRPC(int map);
    void LockCustomGame(int mode, int map);
    void DisableSwitchingRPC(bool state);
    void AssignTeam(int claimedTeam, Player claimedPlayer);
    void MoveBot(int botId, int team);
    void RemoveBotRPC(int botId);
    void KickedFromLobby(int menuId);

    bool closed = false; // from the lock until the reset
    bool switchingDisabled = false;
    List<Player> waitingJoiners;
    /// On the host, by player id. Every switch has it tell everyone the teams, so a guest who asked nonstop would
    /// have it send more than the service takes from one machine.
    std::map<int, RateLimit> switchRequests;
};

} // namespace tolvenar
