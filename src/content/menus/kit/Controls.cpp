/*
 * Builds the controls a player can use and wires up how they look and sound. Most go through
 * AddControl, which makes the rect, adds the component and has Dress hang an outline and an
 * EventTrigger on it. Faces, wells and labels come after that, so that they draw over the outline
 * and can find the trigger. Larger controls reuse smaller ones: tabs are choices, and a number
 * field is a text field with two icon buttons. Handlers keep references to the components they
 * drive, so these have to last as long as the handlers do.
 */
#include "content/menus/kit/Flourishes.h"
#include "content/menus/kit/Kit.h"
#include "content/sound/Sounds.h"
#include "game/match/menu/InputGuards.h"
#include "game/screens/widgets/ButtonOutline.h"
#include "game/screens/widgets/ScaleButton.h"

namespace tolvenar::kit {
namespace {

constexpr float lip = 8; // how far a button stands proud

// T has to be a Selectable, since Dress takes one. The default corner suits controls with a plain
// well or panel; buttons pass their own, so that the outline follows their rounder shape.
template <class T>
T& AddControl(SceneObject& parent, const std::string& name, const Placement& placement, float corner = theme::corner) {
    T& control = AddRect(parent, name, placement).object.Add<T>();
    Dress(control, corner);
    return control;
}

/// A glossy sweet on a darker base, which sinks while it is held.
Image& AddFace(SceneObject& control, Color color, float corner) {
    Image& base = AddPanel(control, "Base", place::Fill(), color * 0.55f, corner);
    base.border = 3;
    base.borderColor = theme::dark;
    Image& face = AddPanel(control, "Face", place::Fill(3, 3, 3, lip + 2), color, corner - 3);
    face.sheen = 0.28f;
    face.shade = Color::white * 0.92f;
    const Ref<UiRect> rect = face.object.Get<UiRect>();
    const auto trigger = control.Get<EventTrigger>();
    // The resting height is read here, once the face has been placed, so a release returns to that
    // same value however often the button was pressed.
    const Action rise = [rect, y = rect->position.y] { rect->position.y = y; };
    trigger->onDown.Add([rect, button = control.Get<Selectable>()] {
        if (button->IsUsable()) rect->position.y = -1;
    });
    trigger->onUp.Add(rise);
    // Leaving counts as a release, or the face would stay down when the pointer is dragged off it.
    // Rising does not ask IsUsable, so a button disabled while held comes up too.
    trigger->onExit.Add(rise);
    return face;
}

// A rect stretched between its anchors can have a height of 0, like the bar in AddList. The row
// height then stands in, so that the corners and font sizes worked out from it do not shrink to
// nothing.
float HeightOf(const Placement& placement) { return placement.size.y > 0 ? placement.size.y : theme::rowHeight; }

} // namespace

// The control must already sit on its object. AddFace and AddIconButton fetch the EventTrigger
// added here, so this has to run before them.
void Dress(Selectable& control, float corner) {
    constexpr float width = 6;
    SceneObject& object = control.object;
    Image& ring = AddPanel(object, "Outline", place::Fill(-width), Color::clear, corner + width);
    // The ring reaches 6 units past the control but is 7 thick, so 1 unit runs on beneath the edge
    // of the face and no gap shows between them.
    ring.border = width + 1;
    ring.borderColor = theme::accent;
    ring.object.SetActive(false);

    auto& outline = object.Add<ActivateButtonOutline>();
    outline.image = ring.object;
    const Action chirp = [&control] {
        if (control.IsUsable()) MenuSounds::Play(sounds::ButtonHover);
    };
    auto& trigger = object.Add<EventTrigger>();
    trigger.onEnter = [&outline] { outline.ActivateImage(true); };
    // A control that is still selected keeps its outline when the pointer leaves, so someone on a
    // keyboard or gamepad does not lose their place.
    trigger.onExit = [&outline, &control] { outline.ActivateImage(control.IsSelected()); };
    trigger.onEnter.Add(chirp);
    trigger.onSelect.Add(chirp);
    object.Add<EditOutliners>();
    control.onUsed = [] { MenuSounds::Play(sounds::ButtonClick); };
}

Button& AddButton(SceneObject& parent, const std::string& label, const Placement& placement, Action onClick,
                  const ButtonLook& look) {
    const float height = HeightOf(placement), corner = height * 0.32f, iconSize = height * 0.5f;
    auto& button = AddControl<Button>(parent, label, placement, corner);
    // An empty action is not assigned, so the button keeps the onClick it was made with. The rows
    // of AddDropdown rely on this.
    if (onClick) button.onClick = std::move(onClick);
    button.image = AddFace(button.object, look.color, corner);
    // The icon and label hang from the face rather than the control, so they sink with it when it
    // is pressed.
    SceneObject& face = button.image->object;
    // A button 100 high has a corner of 32 and an icon of 50, so its label starts at 32 + 50 + 6 =
    // 88, or at 32 without an icon.
    const float inset = look.icon.empty() ? corner : corner + iconSize + 6;
    if (!look.icon.empty())
        AddPicture(face, "Icon", place::At(place::left, {corner, 0}, {iconSize, iconSize}), Icon(look.icon));
    TextStyle style = theme::Heading(height * 0.5f);
    style.outlineColor = look.color * 0.4f;
    button.label = AddText(face, label, place::Fill(inset, 0, corner, 0), style, theme::text);
    return button;
}

Button& AddIconButton(SceneObject& parent, const std::string& name, const Placement& placement, Action onClick,
                      const ButtonLook& look) {
    auto& button = AddControl<Button>(parent, name, placement, Image::round);
    if (onClick) button.onClick = std::move(onClick);
    button.image = AddFace(button.object, look.color, Image::round);
    // The icon is measured from the placement itself, 52 for a button of 100, so the placement
    // needs a real size; HeightOf does not step in here.
    AddPicture(button.image->object, "Icon", place::Sized(placement.size * 0.52f), Icon(look.icon));

    auto& scale = button.object.Add<ScaleButton>();
    const Action grow = [&scale, &button] {
        if (button.IsUsable()) scale.LerpUp();
    };
    // Shrinking is not tied to IsUsable, so a button that is disabled while enlarged still returns
    // to its size.
    const Action shrink = [&scale] { scale.LerpDown(); };
    const auto trigger = button.object.Get<EventTrigger>();
    trigger->onEnter.Add(grow);
    trigger->onSelect.Add(grow);
    trigger->onExit.Add(shrink);
    trigger->onDeselect.Add(shrink);
    return button;
}

Toggle& AddCheckBox(SceneObject& parent, const std::string& label, const Placement& placement) {
    auto& toggle = AddControl<Toggle>(parent, label, placement);
    SceneObject& row = AddWell(toggle.object, place::Fill()).object;
    Image& box = AddPanel(row, "Box", place::At(place::left, {16, 0}, {48, 48}), theme::dark, 14);
    box.border = 4;
    box.borderColor = theme::rim;
    toggle.mark = AddPanel(box.object, "Mark", place::Fill(), theme::go, 14).object;
    // The tick is a child of the mark, so both show and hide together.
    AddPicture(*toggle.mark, "Tick", place::Fill(7), Icon("check"));
    // The box ends at 16 + 48 = 64, which leaves 18 units before the label.
    AddText(row, label, place::Fill(82, 0, 16, 0), theme::Body(), theme::text);
    return toggle;
}

Toggle& AddChoice(SceneObject& parent, const std::string& label, const Placement& placement) {
    auto& toggle = AddControl<Toggle>(parent, label, placement);
    toggle.radio = true;
    toggle.tints.disabled.a = 0.75f; // those who cannot choose still want to see the choice
    Image& well = AddWell(toggle.object, place::Fill());
    well.border = 3;
    well.borderColor = theme::rim.WithAlpha(0.45f);
    Image& lit = AddPanel(toggle.object, "Lit", place::Fill(), palette::orange, theme::corner);
    lit.sheen = 0.3f;
    lit.shade = Color::white * 0.88f;
    toggle.mark = lit.object;
    // The label belongs to the toggle and not to the lit panel, so it can be read while that is
    // hidden, and it is added last so that the panel does not cover it.
    AddText(toggle.object, label, place::Fill(20, 0, 20, 0), theme::Heading(36), theme::text);
    return toggle;
}

List<Ref<Toggle>> AddTabs(SceneObject& parent, const Placement& placement, const List<std::string>& labels,
                          float tabWidth, const std::function<void(int)>& onChosen) {
    SceneObject& row = AddRow(parent, placement, theme::gap);
    List<Ref<Toggle>> tabs;
    for (const std::string& label : labels) tabs.Add(AddChoice(row, label, place::Sized({tabWidth, theme::rowHeight})));
    // This needs a second loop: each handler takes its own copy of the list, which must hold every
    // tab by then.
    for (int chosen = 0; chosen < tabs.Count(); ++chosen) {
        // The tab has no handler yet, so onChosen is not called for the first one. The caller has
        // to show the first page itself.
        tabs[chosen]->SetOn(chosen == 0);
        tabs[chosen]->onChanged = [tabs, chosen, onChosen](bool) {
            // The new state passed in is ignored and each tab is set afresh. Choosing the second
            // of three gives off, on, off, and then onChosen(1); a tab that is chosen again stays
            // on.
            for (int i = 0; i < tabs.Count(); ++i) tabs[i]->SetOn(i == chosen);
            onChosen(chosen);
        };
    }
    return tabs;
}

Slider& AddSlider(SceneObject& parent, const std::string& name, const Placement& placement) {
    auto& slider = AddControl<Slider>(parent, name, placement);
    slider.fill = AddBar(slider.object, place::Band(place::center, 0, 32), palette::orange);
    Image& knob = AddPanel(slider.object, "Knob", place::Sized({50, 50}), palette::white, Image::round);
    knob.shade = theme::quiet;
    knob.border = 4;
    knob.borderColor = theme::dark;
    slider.knob = knob.object.Get<UiRect>();
    return slider;
}

Dropdown& AddDropdown(SceneObject& parent, const std::string& name, const Placement& placement,
                      List<std::string> options) {
    auto& dropdown = AddControl<Dropdown>(parent, name, placement);
    SceneObject& face = AddFace(dropdown.object, theme::plain, theme::corner).object;
    AddPicture(face, "Arrow", place::At(place::right, {-20, 0}, {36, 36}), Icon("down"));
    // The arrow takes up 20 + 36 = 56 units on the right, so an inset of 68 keeps long captions 12
    // clear of it.
    dropdown.caption = AddText(face, "", place::Fill(24, 0, 68, 0), theme::Heading(38, place::left), theme::text);
    dropdown.options = std::move(options);
    dropdown.listColor = theme::rim;
    // Captures nothing, so it can run long after this function has returned. The row gets no
    // action of its own here and is handed back as a Button.
    dropdown.addRow = [](SceneObject& list, const std::string& option, Vec2 size, bool chosen) -> Button& {
        return AddButton(list, option, place::Sized(size), {}, {chosen ? palette::orange : palette::navy});
    };
    return dropdown;
}

InputField& AddField(SceneObject& parent, const std::string& name, const Placement& placement, int characterLimit) {
    auto& field = AddControl<InputField>(parent, name, placement);
    field.characterLimit = characterLimit;
    field.tints.highlighted = Color::white;
    Image& box = AddPanel(field.object, "Box", place::Fill(), palette::snow, theme::corner);
    box.border = 3;
    box.borderColor = theme::dark;
    const Placement line = place::Fill(20, 0, 20, 0);
    const TextStyle style = theme::Body(HeightOf(placement) * 0.48f);
    field.placeholder = AddText(field.object, name, line, style, palette::steel).object;
    field.display = AddText(field.object, "", line, style, palette::night);
    // The caret is a child of the typed text and a little taller than its font: a field 100 high
    // has a font of 48 and a caret of 52.8.
    Image& caret = AddPanel(field.display->object, "Caret", place::At(place::left, {}, {4, style.fontSize * 1.1f}),
                            palette::red, 2);
    field.caret = caret.object.Get<UiRect>();
    return field;
}

InputField& AddNumberField(SceneObject& parent, const std::string& name, const Placement& placement, NumberRange range,
                           const Action& onChanged) {
    InputField& field = AddField(parent, name, placement, 5);
    field.content = InputField::Content::Integer;
    field.display->align = place::center;
    // Clearing the pointer as well as hiding the object leaves the field with no placeholder to
    // bring back when it is empty.
    std::exchange(field.placeholder, nullptr)->SetActive(false);

    auto& guard = field.object.Add<ClampValue>();
    guard.inputField = field;
    guard.minValue = range.lowest;
    guard.maxValue = range.highest;
    // std::clamp needs lowest to be no greater than highest. A fallback outside the range is
    // pulled in: 30 in a range of 1 to 20 becomes 20.
    guard.defaultValue = std::clamp(range.fallback, range.lowest, range.highest);
    // Typing and both buttons end here, so the limits are applied in one place and before
    // onChanged hears of it. onChanged is called unchecked and must not be empty.
    const auto accept = [&guard, onChanged](const std::string& typed) {
        guard.Clamp(typed);
        onChanged();
    };
    field.onEndEdit = accept;

    const float size = HeightOf(placement) - 6;
    for (const int sign : {-1, 1}) {
        Placement beside = place::At(sign < 0 ? place::left : place::right,
                                     {static_cast<float>(sign) * (size / 2 + 10), 0}, {size, size});
        // The offset is meant for the middle of the button. With a field 72 high the size is 66
        // and the offset 43, so the left button spans -76 to -10 and leaves a gap of 10. The
        // parent needs that much room on both sides.
        beside.pivot = place::center;
        // Text that is not a number counts as 0. A step past the end is left to the guard: 99 + 1
        // is passed on as "100" and clamped to the highest value.
        const Action step = [&field, accept, by = sign * range.step] {
            accept(std::to_string(ParseInteger(field.GetText()).value_or(0) + by));
        };
        AddIconButton(field.object, (sign < 0 ? "Fewer " : "More ") + name, beside, step,
                      {.icon = sign < 0 ? "minus" : "plus"});
    }
    return field;
}

ScrollList& AddList(SceneObject& parent, const Placement& placement) {
    constexpr float barWidth = 10;
    SceneObject& frame = AddRect(parent, "List", placement).object;
    // Twice the width of the bar is kept free on the right: half for the bar, half as a gap.
    ScrollList& list = AddScrollList(frame, place::Fill(0, 0, 2 * barWidth, 0));
    auto& layout = list.content->object.Add<Layout>();
    layout.spacing = theme::gap;
    layout.padding = 8; // keeps the outlines of the outer rows inside the clip
    layout.align = place::top;
    layout.fitHeight = true;
    // Anchored to both right-hand corners with a height of 0, the bar spans the whole frame at
    // first. It hangs from the frame and not from the content, so it does not scroll away with the
    // rows.
    const Placement bar{
        .anchorMin = place::bottomRight, .anchorMax = place::topRight, .pivot = place::right, .size = {barWidth, 0}};
    list.thumb = AddPanel(frame, "Thumb", bar, theme::rim, Image::round).object.Get<UiRect>();
    return list;
}

} // namespace tolvenar::kit
