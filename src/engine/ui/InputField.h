#pragma once

#include "engine/ui/Selectable.h"

#include <optional>

namespace tolvenar {

class Text;
class UiRect;

/// One line that the player types.
class InputField : public Selectable {
public:
    enum class Content { Any, Integer, Password };

    UiEvent<const std::string&> onChanged; // after each keystroke
    UiEvent<const std::string&> onEndEdit; // however the typing ended
    UiEvent<const std::string&> onSubmit;  // it ended with Enter
    Content content = Content::Any;
    int characterLimit = 32;
    Ref<Text> display;
    Ref<SceneObject> placeholder; // shown while empty
    Ref<UiRect> caret;            // a child of `display`, pinned to its left

    const std::string& GetText() const { return text; }
    /// Drops control characters, those that no font can show, broken UTF-8 and whatever is over the limit.
    void SetText(std::string_view value);

    bool IsEditing() const;
    void BeginEditing();
    void EndEditing();

    void Submit() override;
    void OnCreate() override { Show(); }
    void OnDisable() override;
    void OnDeselect() override { EndEditing(); }

private:
    friend class EventSystem;

    /// Takes this frame's keys.
    void Edit();
    void Insert(std::u32string& characters, std::string_view typed);
    void Show();

    std::string text;
    int cursor = 0; // in characters
};

/// The whole number that a text spells, blanks aside; nothing when it spells none.
std::optional<int> ParseInteger(std::string_view text);

} // namespace tolvenar
