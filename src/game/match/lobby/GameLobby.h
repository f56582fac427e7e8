#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/match/modes/GameMode.h"
#include "net/client/Calls.h"
#include "net/client/NetworkListener.h"
#include "net/protocol/RateLimit.h"

#include <map>

namespace tolvenar {

class Button;
class Image;
class NetworkView;
class Text;

/// The quick-match page: finds a room, runs the vote and the countdown, deals the teams and starts the match.
class GameLobby : public Component, public NetworkListener {
public:
    /// Seconds from the lock to the start.
    static constexpr float LOCK_TIME = 5;

    /// A bot's seat, and in a match its line on the scoreboard. Its index in `bots` is its id.
    struct Bot {
        int team = 0;
        int kills = 0, deaths = 0, score = 0;

        void AddKill() { ++kills; }
        void LoseKill() { --kills; }
        void AddDeath() { ++deaths; }
        void AddScore(int amount) { score += amount; }
        void Reset() { *this = {team}; }
        static std::string Name(int botId);
    };

    /// One seat on the page.
    struct Slot {
        Ref<Text> name;
        Ref<Image> pic, teamIcon;
        /// The colour of a seat without a team.
        Color bgColor;
        /// The host's controls, in the custom lobby only.
        Ref<Button> switchTeam, kick;

        Player player;
        bool isBot = false;
        int botId = 0;

        void Activate(Player seated);
        void ActivateAsBot(int id);
        void ShowTeam(const GameMode::Team& team) const;
        void ResetColor() const;
        void Reset();
        void ChangeButtons(bool state) const;
    };

    struct VoteOption {
        Ref<Text> vote, mapName, gameMode;
        Ref<Button> button;
        /// Shows the map; without one, the button's face does.
        Ref<Image> picture;

        Ref<GameMode> mode;
        Ref<Map> map;
        int voteCount = 0;

        void Initialize(Ref<GameMode> offeredMode, Ref<Map> offeredMap);
        void SetVotes(int count);
        void SetVoted(bool voted) const;
        /// Closes the vote, and dims the option unless it has won.
        void SetWinner(bool won) const;
        void Reset();
    };

    struct Countdown {
        float regularTime = 15; // seconds
        Ref<Text> text;

        bool countdown = false; // the open countdown runs
        float timer = 100;

        void Show(float seconds);
        void Reset();
    };

    /// Their number is the capacity of a quick-match room.
    List<Slot> players;
    List<VoteOption> voteOptions;
    int playersNeeded = 2;
    Countdown countdown;
    Ref<SceneObject> searchScreen, lobbyScreen;
    Ref<Button> quitButton;
    /// The modes that the vote draws from: at least two, each with a map.
    List<Ref<GameMode>> gameMode;
    Ref<NetworkView> netView;

    List<Bot> bots;

    static void DeclareCalls(Calls<GameLobby>& calls);

    // Buttons
    void SendVote(int option);
    void QuitLobby();
    /// On the master: settles what is played, and begins the locked countdown everywhere.
    virtual void LockGame();

    bool IsLocked() const { return static_cast<bool>(lockedCountdown); }
    /// The master knows the team that it has dealt before the player's own property shows it.
    int TeamOf(Player player) const;
    /// Counts the mode's teams afresh, with the bots dealt round them and no players yet.
    void AssignBotTeams(GameMode& mode);
    void DisplayLobby();
    /// Opens the lobby afresh.
    virtual void HardResetLobby();
    /// The same on the way back from a match, where the master may be a moment ahead of this machine.
    virtual void ResetAfterMatch();

    // For the master, when someone joins a running match.
    virtual void SyncLobby(Player player);
    void SendStartGame(Player player);
    void SyncBots(Player player);
    void AssignPlayerTeamBalanced(GameMode& mode, Player player);
    /// Deals one newcomer onto the team with most room, by the seats as they are now taken.
    void DealIn(GameMode& mode, Player joiner);
    /// Every machine notes who came in while the end screen was up.
    virtual void JoinedDuringEndScreen(Player /*player*/) {}

    void OnEnable() override;
    void OnFrame() override;
    void OnJoinedLobby() override;
    void OnRandomJoinFailed() override;
    void OnJoinedRoom() override;
    void OnPlayerJoinedRoom(Player player) override;
    void OnPlayerLeftRoom(Player player) override;
    void OnMasterChanged() override;

protected:
    /// The page is up, and no match runs behind it.
    bool IsInCharge() const;
    /// The page has just entered a room.
    virtual void OpenRoom();
    virtual void StartGame(List<int> options);
    virtual void UpdateLobby();
    virtual void ResetGameModes();
    virtual void DisableOnLock();
    virtual void EnableOnReset();

    void ResetLobby();
    /// Counts down, then has the master start the match with `options`.
    void BeginLockedCountdown(List<int> options, float seconds);
    void StartMatch(GameMode& mode, Map& map, List<int> options);
    void RemovePlayer(Player player);
    int SeatsTaken() const;

    // Dealing teams, on the master.
    void AssignAllTeams(GameMode& mode);
    /// Takes the first team with room, from `first` on.
    void AssignPlayerTeam(GameMode& mode, int first, Player player);
    static int GetBalancedTeam(const GameMode& mode);
    void SendTeamCounts(const GameMode& mode);
    /// Counts the mode's teams afresh from the bots and the players in the room, leaving out `joiner`. A count kept
    /// by steps can be off: a restatement of the teams that crossed a leave on the way undoes that leave here.
    void CountSeats(GameMode& mode, Player joiner) const;
    /// Appends a bot's seat.
    void SyncBot(int team);

    /// The mode whose teams the page shows.
    Ref<GameMode> lockedMode;

private:
    void CreateQuickRoom() const;
    void AdmitAgain();
    void ShowScreen(bool lobby) const;
    bool IsDraw(const List<int>& pair) const;
    void RandomizeVoteOptions();
    void ShowVoteOptions(List<int> first, List<int> second);
    void SyncVoteOptions(List<int> counts);
    void UpdateVotes();
    void CheckStartCountdown();
    void StartCountdown(float seconds);
    void CallOffCountdown();
    void LockOption(int option, float seconds);
    Routine RunLockedCountdown(List<int> options, float seconds);
    void Reopen(bool keepCountdown);

    /// Gives the team to try next.
    static int AssignBotTeam(GameMode& mode, int first, Bot& bot);
    void GiveTeam(GameMode& mode, int team, Player player);
    void CheckValidTeams();
    void SetTeam(int team);
    void SyncTeams(List<int> counts);
    void SyncAllBots(List<int> teams);

    int failCount = 0;
    /// The last draw: a mode index and a map index for each option.
    List<int> recentFirstOptions, recentSecondOptions;
    int recentVoteOption = 0;
    /// The argument of the last "StartGame".
    List<int> lastOptions;
    /// "StartGame" has overtaken the options that it refers to.
    bool startPending = false;
    RoutineHandle lockedCountdown;
    /// Opens the way out of the lobby again when no match follows the lock.
    RoutineHandle reopening;
    std::map<int, int> dealtTeams; // by player id
    /// On the master, by player id. To let a guest in again it tells him the vote and the countdown, so one who asked
    /// nonstop would have it send more than the service takes from one machine.
    std::map<int, RateLimit> admitRequests;
};

} // namespace tolvenar
