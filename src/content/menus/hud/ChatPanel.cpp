#include "content/menus/Pages.h"
#include "content/menus/kit/Flourishes.h"
#include "content/sound/Sounds.h"
#include "game/match/chat/RoomChat.h"

namespace tolvenar {
namespace {

constexpr float inputHeight = 64;

void AddPanelTo(SceneObject& area, RoomChat& chat) {
    // Clear of the HUD's health and buffs below it, and of the dialogues beside it.
    SceneObject& box = AddRect(area, "Chat box", place::At(place::bottomLeft, {36, 310}, {536, 318})).object;
    box.SetActive(false);
    chat.chatBox = box;
    Image& well = kit::AddWell(box, place::Fill(0, 0, 0, inputHeight + 8));
    well.SetAlpha(0.94f);
    SceneObject& window = AddRect(well.object, "History", place::Fill(20, 14, 20, 14)).object;
    window.Add<UiGroup>().clip = true;
    TextStyle style = theme::Paragraph(28, place::bottomLeft);
    style.shrinkToFit = false;
    chat.chatText = AddText(window, "", place::Fill(), style, theme::text);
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
    const kit::Action write = [close, &chat] {
        close();
        chat.Open();
    };
    options.focus.back =
        kit::AddButton(options.body, "Done", place::At(place::bottomLeft, {}, size), close, {.icon = "check"});
    kit::AddButton(options.body, "Write", place::At(place::bottomRight, {}, size), write, {theme::go, "chat"});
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
    menus.pauseEntries.Add({"Chat", openOptions, {palette::teal, "chat"}});
}

} // namespace tolvenar
