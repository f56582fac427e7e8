#pragma once

#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <optional>

namespace tolvenar {

class Map;
class StatsMenu;

/// How a match is played and won. While one runs, it keeps each team's numbers and shows them on the HUD.
class GameMode : public Component {
public:
    enum class Type { TDM, FFA, OBJECTIVE, CTF, EGGHUNT };

    struct Team {
        enum class Type { BIXEL, SANTA };

        int id = 0; // its index in `teams`
        std::string name;
        Type type = Type::BIXEL;
        /// Lives at the start of a match.
        int team_lives = 10;
        int maxPlayers = 4, recommendedMaxPlayers = 7;
        Picture teamIcon;
        Color teamColor;
        /// What this side plays for, as the HUD says it; "{}" stands for the mode's target.
        std::string objective;

        int lives = 10;
        /// Bots count too. The master keeps this, and tells the others.
        int players = 0;
        int teamKills = 0, teamObjectivePoints = 0;

        bool IsSanta() const { return type == Type::SANTA; }
        void Initialize();
        void GotKill() { ++teamKills; }
        void LoseKill() { --teamKills; }
        void SpawnTeamCharacter(int team) const;
        void SpawnTeamBot(int team, int botId) const;
    };

    /// Something that a side has to bring about a number of times.
    struct ModeObjective {
        enum class Side { BLUE, RED };

        Side team = Side::BLUE;
        std::string name;
        int count = 10;
        Picture icon;
        List<Ref<SceneObject>> menuItems;
        /// Registered with the network client.
        Template objectiveToSpawn;

        void CompleteObjective() { --count; }
        void ActivateMenuObjects(bool state) const { SetAllActive(menuItems, state); }
    };

    /// Selects the map's spawn set, and the rules that belong to one mode alone.
    int MODE_ID = 0;
    std::string name = "Tolvenar";
    /// What the keys of this mode's stored statistics start with.
    std::string statsPrefix = "Classic";
    Type type = Type::TDM;
    /// A team's index here is its number everywhere.
    List<Team> teams;
    List<ModeObjective> objectives;
    int FFAkillsToWin = 15, pointsToWin = 3;
    /// The maps that the mode can be played on.
    List<Ref<Map>> map;

    const std::string& GetName() const { return name; }
    /// Null for a number that names no team, such as -1. The operations below skip such numbers.
    Team* FindTeam(int team) { return teams.HasIndex(team) ? &teams[team] : nullptr; }
    int GetTeamLives(int team) const { return teams.HasIndex(team) ? teams[team].lives : 0; }
    /// The health that the host has chosen for Santa, where the mode has that rule.
    virtual std::optional<int> SantaHealth() const { return {}; }

    /// A life or a point has changed hands. The managers listen to the running mode's, and decide on the end.
    Signal<> numbersChanged;

    void InitializeGameMode();
    /// Creates the objectives on every machine.
    void BeginGameMode() const;
    void SpawnCharacter(int team);
    /// These two change the numbers that decide the match, and say so through `numbersChanged`.
    void LoseTeamLife(int team);
    void GetTeamPoint(int team);
    void TeamDisconnect(int team);
    /// The team that has won by now, if any.
    std::optional<int> FindWinner() const;

    /// Every team's lives, then every team's kills, then every team's points.
    List<int> GetCurrentGameInfo() const;
    void SetCurrentGameInfo(const List<int>& info);
    /// Every team's number of players.
    List<int> GetTeams() const;
    void SetTeams(const List<int>& players);
    void ClearPlayers();
    /// Back to how a new lobby finds the mode.
    virtual void Reset() { ClearPlayers(); }

    virtual void UpdateScoreDisplay();
    /// Writes the local player's side's objective beneath the clock.
    void ShowObjective() const;
    virtual void UpdateStatsMenu(StatsMenu& menu);

protected:
    /// Bounds the numbers that other machines send, so that counting on from them cannot overflow.
    static constexpr int mostOfAnything = 1'000'000;

    /// Lists the players and bots of these teams, in this order.
    void FillScoreboard(StatsMenu& menu, const List<Team>& order) const;
    /// Free-for-all displays: the teams by kills, and the strip with the leader and the local player's place.
    List<Team> Standings() const;
    void ShowStandings() const;
    static const char* GetSuffix(int place);

private:
    void NumbersChanged();
};

} // namespace tolvenar
