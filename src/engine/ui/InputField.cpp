/*
 * Edits a single line of text, kept as UTF-8 but changed as UTF-32, so that the cursor counts
 * characters and not bytes. `Submit` begins editing, `Edit` applies the keys typed in a frame, and
 * `EndEditing` gives up the keyboard. Which field is being edited is known to the `EventSystem`
 * alone. `Show` has to follow a change of text, cursor or editing, since it brings the display,
 * placeholder and caret up to date.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/platform/Keyboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <charconv>

namespace tolvenar {
namespace {

constexpr float blinkTime = 1; // seconds

/// Control characters, and those that no font of the game can show, such as most emoji.
bool IsUnshowable(char32_t character) {
    return character < ' ' || (character >= 0x7f && character < 0xa0) || !GlyphAtlas::Get().CanDraw(character);
}

// Measures a copy of the style with shrinking off, so a long text reports its full width.
float WidthOf(std::u32string_view characters, TextStyle style) {
    style.shrinkToFit = false;
    TextLayout layout;
    layout.Set(EncodeUtf8(characters), style, {});
    return layout.extent.x;
}

} // namespace

// Filters before it cuts, so that dropped characters don't count towards the limit. The cursor
// goes to the end only if the text differs, and `onChanged` is not raised.
void InputField::SetText(std::string_view value) {
    std::u32string characters = DecodeUtf8(value);
    std::erase_if(characters, IsUnshowable);
    characters.resize(std::min(characters.size(), static_cast<std::size_t>(characterLimit)));
    if (std::string kept = EncodeUtf8(characters); kept != text) {
        text = std::move(kept);
        cursor = static_cast<int>(characters.size());
    }
    Show();
}

bool InputField::IsEditing() const { return EventSystem::Editing() == this; }

void InputField::BeginEditing() {
    if (IsEditing() || !IsUsable()) return;
    EventSystem::SetEditing(this);
    cursor = static_cast<int>(DecodeUtf8(text).size());
    Show();
}

void InputField::EndEditing() {
    if (!IsEditing()) return;
    // Comes before the callback, so a listener that ends the editing again returns at once instead
    // of recursing.
    EventSystem::SetEditing(nullptr);
    Show();
    onEndEdit.Invoke(std::string(text));
}

void InputField::Submit() {
    onUsed.Invoke();
    BeginEditing();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

// Inserts at the cursor and moves it along, until the field is full. In an empty integer field
// "-4a2" becomes "-42"; a minus counts only as the very first character.
void InputField::Insert(std::u32string& characters, std::string_view typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        if (std::ssize(characters) >= characterLimit) return;
        const bool fitsInteger = (character >= '0' && character <= '9') || (character == '-' && characters.empty());
        if (IsUnshowable(character) || (content == Content::Integer && !fitsInteger)) continue;
        characters.insert(cursor++, 1, character);
    }
}

void InputField::Edit() {
    const std::string before = text;
    std::u32string characters = DecodeUtf8(text);
    const bool control = Input::Held(Key::LeftControl) || Input::Held(Key::RightControl);
    bool submitted = false;
    // However much came in this frame, it is taken in the order it was typed, and costs no more than the field holds.
    for (const Input::Typed& typed : Input::Typing()) {
        // Read anew for each entry, as the ones before it may have changed the text.
        const int length = static_cast<int>(characters.size());
        switch (typed.key) {
        case Key::Count: Insert(characters, typed.text); break;
        case Key::Backspace:
            if (cursor > 0) characters.erase(--cursor, 1);
            break;
        case Key::Delete:
            if (cursor < length) characters.erase(cursor, 1);
            break;
        case Key::Left: cursor = std::max(cursor - 1, 0); break;
        case Key::Right: cursor = std::min(cursor + 1, length); break;
        case Key::Home: cursor = 0; break;
        case Key::End: cursor = length; break;
        case Key::V:
            if (control) Insert(characters, Keyboard::ClipboardText());
            break;
        case Key::Enter:
        case Key::KeypadEnter: submitted = true; break;
        default: break;
        }
        // What follows Enter in the same frame is not taken in.
        if (submitted) break;
    }
    text = EncodeUtf8(characters);
    Show();
    if (text != before) onChanged.Invoke(std::string(text));

    // Listeners hear `onChanged`, `onEndEdit` and `onSubmit` in this order, the last with whatever
    // text the others left.
    if (submitted) {
        EndEditing();
        onSubmit.Invoke(std::string(text));
    }
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text.empty() && !IsEditing());
    // Lit for the first 0.6 of each second. `Edit` calls `Show` even when nothing was typed, which
    // keeps it blinking.
    if (caret) caret->object.SetActive(IsEditing() && Repeat(Time::UnscaledNow(), blinkTime) < blinkTime * 0.6f);
    if (!display) return;
    std::u32string shown = DecodeUtf8(text);
    if (content == Content::Password) std::ranges::fill(shown, U'•');
    if (IsEditing()) {
        // A text too long for the field shows the part round the cursor.
        const float room = UiRect::FrameOf(display->object).size.x;
        auto before = static_cast<std::size_t>(cursor);
        // Drops characters behind the cursor first, then from the front, where the cursor's index
        // shrinks too. With room for three, "abcdef" and the cursor at 4 become "abcd", then "bcd"
        // with the cursor at 3.
        while (!shown.empty() && WidthOf(shown, *display) > room) {
            if (shown.size() > before)
                shown.pop_back();
            else
                shown.erase(0, 1), --before;
        }
        // The alignment shares out the free room: 100 wide with 60 of text at 0.5 starts at 20.
        const float start = (room - WidthOf(shown, *display)) * display->align.x;
        if (caret) caret->position.x = start + WidthOf(shown.substr(0, before), *display);
    }
    display->text = EncodeUtf8(shown);
}

// Allows spaces around the number but nothing else: " 42 " gives 42, while an empty text, "12a",
// "+5" and a value too large for `int` give none.
std::optional<int> ParseInteger(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && stop == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace tolvenar
