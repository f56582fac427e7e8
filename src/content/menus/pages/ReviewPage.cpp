/*
 * Builds the prompt that asks for a review, or for a kind word to friends when no address is set.
 * A RequestReview on each of the two main pages shares this one prompt. The function uses those
 * panels, the connection prompt and the character display, so all of them must exist before it
 * runs.
 */
#include "content/menus/Pages.h"
#include "game/screens/select/CharacterDisplay.h"
#include "game/screens/services/RequestReview.h"
#include "game/screens/widgets/SmallWidgets.h"
#include "game/screens/widgets/Switches.h"

#include <cstdlib>

namespace tolvenar {

void pages::Review(MenuBuilder& menus) {
    // Whoever hands the game out may have a page for reviews; without one, word of mouth will do.
    const char* const setting = std::getenv("TOLVENAR_REVIEW_URL");
    // getenv gives null for a variable that is not set, and a string cannot be made from null.
    // Unset and empty then count as the same: no address.
    const std::string address = setting ? setting : "";

    const kit::Dialogue prompt = kit::AddDialogue(menus.At(MenuBuilder::Depth::Dialogue), "Having fun?", {860, 500});
    SceneObject& stars = AddRow(prompt.body, place::Band(place::top, 0, 110), 10);
    for (int i = 0; i < 5; ++i)
        AddPicture(stars, "Star", place::Sized({100, 100}), kit::Icon("star")).color = theme::accent;
    AddText(prompt.body,
            address.empty() ? "Tolvenar is best in company. Will you put in a good word with your friends?"
                            : "A review helps others find Tolvenar. Will you leave one?",
            place::Fill(20, 110, 20, 100), theme::Paragraph(36), theme::text);

    constexpr Vec2 size{380, 90};
    const kit::Action close = [&root = prompt.root] { root.SetActive(false); };
    prompt.focus.back = kit::AddButton(prompt.body, "Not now", place::At(place::bottomLeft, {}, size), close);
    Button& yes =
        kit::AddButton(prompt.body, "Yes!", place::At(place::bottomRight, {}, size), close, {theme::go, "check"});
    // Yes already closes the prompt through `close`; these handlers are added to that, where an
    // assignment would replace it.
    yes.onClick.Add(RequestReview::SetClickedYes);
    // The address is copied into the handler, because the local string is gone by the time of a
    // click.
    if (!address.empty())
        yes.onClick.Add([&link = yes.object.Add<LoadUrl>(), address] { link.OpenSpecificURl(address); });

    SceneObject& display = menus.game.charDisplay->object;
    // Both prompts get the same character display.
    prompt.root.Add<ReviewPrompt>().bixelDisplay = display;
    menus.network.failedToConnectPrompt->Get<FailedToConnectPrompt>()->characterDisplays = display;
    for (const int id : {MenuManager::MAIN, MenuManager::SINGLEPLAYER})
        menus.menu.Panel(id)->Add<RequestReview>().reviewPrompt = prompt.root;
}

} // namespace tolvenar
