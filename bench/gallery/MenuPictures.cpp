/*
 * Walks the real game through its menus and two bot matches, and takes a picture at each stop. The
 * kit sheet needs only a bare engine; the pages and each match launch a new game, so none inherits
 * the state of another. Within a match the steps build on each other: they all run once it is
 * started, and an unwanted picture is merely not saved. MenuManager::instance may be used only
 * after RunUntilShown has returned, for that is what waits for it to exist.
 */
#include "Gallery.h"
#include "content/menus/kit/Kit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/WorldLabels.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/menu/BixelRespawnTimer.h"
#include "game/match/network/BixelNetworkManager.h"
#include "game/match/solo/Challenge.h"
#include "game/screens/hud/BuffIcons.h"
#include "game/screens/services/AchievementManager.h"
#include "net/client/Network.h"

namespace tolvenar {
namespace {

constexpr float settleTime = 0.4f; // seconds; pages fade in

// The wait is spent even if the picture is not wanted, so that the steps after it meet the same
// state either way.
void Show(Gallery& gallery, std::string_view name) {
    gallery.Run(settleTime);
    gallery.Snap(name);
}

void RunUntilShown(Gallery& gallery, int id) {
    constexpr int patience = 1200; // frames
    // In the first frames after a launch there may be no MenuManager yet, hence the test before
    // the call. The limit of 1200 frames is 20 seconds of game time.
    for (int frame = 0; !MenuManager::instance || !MenuManager::instance->IsShown(id); ++frame) {
        if (frame == patience) throw std::runtime_error(fmt::format("menu {} did not come up", id));
        gallery.Run(0);
    }
}

void OpenBotLobby(Gallery& gallery) {
    gallery.LaunchGame();
    RunUntilShown(gallery, MenuManager::TITLE);
    for (const char* label : {"Single Player", "Bot Game"}) gallery.Press(label);
}

/// The result page as it comes up after a two-star run of the first Bixel challenge, not empty.
void OpenSampleResult(const MenuManager& menu) {
    const auto list = menu.Panel(MenuManager::BIXELCHALLENGES)->GetInChildren<ChallengeManager>(Search::All);
    const Challenge& challenge = *list->challenges[0];
    // Halfway between the limits is too slow for three stars but in time for two: with limits of
    // 30 and 50 seconds it would be 40.
    const float seconds = (challenge.ThreeStarTime() + challenge.TwoStarTime()) / 2;
    GameManager::ShowChallengeResult(challenge, challenge.StarsFor(seconds), seconds);
}

/// Every page that needs no room and no match, whoever added it.
void ShowPages(Gallery& gallery) {
    gallery.LaunchGame();
    gallery.Snap("first scene");
    RunUntilShown(gallery, MenuManager::TITLE);
    MenuManager& menu = *MenuManager::instance;
    gallery.Press("Single Player");
    // Panels beside the title page count as pages, so a new one placed there is photographed
    // without a change here.
    const auto pages = menu.Panel(MenuManager::TITLE)->Parent();
    for (int id = 0; id < menu.menus.Count(); ++id) {
        const bool elsewhere = id == MenuManager::INGAME || id == MenuManager::BIXELWIN ||
                               id == MenuManager::CONNECTING || id == MenuManager::CUSTOM;
        // The null test has to come first, since an id may have no panel.
        if (!menu.Panel(id) || menu.Panel(id)->Parent() != pages || elsewhere || !gallery.Wants(menu.Panel(id)->name))
            continue;
        // This page shows the outcome of a run, so it is opened through the game manager with a
        // sample instead of being loaded bare.
        if (id == MenuManager::CHALLENGECOMPLETE)
            OpenSampleResult(menu);
        else
            menu.LoadMenu(id);
        menu.ControlEnable();
        Show(gallery, menu.Panel(id)->name);
    }
    menu.LoadMenu(MenuManager::TITLE);
    GameManager::instance->DebugText("You have disconnected server.");
    Show(gallery, "notice");
    gallery.Run(3);
    menu.LoadMenu(MenuManager::MAIN);
    BixelNetworkManager::instance->failedToConnectPrompt->SetActive(true);
    Show(gallery, "no connection");
    gallery.Press("OK");
    menu.LoadMenu(MenuManager::CLASSIC);
    Network::CreateRoom("Gallery");
    Show(gallery, "quick match vote");
}

/// The pieces that pages are made of, beside those that stand in the scene.
void ShowKit(Gallery& gallery) {
    // Asked here because Clear and all the building below would otherwise be done for nothing.
    if (!gallery.Wants("kit")) return;
    gallery.Clear();
    gallery.Look({-8, 0, -20}, {-8, 0, 0});
    SceneObject& stage = SceneObject::Create("Stage");
    // The bars sink as they recede, to heights 6, 2 and -8, so that none hides another. Only the
    // nearest is green.
    for (const float depth : {0.f, 20.f, 70.f}) {
        const WorldBar bar = AddWorldBar(stage, {0, 6 - depth / 5, depth}, 6, depth > 0 ? Color::red : Color::green);
        bar.fill.SetFill(0.7f);
        // A symbol and a Cyrillic letter show whether the label can draw more than Latin text.
        bar.label.text = "Bixel ∞ Ж";
    }
    AddWorldText(stage, "3D text", {4, -5, 0}, 3, false).object.SetEuler({0, 40, 0});

    SceneObject& canvas = SceneObject::Create("Canvas").Add<Canvas>().object;
    ScrollList& list =
        kit::AddList(kit::AddCard(canvas, place::At(place::left, {60, 0}, {860, 800}), "Kit"), place::Fill());
    SceneObject& rows = list.content->object;
    const Placement row = place::Sized({760, theme::rowHeight});
    kit::AddSlider(kit::AddLabelledRow(rows, "Slider", row.size.x, 400), "Slider", place::Fill()).SetValue(0.6f);
    kit::AddCheckBox(rows, "Ticked", row).SetOn(true);
    InputField& secret = kit::AddField(rows, "Password", row);
    secret.content = InputField::Content::Password;
    secret.SetText("sleigh");
    // Shows the field as it looks while someone types in it.
    secret.BeginEditing();
    kit::AddButton(rows, "Disabled", row, {}).SetInteractable(false);
    // Seven more, which makes eleven rows in the list.
    for (int more = 1; more < 8; ++more) kit::AddButton(rows, fmt::format("Row {}", more), row, {});
    gallery.Snap("kit");
}

void ShowLobby(Gallery& gallery) {
    for (int bots = 0; bots < 5; ++bots) gallery.Press("Add Bot");
    Show(gallery, "lobby");
    gallery.Press("Map");
    Show(gallery, "lobby maps");
    gallery.Press("Close");
    gallery.Press("Start");
    Show(gallery, "lobby countdown");
    RunUntilShown(gallery, MenuManager::LOADSCREEN);
    // Three frames instead of the 24 that Show waits, because loading goes on meanwhile and the
    // screen gives way to the match.
    gallery.Run(0.05f);
    gallery.Snap("loading");
}

/// Switches on all that can be on the HUD at once.
void CrowdHud() {
    GameManager& game = *GameManager::instance;
    MenuManager& menu = *MenuManager::instance;
    // The index of an icon in the list doubles as its BUFFICONS value.
    for (int kind = 0; kind < menu.buffIcons->buffIcons.Count(); ++kind)
        menu.buffIcons->ActivateBuff(BuffIcons::BUFFICONS{kind});
    menu.ActivateItemUI(Picture::Icon("hud/ammo"));
    game.InGameDebug("You have crumbled Bot 3", true);
    game.InGameSmallDebug("Bot 1 has crunched Bot 2", false);
    game.SpawnNotification(Picture::Icon("menu/star"), {}, Color::yellow, "Enemy team got an egg :(");
    const SceneObject& eye = Camera::Showing()->object;
    // Placed 30 units straight ahead of the current camera, so that it is in view wherever the
    // player stands.
    FloatingText::Show({.text = "12", .position = eye.Position() + eye.Forward() * 30});
}

void ShowBixelMatch(Gallery& gallery) {
    OpenBotLobby(gallery);
    ShowLobby(gallery);
    RunUntilShown(gallery, MenuManager::INGAME);
    gallery.Run(1);
    Show(gallery, "hud");
    CrowdHud();
    // Six frames here and 24 in Show put the picture half a second after the messages appear.
    gallery.Run(0.1f);
    Show(gallery, "hud crowded");

    MenuManager& menu = *MenuManager::instance;
    menu.DisplayInGameInfo();
    Show(gallery, "scoreboard");
    // Without this the scoreboard would still lie under the pause page, and below, the pause page
    // under the respawn page.
    menu.DisableShownMenus();
    menu.ShowMenu(MenuManager::PAUSE);
    Show(gallery, "pause");
    menu.DisableShownMenus();
    menu.ShowMenu(MenuManager::RESPAWN);
    BixelRespawnTimer::instance->StartCountdown();
    Show(gallery, "respawn");
    // The player's own team is passed as the winner, which gives the victory picture.
    GameManager::instance->GameOver(BixelNetworkManager::GetNetworkTeam());
    AchievementManager::instance->UnlockAchievement("BixelWin");
    gallery.Run(1);
    gallery.Snap("victory");
}

void ShowSantaMatch(Gallery& gallery) {
    OpenBotLobby(gallery);
    // The player changes sides before the bots join and the match starts.
    for (const char* label : {"Switch Team", "Add Bot", "Add Bot", "Start"}) gallery.Press(label);
    RunUntilShown(gallery, MenuManager::INGAME);
    gallery.Run(1);
    MenuManager::instance->ChangeUltimateBar(100);
    Show(gallery, "hud santa");
    // The player is on the other side now, so the same call with team 0 gives the defeat picture.
    GameManager::instance->GameOver(0);
    gallery.Run(1);
    gallery.Snap("defeat");
}

bool WantsAny(const Gallery& gallery, std::initializer_list<std::string_view> names) {
    return std::ranges::any_of(names, [&](std::string_view name) { return gallery.Wants(name); });
}

const GalleryFamily menus("menus", [](Gallery& gallery) {
    ShowKit(gallery);
    ShowPages(gallery);
    // Launching a match is slow, so it is done only for a picture that needs it. "lobby" and "hud"
    // can be left out: a filter that matches either also matches the longer "lobby maps" or "hud
    // crowded". A new picture whose name does not begin another one here must be added.
    if (WantsAny(gallery, {"lobby maps", "lobby countdown", "loading", "hud crowded", "scoreboard", "pause", "respawn",
                           "victory"}))
        ShowBixelMatch(gallery);
    if (WantsAny(gallery, {"hud santa", "defeat"})) ShowSantaMatch(gallery);
});

} // namespace
} // namespace tolvenar
