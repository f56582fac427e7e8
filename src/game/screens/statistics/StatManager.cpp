/*
 * Fills the statistics page from stored counters: most go straight to their label, and three
 * figures are worked out as ratios first.
 */
#include "game/screens/statistics/StatManager.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"

namespace tolvenar {
namespace {

float Counter(std::string_view key) { return static_cast<float>(Preferences::GetInt(key)); }

// Gives withoutDivisor when there is nothing to divide by. Up to seven significant digits are
// kept, without trailing zeros: 7 / 2 reads 3.5, 6 / 2 reads 3.
std::string Ratio(float count, float per, float withoutDivisor) {
    return fmt::format("{:.7g}", per > 0 ? count / per : withoutDivisor);
}

std::string KnockOutsPerDeath(const std::string& prefix) {
    const float knockOuts = Counter(prefix + "BixelKOs");
    // Without a death the knock-outs themselves are shown, so 5 to 0 reads 5.
    return Ratio(knockOuts, Counter(prefix + "BixelDeaths"), knockOuts);
}

} // namespace

void StatManager::UpdateStats() const {
    const std::pair<const Ref<Text>&, const char*> counters[] = {
        {classicBixelWin, "ClassicBixelWins"},
        {classicBixelLosses, "ClassicBixelLosses"},
        {classicSantaKOs, "ClassicSantaKOs"},
        {classicSantaWins, "ClassicSantaWins"},
        {classicSantaLosses, "ClassicSantaLosses"},
        {classicBixelKOs, "ClassicBixelKOs"},
        {bixelsEaten, "BixelsEaten"},
        {bixelBattleWins, "BixelBattleBixelWins"},
        {bixelBattlesLosses, "BixelBattleBixelLosses"},
        {bixelsBattleKOs, "BixelBattleBixelKOs"},
        {stars, "Stars"},
        {ffaWins, "BixelFFABixelWins"},
        {ffaKills, "BixelFFABixelKOs"},
    };
    for (const auto& [text, key] : counters) text->SetNumber(Preferences::GetInt(key));

    // Wins and losses together make the games played: 5 deaths in 4 games read 1.25, and 0 stands
    // before the first game.
    const float classicGames = Counter("ClassicBixelWins") + Counter("ClassicBixelLosses");
    classicBixelsDeaths->text = Ratio(Counter("ClassicBixelDeaths"), classicGames, 0);
    KDR->text = KnockOutsPerDeath("BixelBattle");
    ffaKDR->text = KnockOutsPerDeath("BixelFFA");
}

void StatManager::ChangeScreen(int id) const {
    // An id outside the list hides all the screens.
    for (int i = 0; i < screens.Count(); ++i) screens[i]->SetActive(i == id);
}

} // namespace tolvenar
