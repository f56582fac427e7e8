/*
 * Supplies the parts that lobby pages have in common: the seats, the countdown and the menu entry
 * for online play. The first two build scene objects, and AddSeats also files each seat's pieces
 * in the lobby, which can then update them. OnlineEntry builds nothing itself; it returns an entry
 * whose last part changes the button once that exists.
 */
#include "content/menus/pages/LobbyWidgets.h"

#include "content/menus/kit/Flourishes.h"
#include "content/sound/Sounds.h"
#include "game/match/browser/ConnectionWidgets.h"

namespace tolvenar {

void AddSeats(SceneObject& parent, GameLobby& lobby, float width, bool hostControls) {
    constexpr float height = 74, buttonSize = 60;
    SceneObject& column = AddColumn(parent, place::Fill(), 8);
    for (int number = 1; number <= GameManager::SEATS; ++number) {
        // The slot collects its pieces as they are built and goes into the lobby last, complete.
        // Without host controls, switchTeam and kick stay as the slot had them.
        GameLobby::Slot slot{.bgColor = palette::navy};
        slot.pic = AddPanel(column, "Seat", place::Sized({width, height}), slot.bgColor, theme::corner);
        slot.pic->shade = Color::white * 0.7f;
        SceneObject& seat = slot.pic->object;
        SceneObject& badge = kit::AddWell(seat, place::At(place::left, {8, 0}, {60, 60}), Image::round).object;
        slot.teamIcon = AddPicture(badge, "Team", place::Fill(3));
        // With host controls the name stops 160 short of the right edge: two buttons of 60 and the
        // inset of 10 take 130, which leaves 30 for the gaps.
        slot.name = AddText(seat, "", place::Fill(84, 0, hostControls ? 160 : 16, 0), theme::Heading(38, place::left),
                            theme::text);
        if (hostControls) {
            SceneObject& buttons = AddRow(seat, place::Fill(10), theme::gap, place::right);
            const Placement round = place::Sized({buttonSize, buttonSize});
            // The buttons get no action here. The seat number in the name tells them apart, as in
            // "Switch seat 3".
            slot.switchTeam = kit::AddIconButton(buttons, fmt::format("Switch seat {}", number), round, {},
                                                 {palette::purple, "swap"});
            slot.kick =
                kit::AddIconButton(buttons, fmt::format("Kick seat {}", number), round, {}, {theme::stop, "close"});
        }
        lobby.players.Add(slot);
    }
}

Text& AddLobbyCountdown(SceneObject& parent, const Placement& placement) {
    Text& seconds = AddText(parent, "", placement, theme::Figures(placement.size.y), theme::accent);
    seconds.sheen = 0.6f;
    seconds.shade = palette::orange;
    // The sound depends on the new text alone: "3", "2" and "1" tick, and "0" plays Go.
    seconds.object.Add<TextCue>().soundFor = [](const std::string& text) {
        return text == "0" ? &sounds::Go : &sounds::Tick;
    };
    seconds.object.SetActive(false);
    return seconds;
}

MenuEntry OnlineEntry(std::string label, kit::Action onClick, kit::ButtonLook look) {
    // Needs the finished button, since it takes the button's present colour as the one to return
    // to. The action is copied and not moved, so the same entry can make more than one button.
    const auto guard = [onClick = std::move(onClick)](Button& button) {
        auto& online = button.object.Add<ConnectedOnlyButton>();
        online.image = button.image;
        online.orig = button.image->color;
        online.notConnected = Color::Hex(0x7c839c);
        online.onClickConnected = onClick;
        button.onClick = [&online] { online.OnClick(); };
    };
    return {std::move(label), {}, std::move(look), guard};
}

} // namespace tolvenar
