/*
 * Shows the options in a popup that Submit builds anew and Close destroys. The popup holds a
 * button that closes it and, added later and so drawn above it, a sheet with a scrolling column of
 * rows. A click on a row goes to Choose, which closes the list, takes over the value and reports
 * it.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

#include <algorithm>

namespace tolvenar {
namespace {

constexpr int mostRowsShown = 7;
constexpr float gap = 8, padding = 12, cornerRadius = 24;

} // namespace

void Dropdown::SetValue(int index) {
    // Without options the upper bound is held at 0 instead of -1, so the value becomes 0 and the
    // caption empty.
    value = std::clamp(index, 0, std::max(options.Count() - 1, 0));
    if (caption) caption->text = options.HasIndex(value) ? options[value] : "";
}

void Dropdown::Submit() {
    if (popup || options.empty()) return;
    onUsed.Invoke();
    const UiFrame own = UiRect::FrameOf(object), window = Canvas::WindowFrame();
    const auto rows = static_cast<float>(std::min(options.Count(), mostRowsShown));
    // Each row takes its height and a gap, less the gap after the last: 3 rows of height 40 give 3
    // * 48 - 8 + 24 = 160.
    const Vec2 size{own.size.x + 2 * padding, rows * (own.size.y + gap) - gap + 2 * padding};
    Vec2 corner = window.ToLocal(own.origin) - Vec2{padding, size.y + gap};
    // A list too tall for the room below the control moves up, and may then cover it.
    corner.y = std::max(corner.y, gap);

    popup = AddRect(object.GetInParents<Canvas>()->object, "Dropdown list").object;
    auto& outside = AddRect(*popup, "Close").object.Add<Button>();
    outside.navigable = false;
    outside.onClick = [this] { Close(); };
    auto& scope = popup->Add<FocusScope>();
    scope.modal = true;
    // Going back clicks the outside button, which closes the list without choosing.
    scope.back = outside;

    Image& sheet = AddPanel(*popup, "Sheet", place::At(place::bottomLeft, corner, size), listColor, cornerRadius);
    ScrollList& list = AddScrollList(sheet.object, place::Fill(padding / 2));
    SceneObject& column = AddColumn(list.content->object, place::Fill(padding / 2), gap);
    // Counts all rows, not just those shown. The column is inset by half the padding at both ends,
    // hence one whole padding.
    list.content->size.y = static_cast<float>(options.Count()) * (own.size.y + gap) - gap + padding;
    for (int i = 0; i < options.Count(); ++i) {
        Button& row = addRow(column, options[i], own.size, i == value);
        row.onClick = [this, i] { Choose(i); };
        if (i == value) scope.firstSelected = row;
    }
    list.Reveal(scope.firstSelected->object);
}

void Dropdown::Choose(int index) {
    // Comes first, so that the list closes even when the value stays the same and onChanged is not
    // sent.
    Close();
    if (index == value || !IsUsable()) return;
    SetValue(index);
    onChanged.Invoke(value);
}

void Dropdown::Close() {
    if (!popup) return;
    popup->SetActive(false);
    std::exchange(popup, nullptr)->Destroy();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

} // namespace tolvenar
