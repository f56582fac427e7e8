/*
 * Builds the four panels that appear in or after a match: the end banner, the respawn card, the
 * scoreboard and the pause dialogue. Each function makes a panel under its menu id, and the
 * components placed on it or on the managers are handed the texts and buttons that they work with.
 * The respawn and pause panels turn the builder's collected entries into buttons at this moment,
 * so an entry added later would not appear. The HUD has to exist already, as the pause reaches
 * into it for the frame rate and the touch controls.
 */
#include "content/menus/Pages.h"
#include "content/menus/kit/Flourishes.h"
#include "content/sound/Sounds.h"
#include "game/match/menu/BixelRespawnTimer.h"
#include "game/match/menu/RespawnTimeEnforce.h"
#include "game/screens/hud/FPSCounter.h"
#include "game/screens/statistics/StatsMenu.h"
#include "game/screens/widgets/Switches.h"

namespace tolvenar {
namespace {

using Depth = MenuBuilder::Depth;

void AddRespawn(const MenuBuilder& menus) {
    SceneObject& panel = menus.AddMenuPanel(MenuManager::RESPAWN, "Respawn", Depth::Overlay);
    // The top edge stays at 290 above the middle in both cases, and the card grows downwards: 230
    // high puts the centre at 175, and 340 high puts it at 120.
    const float height = menus.respawnEntries.empty() ? 230 : 340;
    SceneObject& card = kit::AddCard(panel, place::At(place::center, {0, 290 - height / 2}, {600, height}));
    Entrance::AddTo(*card.Parent());
    auto& timer = menus.managers.Add<BixelRespawnTimer>();
    timer.text2 = AddText(card, "Back in", place::Band(place::top, 0, 50), theme::Heading(46), theme::text);
    timer.text = AddText(card, "", place::Band(place::top, -54, 124), theme::Figures(120), theme::accent);
    timer.text->object.Add<TextCue>();
    // The rest relies on there being at least one button, as it takes `toDisable[0]` for the
    // countdown and the first focus.
    if (menus.respawnEntries.empty()) return;

    // Held back for a moment, or the button that the player was hammering would pick something.
    auto& block = panel.Add<RespawnTimeEnforce>();
    SceneObject& row = AddRow(card, place::Band(place::bottom, 0, 90), theme::gap);
    block.toDisable = MenuBuilder::AddEntries(row, menus.respawnEntries, {420, 90});
    // Beside the held button, as the time left before it takes a press; on it, it would cover the label.
    block.countDown = AddText(block.toDisable[0]->object, "", place::At(place::right, {72, 0}, {66, 36}),
                              theme::Body(28, place::center), theme::quiet);
    panel.Add<FocusScope>().firstSelected = block.toDisable[0];
}

/// Score, knock-outs and deaths.
List<Ref<Text>> AddColumns(SceneObject& row, const TextStyle& style, Color color) {
    List<Ref<Text>> columns;
    // Offsets run from the right edge of the row. Columns are 170 wide and 180 apart, which leaves
    // a gap of 10. The headings and the players' rows have the same width and share these numbers,
    // which is what keeps them in line.
    for (const float x : {-380.f, -200.f, -20.f})
        columns.Add(AddText(row, "", place::At(place::right, {x, 0}, {170, 50}), style, color));
    return columns;
}

void AddScoreboard(const MenuBuilder& menus) {
    constexpr Vec2 size{1240, 800};
    constexpr float width = size.x - 2 * theme::padding;
    SceneObject& panel = menus.AddMenuPanel(MenuManager::INGAMEINFO, "Scoreboard", Depth::Overlay);
    SceneObject& card = kit::AddCard(panel, place::At(place::center, {0, -40}, size));
    auto& stats = panel.Add<StatsMenu>();
    stats.title = AddText(card, "", place::At(place::topLeft, {16, -10}, {680, 76}), theme::Heading(68, place::left),
                          theme::text);
    stats.gameMode = AddText(card, "", place::At(place::topRight, {-16, -20}, {440, 60}),
                             theme::Heading(48, place::right), theme::accent);

    SceneObject& column = AddColumn(card, place::Fill(0, 96, 0, 0), 8);
    const auto headings = AddColumns(AddRect(column, "Headings", place::Sized({width, 44})).object,
                                     theme::Body(30, place::center), theme::quiet);
    headings[0]->text = "Score";
    headings[1]->text = "KOs";
    headings[2]->text = "Deaths";
    // Makes a row for each seat up front, so a match fills existing slots and does not have to
    // build any.
    for (int i = 0; i < GameManager::SEATS; ++i) {
        Image& row = AddPanel(column, "Row", place::Sized({width, 67}), theme::dark, theme::corner);
        auto& slot = row.object.Add<StatsMenuPlayerSlot>();
        slot.background = row;
        // Spans 626 to 570 from the right: 20 clear of the score column, which starts at 550, and
        // 14 clear of the name, which ends at 640.
        slot.characterIcon = AddPicture(row.object, "Icon", place::At(place::right, {-570, 0}, {56, 56}));
        slot.name = AddText(row.object, "", place::Fill(28, 0, 640, 0), theme::Heading(40, place::left), theme::text);
        slot.infoSlots = AddColumns(row.object, theme::Figures(38), theme::text);
        slot.infoSlots[0]->color = theme::accent;
        stats.playerSlots.Add(slot);
    }
    menus.menu.stats = stats;
}

void AddBanner(const MenuBuilder& menus) {
    SceneObject& panel = menus.AddMenuPanel(MenuManager::BIXELWIN, "Banner");
    // The inset of -400 carries the band past both sides of the screen, so its ends stay out of
    // sight.
    SceneObject& band =
        AddPanel(panel, "Band", place::Band(place::top, -70, 230, -400), theme::dark.WithAlpha(0.78f)).object;
    Entrance::AddTo(band).startScale = 1.6f;
    for (const Vec2 edge : {place::top, place::bottom}) AddPanel(band, "Braid", place::Band(edge, 0, 8), palette::gold);
    for (const float side : {-1.f, 1.f}) {
        for (const Vec2 flake : {Vec2{560, 120}, Vec2{690, 84}, Vec2{785, 56}}) { // distance and size
            Image& image =
                AddPicture(band, "Snowflake", place::At(place::center, {side * flake.x, 0}, {flake.y, flake.y}),
                           kit::Icon("snowflake"));
            image.color = palette::ice;
            auto& sway = image.object.Add<Sway>();
            // The sign follows the side, so the left flakes rock against the right ones. The phase
            // below comes from the distance, so each pair moves as mirror images while neighbours
            // are out of step.
            sway.rock = 25 * side;
            sway.phase = flake.x;
        }
    }
    Text& verdict = AddText(band, "", place::Sized({940, 200}), theme::Heading(190));
    verdict.sheen = 0.95f;
    verdict.shade = Color::white * 0.7f;
    // The colour of the verdict decides the sound, so it has to be set by the time the cue asks.
    // Only the exact `Color::green` counts as a victory; any other colour plays the defeat.
    verdict.object.Add<TextCue>().soundFor = [&verdict](const std::string&) {
        return verdict.color == Color::green ? &sounds::Victory : &sounds::Defeat;
    };
    menus.menu.bixelWinText = verdict;
}

/// Off until the player asks for it.
ActivateOrDisable& AddFrameRate(SceneObject& hud) {
    SceneObject& corner = AddRect(hud, "Frame rate", place::At(place::topRight, {-24, -20}, {160, 40})).object;
    corner.Add<DeactivateOnMoble>();
    AddText(corner, "fps", place::Fill(), theme::Heading(30, place::right), theme::quiet);
    AddText(corner, "", place::Fill(0, 0, 52, 0), theme::Heading(30, place::right), theme::text)
        .object.Add<FPSCounter>();
    // Sits on the HUD and not on the corner that it switches, so it does not go inactive together
    // with it.
    auto& flip = hud.Add<ActivateOrDisable>();
    flip.toChange = corner;
    return flip;
}

void AddPause(const MenuBuilder& menus) {
    constexpr Vec2 buttonSize{520, 96};
    GameManager& game = menus.game;
    // Has to stay the first entry: the first focus and the way back both take `buttons[0]`, and
    // going back should resume the match and not leave it.
    List<MenuEntry> entries{{"Resume", [&game] { game.ResumeGame(); }, {theme::go, "play"}}};
    entries.insert(entries.end(), menus.pauseEntries.begin(), menus.pauseEntries.end());
    // The capture calls `AddFrameRate` once, while the entry is being made; a press then just
    // flips the switch that it returned.
    entries.Add({"Frame Rate",
                 [&flip = AddFrameRate(*menus.menu.Panel(MenuManager::INGAME))] { flip.Change(); },
                 {palette::teal, "chart"}});
    entries.Add({"Leave Match", [&game] { game.QuitGame(); }, {theme::stop, "exit"}});

    SceneObject& panel = menus.AddMenuPanel(MenuManager::PAUSE, "Pause", Depth::Overlay);
    // Grows with the entries, so a page that adds one needs no change here. Four buttons take 130
    // + 4 * 96 = 514 units plus four gaps.
    const float height = 130 + static_cast<float>(entries.Count()) * (buttonSize.y + theme::gap);
    const kit::Dialogue pause = kit::MakeDialogue(panel, "Paused", {buttonSize.x + 100, height});
    const auto buttons =
        MenuBuilder::AddEntries(AddColumn(pause.body, place::Fill(), theme::gap, place::center), entries, buttonSize);
    menus.SetFirstSelected(MenuManager::PAUSE, *buttons[0]);
    pause.focus.back = buttons[0].As<Button>();
    pause.focus.backByEscape = false; // that is the pause key, which never resumes
    // The touch controls belong to the HUD and not to this panel, so they have to be named here to
    // be put away while the pause shows.
    panel.Add<DisableJoystickOnEnable>().toDisable = menus.touchControls;
}

} // namespace

void pages::MatchOverlays(MenuBuilder& menus) {
    AddBanner(menus);
    AddRespawn(menus);
    AddScoreboard(menus);
    AddPause(menus);
}

} // namespace tolvenar
