/*
 * Builds the still pieces of a page: cards, wells, bars, pictures, the logo and dialogues. Later
 * children draw over earlier ones, so each function adds its background first. Many return an
 * inner object for the caller to fill, and the outer one is then reached through Parent(), as the
 * waiting card and the dialogues do with the body from AddCard.
 */
#include "content/menus/kit/Flourishes.h"
#include "content/menus/kit/Kit.h"
#include "game/screens/widgets/SmallWidgets.h"

namespace tolvenar::kit {

Picture Icon(const std::string& name) { return Picture::Icon("menu/" + name); }

SceneObject& AddCard(SceneObject& parent, const Placement& placement, const std::string& title) {
    constexpr float corner = 36, titleHeight = 64;
    SceneObject& card = AddRect(parent, title.empty() ? "Card" : title, placement).object;
    Image& face = AddPanel(card, "Face", place::Fill(), theme::card.WithAlpha(0.98f), corner);
    face.shade = Color::white * 0.72f;
    face.border = 4;
    face.borderColor = theme::rim;
    // The snow sticks out past the top corners of the card, and it comes after the face so that it
    // lies on top of it.
    AddPicture(card, "Snow", place::At(place::topLeft, {-14, 24}, {196, 56}), Icon("snow-cap"));
    AddPicture(card, "Snow", place::At(place::topRight, {10, 15}, {126, 36}), Icon("snow-cap"));
    if (!title.empty())
        AddText(card, title, place::Band(place::top, -22, 56, theme::padding), theme::Heading(46), theme::accent);
    // A title pushes the body down by 64 units; without one the padding is the same on all four
    // sides.
    const float top = theme::padding + (title.empty() ? 0 : titleHeight);
    return AddRect(card, "Body", place::Fill(theme::padding, top, theme::padding, theme::padding)).object;
}

Image& AddWell(SceneObject& parent, const Placement& placement, float corner) {
    return AddPanel(parent, "Well", placement, theme::well, corner);
}

void AddScrim(SceneObject& parent, float opacity) {
    // Reaches 2 units past each edge, so that no undimmed line is left around the rim.
    AddPanel(parent, "Scrim", place::Fill(-2), theme::dark.WithAlpha(opacity));
}

Image& AddFramedPicture(SceneObject& parent, const Placement& placement, Picture picture) {
    Image& image = AddPicture(AddWell(parent, placement).object, "Picture", place::Fill(), std::move(picture));
    image.fit = Image::Fit::Cover;
    // The same corner as the well behind it, which would otherwise peep out at the corners.
    image.cornerRadius = theme::corner;
    image.border = 5;
    image.borderColor = palette::snow;
    return image;
}

Image& AddBar(SceneObject& parent, const Placement& placement, Color color) {
    Image& well = AddWell(parent, placement, Image::round);
    well.SetAlpha(0.85f);
    well.border = 3;
    well.borderColor = palette::snow;
    // An inset of 7 leaves 4 units of the well visible inside its border of 3.
    Image& fill = AddPanel(well.object, "Fill", place::Fill(7), color, Image::round);
    fill.sheen = 0.55f;
    fill.shade = Color::white * 0.68f;
    return fill;
}

SceneObject& AddLabelledRow(SceneObject& parent, const std::string& label, float width, float valueWidth) {
    constexpr float height = theme::rowHeight + 12, inset = 24;
    SceneObject& row = AddWell(parent, place::Sized({width, height})).object;
    row.name = label;
    // The label stops 24 units short of the value. In a row 600 wide with a value of 200, the
    // label runs from 24 to 352 and the value from 376 to 576.
    AddText(row, label, place::Fill(inset, 0, valueWidth + 2 * inset, 0), theme::Body(), theme::text);
    return AddRect(row, "Value", place::At(place::right, {-inset, 0}, {valueWidth, height - 20})).object;
}

SceneObject& AddWaitingCard(SceneObject& parent, const std::string& doing) {
    SceneObject& card = AddCard(parent, place::At(place::center, {0, 60}, {640, 220}));
    AddPicture(card, "Snowflake", place::At(place::center, {-210, 0}, {110, 110}), Icon("snowflake"))
        .object.Add<Sway>()
        .rock = 60;
    AddText(card, doing, place::Fill(170, 0, 0, 0), theme::Heading(68, place::left), theme::text).object.Add<Dots>();
    // AddCard gave the body, so its parent is returned: hiding that hides the whole card and not
    // just its contents.
    return *card.Parent();
}

SceneObject& AddLogo(SceneObject& parent, Vec2 corner, Vec2 position, float scale) {
    constexpr std::string_view name = "Tolvenar";
    // These tables and the colors are read by letter, so each needs at least as many entries as
    // the name has letters. The widths add up to 928, which fits the 1000 units of the logo.
    constexpr float widths[] = {132, 128, 74, 122, 122, 128, 126, 96}, tilts[] = {7, -4, 3, -3, 4, -3, 3, -6};
    constexpr Color colors[] = {palette::red,  palette::orange, palette::gold,   palette::green,
                                palette::teal, palette::blue,   palette::purple, palette::rose};
    SceneObject& logo = AddRect(parent, "Logo", place::At(corner, position, {1000, 300})).object;
    logo.SetLocalScale(scale);

    // Dark behind icing behind sugar, each for the whole word, so that the letters melt together.
    const std::pair<float, Color> coats[] = {{30, theme::dark}, {14, palette::white}, {0, {}}};
    for (const auto& [outline, outlineColor] : coats) {
        SceneObject& word = AddRow(logo, place::Fill(), 0);
        for (std::size_t i = 0; i < name.size(); ++i) {
            const TextStyle style{.font = Font::Title,
                                  .fontSize = i == 0 ? 290.f : 250.f,
                                  .shrinkToFit = false,
                                  .outline = outline,
                                  .outlineColor = outlineColor,
                                  .shadow = outlineColor == theme::dark ? 14.f : 0};
            // The row places the cell and Sway moves the letter inside it, so the layout and the
            // bobbing do not work on the same rect.
            SceneObject& cell = AddRect(word, "Letter", place::Sized({widths[i], 250})).object;
            Text& letter = AddText(cell, {name[i]}, place::Fill(), style, colors[i]);
            letter.sheen = 0.22f;
            letter.shade = Color::white * 0.8f;
            auto& sway = letter.object.Add<Sway>();
            // Sway turns 2 radians a second, so each letter follows the one before it by 0.35
            // seconds. The phase and tilt depend on the letter alone, which keeps its three coats
            // together.
            sway.phase = -0.7f * static_cast<float>(i);
            sway.tilt = tilts[i];
            // Only the first letter of the last coat goes on to get the hat, or there would be
            // three of them. As a child of that letter it sways along.
            if (i > 0 || outline > 0) continue;
            AddPicture(letter.object, "Hat", place::At(place::top, {4, 138}, {200, 200}), Icon("hat"));
        }
    }
    return logo;
}

Dialogue MakeDialogue(SceneObject& root, const std::string& title, Vec2 size) {
    // The scrim goes in before the card, which would otherwise be dimmed as well.
    AddScrim(root);
    SceneObject& body = AddCard(root, place::Sized(size), title);
    // The entrance sits on the card and not on the root, so the scrim neither grows nor rises with
    // it.
    Entrance::AddTo(*body.Parent()).startScale = 0.9f;
    auto& focus = root.Add<FocusScope>();
    focus.modal = true;
    return {root, body, focus};
}

Dialogue AddDialogue(SceneObject& parent, const std::string& title, Vec2 size) {
    SceneObject& root = AddRect(parent, title).object;
    // Hidden before it is filled, so that the entrance and the modal focus wait until the caller
    // shows it. MakeDialogue by itself leaves the root shown or hidden as it was.
    root.SetActive(false);
    return MakeDialogue(root, title, size);
}

} // namespace tolvenar::kit
