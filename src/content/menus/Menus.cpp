/*
 * Assembles the menu canvas under the managers. One builder is made for the whole run; the camera,
 * the backdrop and the notices come first, then the recipes run in table order, each getting that
 * same builder. The order is a dependency, because recipes leave things in the builder for later
 * ones: the HUD leaves the parent of the touch controls, the chat uses the corners of the lobbies,
 * and the last recipes turn the collected entries into buttons.
 */
#include "content/menus/Menus.h"

#include "content/menus/Pages.h"
#include "content/menus/kit/Flourishes.h"
#include "content/sound/Sounds.h"
#include "content/stage/WinterCove.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "game/match/menu/Countdown.h"
#include "game/screens/widgets/SmallWidgets.h"

namespace tolvenar {
namespace {

/// A new page is one more recipe here. Its entries are listed in this order too.
constexpr void (*recipes[])(MenuBuilder&) = {
    pages::Hud,
    pages::TouchLayout,
    pages::Loading,
    pages::QuickMatch,
    pages::CustomGameLobby,
    pages::CustomGames,
    pages::Chat,
    pages::Tutorials,
    pages::Challenges,
    pages::Characters,
    pages::Statistics,
    pages::Achievements,
    pages::Settings,
    // Last, as they list the entries:
    pages::MatchOverlays,
    pages::Home,
    pages::Review,
};

void AddCamera(const MenuBuilder& menus) {
    SceneObject& camera = menus.managers.AddChild("Menu camera", cove_set::viewpoint, Quat::Euler(-5, 0, 0));
    camera.Add<Camera>().fieldOfView = 50;
    camera.Add<AudioListener>();
    camera.Add<ScreenEffects>(menus.game.mainMapEffects);
    menus.game.uiCam = camera;
}

/// Darkens the top of the scene a little, so that the pages' titles stand out.
void AddBackdrop(const MenuBuilder& menus) {
    Image& dusk = AddPanel(menus.At(MenuBuilder::Depth::Backdrop), "Backdrop", place::Band(place::top, 2, 240, -2),
                           theme::dark.WithAlpha(0.55f));
    dusk.shade = Color::white.WithAlpha(0);
    menus.menu.backgroundScreen = dusk.object;
}

// The plate is a sibling of the line, not its parent, so it can start hidden while the line and
// its cue stay active. A hidden parent would take both with it.
void AddNotices(const MenuBuilder& menus) {
    SceneObject& front = menus.At(MenuBuilder::Depth::Notice);
    const Placement spot = place::At(place::top, {0, -16}, {700, 88});
    Image& plate = AddPanel(front, "Notice", spot, theme::dark, Image::round);
    plate.border = 4;
    plate.borderColor = theme::accent;
    plate.object.SetActive(false);
    Text& notice = AddText(AddRect(front, "Notice line", spot).object, "", place::Fill(32, 6, 32, 6),
                           theme::Heading(44), theme::accent);
    auto& cue = notice.object.Add<TextCue>();
    cue.soundFor = [](const std::string&) { return &sounds::Notify; };
    cue.backdrop = plate.object;
    menus.game.debugText = notice;

    auto& countdown = menus.managers.Add<Countdown>();
    countdown.text = AddText(front, "", place::Band(place::top, -40, 90), theme::Heading(80), theme::text);
    menus.menu.cd = countdown;
}

} // namespace

List<SceneStep> MenuSceneSteps() { return {cove_set::BuildShore, cove_set::BuildParty}; }

void BuildMenus(SceneObject& managers) {
    // Lives just for this call, so callbacks that pages leave behind must hold the managers'
    // components or scene objects, not a reference to the builder.
    MenuBuilder menus(managers);
    managers.Add<CursorChanger>().cursor = kit::Icon("cursor");
    AddCamera(menus);
    AddBackdrop(menus);
    AddNotices(menus);
    for (const auto recipe : recipes) recipe(menus);
}

} // namespace tolvenar
