#pragma once

#include "game/match/modes/CustomGameMode.h"

namespace tolvenar {

/// The free-for-all of quick match.
class RegularBixelFFA : public GameMode {
public:
    void UpdateScoreDisplay() override { ShowStandings(); }
    void UpdateStatsMenu(StatsMenu& menu) override { FillScoreboard(menu, Standings()); }
};

/// The free-for-all of custom games. Its one rule is the kills that win.
class BixelFFA : public CustomGameMode {
public:
    int RuleCount() const override { return 1; }
    void UpdateScoreDisplay() override;
    void UpdateStatsMenu(StatsMenu& menu) override { FillScoreboard(menu, Standings()); }

private:
    int& Rule(int) override { return FFAkillsToWin; }
    std::string RuleText(int value) const override { return std::to_string(value) + ' '; }
};

} // namespace tolvenar
