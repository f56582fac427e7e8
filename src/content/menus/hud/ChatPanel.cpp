/*
 * Builds one chat box that serves both the match and the lobbies, and one dialogue with its
 * settings. A chat component on the managers is handed the widgets as they are made, and their
 * callbacks lead back to it. Two small components then follow the state of each frame: one moves
 * the box to suit the page beneath it, the other fits the history's backing to its text. The
 * lobbies have to be built first, as their corners receive a button here.
 */
#include "content/menus/Pages.h"
#include "content/menus/kit/Flourishes.h"
#include "content/sound/Sounds.h"
#include "game/match/chat/RoomChat.h"

namespace tolvenar {
namespace {

constexpr float inputHeight = 64, width = 536, tallestHistory = 246, sideMargin = 20, margin = 14;

// Over a match, clear of the HUD's health and buffs below it and of the dialogues beside it; in a lobby, low on the
// right, clear of the seats.
constexpr Placement matchSpot = place::At(place::bottomLeft, {36, 310}, {width, inputHeight});
// Narrower than in a match, 470 against 536, so the same history can wrap into more lines after a
// move.
constexpr Placement lobbySpot = place::At(place::bottomRight, {-100, 210}, {470, inputHeight});

/// Moves the chat to where the page beneath it leaves room.
class PlaceChat : public Component {
public:
    void OnAfterFrame() override {
        const MenuManager& menu = *MenuManager::instance;
        const bool lobby = menu.IsShown(MenuManager::CUSTOM) || menu.IsShown(MenuManager::CLASSIC);
        // The cast assigns just the placement part of the rectangle and leaves the rest of that
        // component alone.
        static_cast<Placement&>(*object.Get<UiRect>()) = lobby ? lobbySpot : matchSpot;
    }
};

/// Keeps the history's backing no taller than its lines, so that one word does not hide a corner of the match.
class FitToHistory : public Component {
public:
    Ref<Text> history;
    Ref<UiRect> box;

    void OnAfterFrame() override {
        // Measures again only when the text or the width has changed. The stored width starts at
        // 0, so the first frame gets past this check even with an empty history and folds the
        // backing away.
        if (measured == history->text && measuredWidth == box->size.x) return;
        measured = history->text;
        measuredWidth = box->size.x;
        const float lines = history->Measure(box->size.x - 2 * sideMargin).y;
        object.Get<UiRect>()->size.y = measured.empty() ? 0 : std::min(lines + 2 * margin, tallestHistory);
    }

private:
    std::string measured;
    float measuredWidth = 0;
};

void AddPanelTo(SceneObject& area, RoomChat& chat) {
    SceneObject& box = AddRect(area, "Chat box", matchSpot).object;
    box.Add<PlaceChat>();
    box.SetActive(false);
    chat.chatBox = box;
    Image& well = kit::AddWell(box, place::Band(place::bottom, inputHeight + 8, 0));
    well.SetAlpha(0.9f);
    SceneObject& window = AddRect(well.object, "History", place::Fill(sideMargin, margin, sideMargin, margin)).object;
    window.Add<UiGroup>().clip = true;
    TextStyle style = theme::Paragraph(28, place::bottomLeft);
    // With shrinking on, a long history would get smaller and smaller print instead of running out
    // of the clipped window at the top.
    style.shrinkToFit = false;
    chat.chatText = AddText(window, "", place::Fill(), style, theme::text);
    auto& fit = well.object.Add<FitToHistory>();
    fit.history = chat.chatText;
    fit.box = box.Get<UiRect>();
    chat.chatText->object.Add<TextCue>().soundFor = [](const std::string&) { return &sounds::Tick; };

    chat.chatInput =
        kit::AddField(box, "Message", place::Band(place::bottom, 0, inputHeight), RoomChat::longestMessage);
    chat.chatInput->navigable = false;
    chat.chatInput->object.SetActive(false);
}

/// Returns what opens them.
kit::Action AddOptions(const MenuBuilder& menus, RoomChat& chat) {
    const kit::Dialogue options = kit::AddDialogue(menus.At(MenuBuilder::Depth::Dialogue), "Chat", {760, 460});
    chat.chatDisable = kit::AddCheckBox(options.body, "Disable chat", place::Band(place::top, -10, theme::rowHeight));
    chat.filterChatToggle =
        kit::AddCheckBox(options.body, "Filter rude words", place::Band(place::top, -100, theme::rowHeight));
    chat.chatDisable->onChanged = [&chat](bool) { chat.SettingsChanged(); };
    chat.filterChatToggle->onChanged = [&chat](bool) { chat.SettingsChanged(); };

    constexpr Vec2 size{330, 90};
    const kit::Action close = [&root = options.root] { root.SetActive(false); };
    // Closes the dialogue before opening the input, so that the two do not compete for the
    // player's keys.
    const kit::Action write = [close, &chat] {
        close();
        chat.Open();
    };
    options.focus.back =
        kit::AddButton(options.body, "Done", place::At(place::bottomLeft, {}, size), close, {.icon = "check"});
    kit::AddButton(options.body, "Write", place::At(place::bottomRight, {}, size), write, {theme::go, "chat"});
    // Binds to the scene object itself and not to the local `options`, so the action still works
    // after this function has returned.
    return [&root = options.root] { root.SetActive(true); };
}

} // namespace

void pages::Chat(MenuBuilder& menus) {
    auto& chat = menus.managers.Add<RoomChat>();
    chat.netView = menus.network.netView;
    AddPanelTo(AddRect(menus.At(MenuBuilder::Depth::Dialogue), "Chat area").object, chat);
    const kit::Action openOptions = AddOptions(menus, chat);

    for (const Ref<SceneObject>& corner : {menus.quickMatchCorner, menus.lobbyCorner})
        kit::AddIconButton(*corner, "Chat", place::Sized({88, 88}), openOptions, {palette::teal, "chat"});
    // Takes effect because the pause page is built later and copies this list at that moment.
    menus.pauseEntries.Add({"Chat", openOptions, {palette::teal, "chat"}});
}

} // namespace tolvenar
