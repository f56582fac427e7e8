#pragma once

#include "content/menus/kit/Kit.h"
#include "game/match/GameManager.h"
#include "game/match/MenuManager.h"
#include "game/match/network/BixelNetworkManager.h"

#include <array>

namespace tolvenar {

/// A full-screen page with a title and a way back.
struct Page {
    int id;
    SceneObject& root;
    SceneObject& body;   // 1760 x 880, in the middle of the screen
    SceneObject& corner; // a row at the top right, for small controls
    Text& title;
    Button& back;
};

/// A button that a page puts on one of the pages that lead to others.
struct MenuEntry {
    std::string label;
    kit::Action onClick;
    kit::ButtonLook look;
    /// Sees the finished button, for whatever else it needs.
    std::function<void(Button&)> finish;
};

/// What the recipes of the pages build on.
class MenuBuilder {
public:
    /// From the back to the front.
    enum class Depth { Backdrop, Page, Overlay, Dialogue, Loading, Notice, Count };

    SceneObject& managers;
    MenuManager& menu;
    GameManager& game;
    BixelNetworkManager& network;

    /// Listed in the order in which they are added.
    List<MenuEntry> titleEntries, mainEntries, offlineEntries, pauseEntries, respawnEntries;
    /// On the HUD, and hidden by the pause: the parent of the on-screen controls.
    Ref<SceneObject> touchControls;
    /// The `Page::corner` of the custom lobby, and of quick match.
    Ref<SceneObject> lobbyCorner, quickMatchCorner;

    explicit MenuBuilder(SceneObject& managers);

    SceneObject& At(Depth depth) const { return *depths[static_cast<std::size_t>(depth)]; }
    /// An empty, hidden, full-screen panel under that menu id.
    SceneObject& AddMenuPanel(int id, const std::string& name, Depth depth = Depth::Page) const;
    /// Without `onBack` it leads to the main page that fits, or to the pause page in a match.
    Page AddPage(int id, const std::string& title, kit::Action onBack = {}, Depth depth = Depth::Page) const;
    /// Where keys and gamepads start on that panel; a page's back button until this is called.
    void SetFirstSelected(int id, Selectable& control) const;
    kit::Action Opens(int id) const;

    /// Adds the entries' buttons to a row or column.
    static List<Ref<Selectable>> AddEntries(SceneObject& parent, const List<MenuEntry>& entries, Vec2 size);

private:
    std::array<Ref<SceneObject>, static_cast<std::size_t>(Depth::Count)> depths;
};

} // namespace tolvenar
