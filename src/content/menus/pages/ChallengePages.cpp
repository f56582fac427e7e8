/*
 * Builds a page of challenge cards for each side, the HUD panel for a running challenge and the
 * panel with its result. Clicking a card starts the Challenge on that same object, and
 * ChallengeProgress then copies its goal and remaining count from the GameManager frame by frame.
 * The clock text is handed to the GameManager, and the result texts and stars to the MenuManager,
 * so this code lays them out but does not fill them.
 */
#include "content/menus/Pages.h"
#include "content/menus/kit/Flourishes.h"
#include "content/solo/Challenges.h"
#include "content/sound/Sounds.h"
#include "game/match/modes/Map.h"

namespace tolvenar {
namespace {

using Side = Challenge::Type;

constexpr Vec2 cardSize{420, 272};

int PageOf(Side side) { return side == Side::BIXEL ? MenuManager::BIXELCHALLENGES : MenuManager::SANTACHALLENGES; }

/// Shows the goal and the clock on the HUD while a challenge runs.
class ChallengeProgress : public Component {
public:
    // These have to be set before the first frame, as OnAfterFrame uses them without a check.
    Ref<SceneObject> panel;
    Ref<Text> goal, left;

    // The component sits on the HUD and not on the panel it switches, so it does not switch itself
    // off along with the panel.
    void OnAfterFrame() override {
        const GameManager& game = *GameManager::instance;
        panel->SetActive(game.timingChallenge);
        // The current challenge is read only past this point, so it need not be set while no
        // challenge is being timed.
        if (!game.timingChallenge) return;
        goal->text = game.curChall->goal;
        left->text = fmt::format("{} to go", game.curChall->ObjectivesLeft());
    }
};

Challenge& AddCard(const MenuBuilder& menus, SceneObject& grid, const ChallengePlan& plan, Side side) {
    // The button starts without a picture of its own. The face panel made further down becomes its
    // image.
    auto& button = AddRect(grid, plan.title, place::Sized(cardSize)).object.Add<Button>();
    SceneObject& card = button.object;
    Challenge& challenge = AddChallenge(card, menus.game, plan, side);
    button.onClick = [&challenge] { challenge.StartChallenge(); };
    kit::Dress(button);
    Image& face = AddPanel(card, "Face", place::Fill(), theme::card, theme::corner);
    face.border = 3;
    face.borderColor = theme::rim;
    button.image = face;
    kit::AddFramedPicture(card, place::Band(place::top, -10, 150, 10), challenge.map->picture);
    // Measured from the bottom, the title spans 52 to 108 of the 272 high card, so it begins 164
    // from the top, just under the picture, which ends at 160.
    AddText(card, plan.title, place::Band(place::bottom, 52, 56, 14), theme::Heading(44), theme::text);
    AddText(card, challenge.goal, place::Band(place::bottom, 14, 40, 14), theme::Body(28, place::center), theme::quiet);

    // The tray spans 104 to 156 from the top of the card, and so lies over the lower right of the
    // map picture.
    SceneObject& tray = kit::AddWell(card, place::At(place::topRight, {-16, -104}, {168, 52}), Image::round).object;
    challenge.stars = AddPicture(tray, "Stars", place::Sized({138, 46}));
    challenge.noStar = kit::Icon("stars-0");
    challenge.oneStar = kit::Icon("stars-1");
    challenge.twoStar = kit::Icon("stars-2");
    challenge.threeStar = kit::Icon("stars-3");
    return challenge;
}

void AddList(const MenuBuilder& menus, Side side) {
    const bool bixel = side == Side::BIXEL;
    const Page page = menus.AddPage(PageOf(side), bixel ? "Bixel Challenges" : "Santa Challenges");
    auto& list = page.root.Add<ChallengeManager>();
    list.type = side;
    SceneObject& grid = AddGrid(page.body, place::Fill(), 4, 22);
    // The cards, and with them the manager's list, keep the order in which ChallengePlans gives
    // the plans.
    for (const ChallengePlan& plan : ChallengePlans(side)) list.challenges.Add(AddCard(menus, grid, plan, side));
    // Each side needs at least one plan, as the first card is taken without asking whether there
    // is one.
    menus.SetFirstSelected(page.id, *list.challenges[0]->object.Get<Button>());

    Image& plate = kit::AddWell(page.corner, place::Sized({96, 96}), Image::round);
    list.pic = AddPicture(plate.object, "Portrait", place::Fill(2));
    list.pic->cornerRadius = Image::round;
    const int selectScreen = bixel ? MenuManager::BIXELSELECT : MenuManager::SANTASELECT;
    // The screen's id is captured by value, because the local is gone by the time the button is
    // clicked.
    kit::AddButton(page.corner, "Change", place::Sized({260, 88}),
                   [&menu = menus.menu, selectScreen] { menu.ShowMenu(selectScreen); }, {palette::purple, "hat"});
    // The other page is named by its id, so the two pages can point to each other although the
    // Bixel page is built first.
    kit::AddButton(page.corner, bixel ? "Santa's Side" : "Bixels' Side", place::Sized({350, 88}),
                   menus.Opens(PageOf(bixel ? Side::SANTA : Side::BIXEL)), {.icon = "swap"});
}

void AddProgress(const MenuBuilder& menus) {
    // The in-game panel has to exist by now, because its pointer is followed straight away.
    SceneObject& hud = *menus.menu.Panel(MenuManager::INGAME);
    auto& progress = hud.Add<ChallengeProgress>();
    progress.panel = AddRect(hud, "Challenge").object;
    Image& plate = kit::AddWell(*progress.panel, place::At(place::top, {0, -20}, {480, 96}), Image::round);
    plate.SetAlpha(0.8f);
    plate.border = 4;
    plate.borderColor = palette::snow;
    // The clock is 480 - 40 - 220 = 220 wide and so ends at 260, exactly where the remaining count
    // begins. Widening one means moving the other.
    menus.game.challengeText =
        AddText(plate.object, "", place::Fill(40, 0, 220, 0), theme::Figures(60, place::left), theme::text);
    progress.left =
        AddText(plate.object, "", place::Fill(260, 0, 36, 0), theme::Heading(46, place::right), theme::accent);
    // The text passed in is ignored, so the sound is the same whatever the count says.
    progress.left->object.Add<TextCue>().soundFor = [](const std::string&) { return &sounds::Tick; };
    progress.goal =
        AddText(*progress.panel, "", place::Band(place::top, -122, 54, 600), theme::Heading(42), theme::text);
    progress.panel->SetActive(false);
}

/// To the left of the winner, and of the pointer of a player who is still firing.
void AddResult(const MenuBuilder& menus) {
    MenuManager& menu = menus.menu;
    SceneObject& panel = menus.AddMenuPanel(MenuManager::CHALLENGECOMPLETE, "Result");
    SceneObject& card = kit::AddCard(panel, place::At(place::left, {70, 0}, {700, 800}));
    Entrance::AddTo(*card.Parent()).startScale = 0.8f;
    Text& status = AddText(card, "", place::Band(place::top, -10, 130), theme::Heading(120));
    status.sheen = 0.95f;
    // The sound follows from the colour and not from the words: exactly Color::green gives the
    // victory sound, and any other colour gives defeat. The colour therefore has to be set by the
    // time the cue asks for a sound.
    status.object.Add<TextCue>().soundFor = [&status](const std::string&) {
        return status.color == Color::green ? &sounds::Victory : &sounds::Defeat;
    };
    menu.myChallengeEndStatus = status;
    menu.myChallengeMissed =
        AddText(card, "", place::Band(place::top, -392, 100, 20), theme::Paragraph(36), theme::text);

    menu.star = kit::Icon("star-won");
    menu.noStar = kit::Icon("star-missed");
    // Goes through pointers to the menu's own three fields, so each star is stored as it is made.
    // With x at -200, 0 and 200, stars 180 wide stand 20 apart.
    for (float x = -200; Ref<Image> * star : {&menu.firstStar, &menu.secondStar, &menu.thirdStar}) {
        *star = AddPicture(card, "Star", place::At(place::top, {x, -150}, {180, 180}));
        (*star)->object.Add<Sway>().phase = x;
        // Added in the same order as the stars, so index 0 is the time under the first star. The
        // phase set above differs for each star, so they do not sway in step.
        menu.challengeTimeTexts.Add(AddText(card, "", place::At(place::top, {x, -332}, {180, 50}),
                                            theme::Body(40, place::center), theme::quiet));
        x += 200;
    }
    SceneObject& time = kit::AddWell(card, place::Band(place::bottom, 124, 96)).object;
    AddText(time, "Your time", place::Fill(30, 0, 30, 0), theme::Body(40), theme::text);
    menu.myChallengeTime =
        AddText(time, "", place::Fill(30, 0, 30, 0), theme::Figures(60, place::right), theme::accent);

    SceneObject& row = AddRow(card, place::Band(place::bottom, 0, 96), theme::gap);
    const Placement size = place::Sized({310, 96});
    kit::AddButton(row, "Retry", size, [&network = menus.network] { network.RestartChallenge(); }, {.icon = "swap"});
    Button& onward = kit::AddButton(row, "Continue", size, [&game = menus.game] { game.ChallengeEndGameButton(); },
                                    {theme::go, "play"});
    panel.Add<FocusScope>();
    menus.SetFirstSelected(MenuManager::CHALLENGECOMPLETE, onward);
}

} // namespace

// The offline entry leads to the Bixel page only. Santa's page is reached from there by the swap
// button.
void pages::Challenges(MenuBuilder& menus) {
    AddList(menus, Side::BIXEL);
    AddList(menus, Side::SANTA);
    AddProgress(menus);
    AddResult(menus);
    menus.offlineEntries.Add({"Challenges", menus.Opens(MenuManager::BIXELCHALLENGES), {palette::orange, "star"}});
}

} // namespace tolvenar
