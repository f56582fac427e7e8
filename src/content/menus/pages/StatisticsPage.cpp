/*
 * Builds the statistics page as three rows of cards, one row per tab, and connects the empty texts
 * on them to a StatManager on the page's root. The layout is decided here, while the numbers are
 * left to that component, which reaches its texts through the fields that AddFigures fills in.
 * Rows, tab names and the indices given to ChangeScreen must keep the same order: 0 classic, 1
 * battles, 2 challenges.
 */
#include "content/menus/Pages.h"
#include "game/screens/statistics/StatManager.h"

namespace tolvenar {
namespace {

constexpr int pageId = MenuManager::STATISTICS; // counts as one of the main pages

struct Figure {
    std::string label;
    // A reference to the StatManager's own field, not a copy, so the assignment in AddFigures is
    // what gives the component its text.
    Ref<Text>& shownIn;
};

void AddFigures(SceneObject& screen, const std::string& title, const std::string& icon,
                std::initializer_list<Figure> figures) {
    constexpr Vec2 size{760, 720};
    SceneObject& card = kit::AddCard(screen, place::Sized(size), title);
    AddPicture(card, "Emblem", place::At(place::top, {}, {170, 170}), Picture::Icon(icon));
    SceneObject& column = AddColumn(card, place::Fill(0, 196, 0, 0), theme::gap);
    for (const Figure& figure : figures) {
        SceneObject& value = kit::AddLabelledRow(column, figure.label, size.x - 2 * theme::padding, 240);
        figure.shownIn = AddText(value, "", place::Fill(), theme::Figures(48, place::right), theme::accent);
    }
}

} // namespace

void pages::Statistics(MenuBuilder& menus) {
    const Page page = menus.AddPage(pageId, "Statistics");
    auto& stats = page.root.Add<StatManager>();
    // Appends the row to `screens` before returning it, so the order of the calls below fixes the
    // index of each row.
    const auto addScreen = [&]() -> SceneObject& {
        stats.screens.Add(AddRow(page.body, place::Fill(0, 120, 0, 0), 48, place::top));
        return *stats.screens.back();
    };

    SceneObject& classic = addScreen();
    AddFigures(classic, "As a Bixel", "hud/hunger",
               {{"Wins", stats.classicBixelWin},
                {"Losses", stats.classicBixelLosses},
                {"Santas knocked out", stats.classicSantaKOs},
                {"Deaths per game", stats.classicBixelsDeaths}});
    AddFigures(classic, "As Santa", "menu/hat",
               {{"Wins", stats.classicSantaWins},
                {"Losses", stats.classicSantaLosses},
                {"Bixels knocked out", stats.classicBixelKOs},
                {"Bixels eaten", stats.bixelsEaten}});
    SceneObject& battles = addScreen();
    AddFigures(battles, "Bixel Battle", "hud/buff-ice-shield",
               {{"Wins", stats.bixelBattleWins},
                {"Losses", stats.bixelBattlesLosses},
                {"Knock-outs", stats.bixelsBattleKOs},
                {"Knock-outs per death", stats.KDR}});
    AddFigures(battles, "Free-for-All", "hud/buff-fire",
               {{"Wins", stats.ffaWins}, {"Knock-outs", stats.ffaKills}, {"Knock-outs per death", stats.ffaKDR}});
    AddFigures(addScreen(), "Challenges", "hud/buff-star", {{"Stars earned", stats.stars}});
    // Comes after the last addScreen, when indices 0 to 2 all exist.
    stats.ChangeScreen(0);

    // A tab passes on its position: "Battles" calls ChangeScreen(1), which is the second row added
    // above.
    const auto tabs =
        kit::AddTabs(page.body, place::Band(place::top, 0, theme::rowHeight), {"Classic", "Battles", "Challenges"}, 340,
                     [&stats](int screen) { stats.ChangeScreen(screen); });
    menus.SetFirstSelected(pageId, *tabs[0]);

    const MenuEntry entry{"Statistics", menus.Opens(pageId), {palette::teal, "chart"}};
    menus.mainEntries.Add(entry);
    menus.offlineEntries.Add(entry);
}

} // namespace tolvenar
