/*
 * Builds three question dialogues about the tutorials and adds the title entry that opens the
 * general one. The other two are stored in the MenuManager, which also supplies the actions for
 * their "Skip" and "Not Now" answers. AddQuestion gives the buttons a second handler that hides
 * the dialogue, so an answer's own action need not close anything.
 */
#include "content/menus/Pages.h"

namespace tolvenar {
namespace {

constexpr Vec2 buttonSize{380, 96};

/// A question beside a portrait. The first answer is the suggested one, and the last is the way back.
SceneObject& AddQuestion(const MenuBuilder& menus, const std::string& title, const std::string& text, Picture portrait,
                         const List<MenuEntry>& answers) {
    // The dialogue grows with its answers: three need 100 + 3 * 380 = 1240 plus three gaps, two
    // need 860 plus two gaps.
    const float width = 100 + static_cast<float>(answers.Count()) * (buttonSize.x + theme::gap);
    const kit::Dialogue prompt = kit::AddDialogue(menus.At(MenuBuilder::Depth::Dialogue), title, {width, 500});
    SceneObject& speech = AddRow(prompt.body, place::Band(place::top, 0, 230), theme::padding);
    AddPicture(speech, "Portrait", place::Sized({220, 220}), std::move(portrait));
    AddText(speech, text, place::Sized({width * 0.62f, 220}), theme::Paragraph(38, place::left), theme::text);

    SceneObject& row = AddRow(prompt.body, place::Band(place::bottom, 0, buttonSize.y), theme::gap);
    const auto buttons = MenuBuilder::AddEntries(row, answers, buttonSize);
    // The handler binds to the root object itself, because the local `prompt` is gone by the time
    // a button is pressed.
    for (const Ref<Selectable>& button : buttons)
        button.As<Button>()->onClick.Add([&root = prompt.root] { root.SetActive(false); });
    // Both ends of the list are read without a check, so a question needs at least one answer.
    prompt.focus.firstSelected = buttons.front();
    prompt.focus.back = buttons.back().As<Button>();
    return prompt.root;
}

} // namespace

void pages::Tutorials(MenuBuilder& menus) {
    GameManager& game = menus.game;
    MenuManager& menu = menus.menu;
    const MenuEntry bixel{"Bixel Tutorial", [&game] { game.PlayBixelTutorial(); }, {theme::go}};
    const MenuEntry santa{"Santa Tutorial", [&game] { game.PlaySantaTutorial(); }, {theme::go}};
    // Does nothing itself, as the handler from AddQuestion closes the dialogue.
    const MenuEntry back{"Back", [] {}, {theme::stop, "back"}};

    menu.tutorialPrompt =
        AddQuestion(menus, "New here?", "Learn to run, climb and fight in two minutes, before Santa gets hungry.",
                    game.bixelIcons[0], {bixel, {"Skip", [&menu] { menu.PlayTutorialQuestion(); }}, back});
    menu.santaTutorialPrompt =
        AddQuestion(menus, "Now be Santa!", "In most matches one player is the giant. Try on his boots?",
                    game.santaIcons[0], {santa, {"Not Now", [&menu] { menu.LoadStartMenu(); }}});

    SceneObject& choice = AddQuestion(menus, "Tutorial", "Learn to play as a little Bixel, or as the giant Santa.",
                                      game.bixelIcons[0], {bixel, santa, back});
    menus.titleEntries.Add({"Tutorial", [&choice] { choice.SetActive(true); }, {palette::purple, "book"}});
}

} // namespace tolvenar
