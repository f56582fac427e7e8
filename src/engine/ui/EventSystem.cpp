/*
 * Turns mouse, touch, keyboard and gamepad input into selection, clicks and typing in the UI. Step
 * works in a fixed order: it refocuses after a noted change, lets the edited field take what was
 * typed, and then handles mouse, touches and keys. These share one State, whose navigating flag
 * tells whether the player steers by keys or gamepad and needs a selected control, or uses a
 * pointer. Reach supplies the controls that can be pointed at or moved to.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/input/InputMapper.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Reach.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiWalk.h"

#include <algorithm>
#include <map>

namespace tolvenar {
namespace {

constexpr float firstRepeat = 0.4f, nextRepeat = 0.12f; // seconds
constexpr float stickThreshold = 0.55f;

/// One of the four directions, or zero. Left and right belong to the cursor while typing.
Vec2 HeldDirection(bool typing) {
    const auto held = [](Key key, GamepadButton button) { return Input::Held(key) || Input::Held(button) ? 1 : 0; };
    // Opposite keys cancel out, 1 - 1 = 0, and the tilt of the stick is added to the result.
    Vec2 push{held(Key::Right, GamepadButton::Right) - held(Key::Left, GamepadButton::Left),
              held(Key::Up, GamepadButton::Up) - held(Key::Down, GamepadButton::Down)};
    if (typing) push.x = 0;
    push += {Input::Axis(GamepadAxis::LeftX), Input::Axis(GamepadAxis::LeftY)};
    // A push of {0.5, 0.3} stays below the threshold and counts as none; {0.6, 0.8} passes and
    // becomes {0, 1}. A tie goes to the vertical.
    if (std::max(std::abs(push.x), std::abs(push.y)) < stickThreshold) return {};
    return std::abs(push.x) > std::abs(push.y) ? Vec2{Sign(push.x), 0} : Vec2{0, Sign(push.y)};
}

bool SubmitPressed() {
    return Input::Pressed(Key::Enter) || Input::Pressed(Key::KeypadEnter) || Input::Pressed(Key::Space) ||
           Input::Pressed(GamepadButton::A);
}

bool Reads(const Selectable& control, std::string_view label) {
    return control.object.name == label ||
           std::ranges::any_of(control.object.GetAllInChildren<Text>(), [&](const auto& text) {
               // A text names only the control found first above it, so a control nested in
               // another doesn't lend the outer one its label.
               return text->text == label && text->object.template GetInParents<Selectable>() == &control;
           });
}

} // namespace

struct EventSystem::State {
    Ref<Selectable> selected;
    Ref<InputField> editing;
    bool changed = false;
    bool navigating = false; // the player steers by keys or gamepad, so some control should be selected
    Pointer mouse;
    Vec2 mouseAt;
    // One pointer for each finger, made at its first event that isn't skipped and dropped when the
    // touch ends.
    std::map<int, Pointer> fingers;
    Vec2 direction;
    float untilRepeat = 0;

    void SetSelected(const Ref<Selectable>& control) {
        if (control == selected) return;
        // The new control is stored before any handler runs, so a handler that selects it again
        // changes nothing.
        if (const auto old = std::exchange(selected, control)) SendToHandlers(old->object, &UiHandler::OnDeselect);
        if (!control) return;
        if (const auto list = control->object.GetInParents<ScrollList>()) list->Reveal(control->object);
        if (const auto scope = control->object.GetInParents<FocusScope>(); scope && control->IsUsable())
            scope->lastSpot = UiRect::FrameOf(control->object).Center();
        SendToHandlers(control->object, &UiHandler::OnSelect);
    }

    /// Moves the selection off a control that went, and onto a page that came.
    void Refocus() {
        const Reach reach;
        // A selection that is still usable and within reach stays. Otherwise the first control in
        // reach takes over while navigating, and none does for a pointer.
        if (reach.Find(selected) && selected->IsUsable()) return;
        SetSelected(navigating ? reach.First() : nullptr);
    }

    void PressWith(Pointer& pointer, const Ref<SceneObject>& under) {
        navigating = false;
        // A press on the field being edited leaves it selected. Elsewhere the selection is cleared
        // before the press, so that whatever the press selects stays selected.
        if (!editing || under != &editing->object) SetSelected(nullptr);
        pointer.Press();
    }

    void StepMouse(bool uiChanged) {
        const Vec2 position = Input::MousePosition();
        // The delta counts as well, for movement that leaves the position unchanged.
        const bool moved = std::exchange(mouseAt, position) != position || Input::MouseDelta() != Vec2{};
        if (moved) navigating = false;
        if (moved && !editing) SetSelected(nullptr);
        const bool down = Input::Pressed(MouseButton::Left), up = Input::Released(MouseButton::Left);
        // Without news from the mouse or the UI, the search for what lies under it is skipped.
        if (!moved && !down && !up && !uiChanged && Input::ScrollNotches() == 0) return;

        // A locked cursor points at nothing. Otherwise a press or release always points, but mere
        // hovering does so only while the player isn't navigating and didn't use touch last.
        const bool pointing =
            !Cursor::Locked() && (down || up || (!navigating && Input::LastActiveDevice() != Device::Touch));
        const Ref<SceneObject> under = pointing ? Reach().At(position) : nullptr;
        mouse.MoveTo(position, under);
        if (Input::ScrollNotches() != 0) mouse.Scroll(Input::ScrollNotches());
        if (down && pointing) PressWith(mouse, under);
        if (up) mouse.Release();
    }

    void StepTouches() {
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Moved && touch.delta == Vec2{}) continue;
            Pointer& finger = fingers[touch.finger];
            // Looked up anew for each touch, since handling the one before may have changed the
            // UI.
            const Ref<SceneObject> under = Reach().At(touch.position);
            finger.MoveTo(touch.position, under);
            if (touch.phase == TouchPhase::Began) PressWith(finger, under);
            if (touch.phase != TouchPhase::Ended) continue;
            // The release comes while the finger is still over its target; only then does it move
            // off, as a lifted finger hovers over nothing.
            finger.Release();
            finger.MoveTo(touch.position, nullptr);
            fingers.erase(touch.finger);
        }
    }

    /// True when the held direction is new, or due to repeat.
    bool DirectionFires() {
        const Vec2 before = std::exchange(direction, HeldDirection(static_cast<bool>(editing)));
        if (direction == Vec2{}) return false;
        // A held direction fires at once, again after 0.4 s and then about every 0.12 s, while a
        // change of direction fires immediately. Unscaled time keeps this going when game time is
        // slowed or stopped.
        untilRepeat -= Time::UnscaledDelta();
        if (direction == before && untilRepeat > 0) return false;
        untilRepeat = direction == before ? nextRepeat : firstRepeat;
        return true;
    }

    void Navigate() {
        navigating = true;
        // Takes the mouse pointer off whatever it was over, so that hovering doesn't compete with
        // the selection.
        mouse.MoveTo(mouseAt, nullptr);
        const Reach reach;
        const Reach::Target* from = reach.Find(selected);
        // With no selection within reach, the push only picks a control to start from.
        if (!from) return SetSelected(reach.First());
        bool kept = false;
        // A control can use the push itself by returning true, and the selection then stays where
        // it is.
        selected->Guarded("a UI event", [&] { kept = selected->Nudge(direction); });
        if (const auto next = kept ? nullptr : reach.Next(from->area, direction)) SetSelected(next);
    }

    void GoBack(bool byEscape) {
        const Ref<FocusScope> scope = Reach().scope;
        // Escape also needs the scope's consent, while the gamepad's B only needs a control to go
        // back to.
        if (scope && scope->back && (scope->backByEscape || !byEscape)) Use(*scope->back);
    }

    static void Use(Selectable& control) {
        control.Guarded("a UI event", [&] { control.OnPointerClick(); });
    }

    void StepKeys() {
        const bool escape = Input::Pressed(Key::Escape), back = escape || Input::Pressed(GamepadButton::B);
        // A direction that fires takes up the whole step, so a submit or back pressed in the same
        // frame is passed over.
        if (DirectionFires()) return Navigate();
        // Checked before the submit below, so that Enter or Space pressed while typing doesn't
        // click the field.
        if (const Ref<InputField> field = editing) {
            if (back || Input::Pressed(GamepadButton::A)) field->Guarded("typing", [&] { field->EndEditing(); });
        } else if (back) {
            GoBack(escape);
        } else if (selected && SubmitPressed()) {
            Use(*selected);
        } else if (!navigating && (Input::Pressed(GamepadButton::A) || Input::Pressed(GamepadButton::Start))) {
            // This press only switches to navigating; the noted change makes the next Step select
            // a control through Refocus.
            navigating = changed = true;
        }
    }
};

std::unique_ptr<EventSystem::State> EventSystem::state;

EventSystem::EventSystem() { state = std::make_unique<State>(); }

EventSystem::~EventSystem() {
    state.reset();
    FloatingText::Clear();
}

void EventSystem::Step() {
    // Cleared before anything else runs, so that a change noted during this step is kept for the
    // next one.
    const bool changed = std::exchange(state->changed, false);
    if (changed && (state->navigating || state->selected)) state->Refocus();
    // While the mapper listens for input, none of it reaches the UI, but the refocusing above
    // still takes place.
    if (InputMapper::AnyListening()) return;
    // What was typed came before this frame's click, which may end the typing.
    if (const Ref<InputField> field = state->editing) field->Guarded("typing", [&] { field->Edit(); });
    state->StepMouse(changed);
    state->StepTouches();
    state->StepKeys();
}

Ref<Selectable> EventSystem::Selected() { return state ? state->selected : nullptr; }

void EventSystem::Select(Ref<SceneObject> object) {
    state->navigating = static_cast<bool>(object);
    if (!object && state->editing) return; // reaching for the keyboard must not end the typing
    state->SetSelected(object ? object->Get<Selectable>() : nullptr);
    // Makes the next Step check, through Refocus, that the chosen control is usable and within
    // reach.
    NoteChange();
}

Ref<InputField> EventSystem::Editing() { return state ? state->editing : nullptr; }

void EventSystem::SetEditing(Ref<InputField> field) {
    // Selecting comes before the field is stored, because deselecting a former field may end its
    // editing, which would overwrite the new one.
    if (field) state->SetSelected(field);
    state->editing = field;
    Keyboard::SetTextEntry(static_cast<bool>(field));
    // Once typing ends, the selection remains only for a player who is navigating.
    if (!field && !state->navigating) state->SetSelected(nullptr);
}

void EventSystem::NoteChange() {
    if (state) state->changed = true; // prototypes outlive the engine
}

Ref<Selectable> EventSystem::FindControl(std::string_view label) {
    const Reach reach;
    // Searched from the back, so the last of several matching targets wins.
    for (auto target = reach.targets.rbegin(); target != reach.targets.rend(); ++target)
        if (target->control && Reads(*target->control, label)) return target->control;
    return {};
}

List<std::string> EventSystem::VisibleTexts() {
    List<std::string> texts;
    WalkCanvases([&](SceneObject& object, const UiNode& node) {
        const auto text = object.Get<Text>();
        // Only a text with no area left inside its clip is left out; one that is cut off in part
        // still counts.
        const bool clipped = node.frame.OnScreen().Within(node.clip).IsEmpty();
        if (text && text->IsEnabled() && !text->text.empty() && !clipped) texts.Add(text->text);
    });
    return texts;
}

} // namespace tolvenar
