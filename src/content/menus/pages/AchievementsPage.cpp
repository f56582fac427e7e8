/*
 * Builds the achievements page, the profile badge in its corner and the notice that announces a
 * newly earned trophy. One table of rows feeds both the AchievementManager's list and the trophies
 * of the GamesService, so AddServices has to run before the page loops over those trophies to make
 * its tiles. Making a tile yields an action that refreshes it, and these actions are collected in
 * the page's Showing component. The service in turn receives two callbacks: one that opens this
 * page and one that fills and shows the notice.
 */
#include "content/menus/Pages.h"
#include "content/menus/kit/Flourishes.h"
#include "content/sound/Sounds.h"
#include "game/screens/services/AchievementManager.h"
#include "game/screens/services/GamesService.h"
#include "game/screens/services/PlatformHandler.h"
#include "game/screens/services/PlayerManager.h"

namespace tolvenar {
namespace {

constexpr int pageId = MenuManager::ACHIEVEMENTS; // counts as one of the main pages

// The name goes only to the AchievementManager, the title and description only to the trophy. The
// id goes to both and is what ties the two entries together.
struct Row {
    const char *name, *id, *title, *description;
};

/// The identifier is what players' progress is stored under, and names the picture.
constexpr Row rows[] = {
    {"BixelWin", "bixel-win", "Sweet Victory", "Win an online match as a Bixel."},
    {"SantaWin", "santa-win", "Milk and Cookies", "Win an online match as Santa."},
    {"MechaMouse", "mouse", "Something Is Stirring", "Lure out what lives in the mouse hole."},
    {"Ginger", "ginger", "Home Sweet Home", "Put the last gum drop on the gingerbread house."},
    {"Snowy", "snowman", "Some Assembly Required", "Give the snowman his last part."},
    {"ElectricEskimo", "igloo", "Cold Call", "Bring out whoever lives in the igloo."},
    {"Yeti", "yeti", "Big Footsteps", "Wake the yeti of the North Pole."},
    {"MagicalMermaid", "mermaid", "Candlelit Cove", "Set the last candle for the mermaid."},
    {"GhostShip", "ghost", "Giving Up the Ghost", "Strike the ghost ship's captain with the ghost sword."},
    {"Unicorn", "unicorn", "Key to the Rainbow", "Carry the key to the unicorn's gate."},
};

GamesService& AddServices(SceneObject& managers) {
    auto& service = managers.Add<GamesService>();
    auto& manager = managers.Add<AchievementManager>();
    for (const Row& row : rows) {
        manager.achievements.Add({row.name, row.id});
        // An id needs a trophy picture of the same name: the row "yeti" asks for the icon
        // "trophies/yeti".
        service.trophies.Add({row.id, row.title, row.description, Picture::Icon(std::string("trophies/") + row.id)});
    }
    return service;
}

// Only the widgets live in the badge. The components that hold on to them are added to the
// managers object, so the page has to stay alive as long as they use it.
void AddProfile(const MenuBuilder& menus, SceneObject& parent) {
    SceneObject& badge = kit::AddWell(parent, place::Sized({700, 96}), Image::round).object;
    auto& info = badge.Add<PlayerInfo>();
    info.playerAvatar = AddPicture(badge, "Avatar", place::At(place::left, {16, 0}, {76, 76}));
    info.playerAvatar->object.SetActive(false);
    // The right inset keeps a long name clear of the level star: the bar takes 24 + 250 = 274 from
    // the right edge, the star reaches 58 further to 332, and 340 leaves 8 to spare.
    info.playerName = AddText(badge, "", place::Fill(106, 0, 340, 0), theme::Heading(42, place::left), theme::text);
    menus.managers.Add<MobileHandler>().playerInfo = info;

    PlayerLevelDisplay& level = menus.managers.Add<PlayerManager>().levelDisplay;
    level.xpBar = kit::AddBar(badge, place::At(place::right, {-24, 0}, {250, 48}), palette::orange);
    // The number and the star hang on the parent of the image that AddBar returns, because that
    // image itself is handed to the level display as its xpBar.
    SceneObject& bar = *level.xpBar->object.Parent();
    level.xpText = AddText(bar, "", place::Fill(24, 0, 0, 0), theme::Figures(30), theme::text);
    Image& star = AddPicture(bar, "Level", place::At(place::left, {-58, 2}, {92, 92}), kit::Icon("star"));
    star.color = palette::gold;
    level.levelText = AddText(star.object, "", place::Fill(20, 26, 20, 16), theme::Figures(36), theme::text);
}

/// Returns what brings the tile up to date.
kit::Action AddTile(SceneObject& grid, const GamesService::Trophy& trophy) {
    // As built, a tile looks the same whether or not its trophy is earned. Only the returned
    // action sets the colours and the tick, so it has to run before the tile tells the player
    // anything.
    Image& tile = kit::AddWell(grid, place::Sized({844, 140}));
    tile.border = 4;
    Image& picture = AddPicture(tile.object, "Picture", place::At(place::left, {14, 0}, {116, 116}), trophy.picture);
    Text& title = AddText(tile.object, trophy.title, place::Fill(148, 10, 80, 76), theme::Heading(44, place::left));
    AddText(tile.object, trophy.description, place::Fill(148, 62, 80, 6), theme::Paragraph(30, place::left),
            theme::quiet);
    Image& tick = AddPicture(tile.object, "Earned", place::At(place::right, {-20, 0}, {56, 56}), kit::Icon("check"));
    tick.color = theme::go;
    // The widgets are captured by reference and must outlive the action. The trophy is copied, so
    // the action does not depend on the service's list staying where it is.
    return [&tile, &picture, &title, &tick, trophy] {
        const bool earned = GamesService::IsEarned(trophy);
        tile.borderColor = earned ? palette::gold : theme::rim.WithAlpha(0.3f);
        picture.color = earned ? Color::white : theme::quiet.WithAlpha(0.5f);
        title.color = earned ? theme::accent : theme::text;
        tick.SetEnabled(earned);
    };
}

// There is one notice for all trophies, so a later one replaces the one on show: of two announced
// back to back, only the second is seen.
void AddAnnouncement(const MenuBuilder& menus, GamesService& service) {
    constexpr float showTime = 4; // seconds
    SceneObject& card =
        kit::AddCard(menus.At(MenuBuilder::Depth::Notice), place::At(place::right, {-30, -200}, {720, 170}));
    // AddCard returns the inner object, so the notice is switched and animated through its parent.
    SceneObject& toast = *card.Parent();
    Entrance::AddTo(toast).startScale = 0.7f;
    toast.SetActive(false);
    Image& picture = AddPicture(card, "Picture", place::At(place::left, {}, {116, 116}));
    AddText(card, "Achievement earned!", place::Fill(136, 0, 0, 70), theme::Body(), theme::quiet);
    Text& title = AddText(card, "", place::Fill(136, 44, 0, 0), theme::Heading(54, place::left), theme::accent);
    service.announce = [&toast, &picture, &title](const GamesService::Trophy& trophy) {
        picture.picture = trophy.picture;
        title.text = trophy.title;
        toast.SetActive(false); // ends the wait of an earlier one
        toast.SetActive(true);
        // The wait is started on a text inside the notice, and only after the notice is on again,
        // because switching it off ends waits. A trophy earned 3 seconds after another thus gets
        // its full 4 seconds, instead of vanishing after 1.
        title.After(showTime, [&toast] { toast.SetActive(false); });
        MenuSounds::Play(sounds::Notify);
    };
}

} // namespace

void pages::Achievements(MenuBuilder& menus) {
    GamesService& service = AddServices(menus.managers);
    const Page page = menus.AddPage(pageId, "Achievements");
    AddProfile(menus, page.corner);
    SceneObject& grid =
        AddGrid(kit::AddCard(page.body, place::Fill(0, 16, 0, 16)), place::Fill(), 2, 16, place::center);
    auto& shown = page.root.Add<Showing>();
    for (const auto& trophy : service.trophies) shown.onShown.Add(AddTile(grid, trophy));
    service.showView = menus.Opens(pageId);
    AddAnnouncement(menus, service);

    const MenuEntry entry{"Achievements", AchievementManager::ShowAchievements, {palette::orange, "trophy"}};
    menus.mainEntries.Add(entry);
    menus.offlineEntries.Add(entry);
}

} // namespace tolvenar
