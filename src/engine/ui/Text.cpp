/*
 * Holds a string and its style, and leaves line breaking and glyph placement to a TextLayout that
 * is brought up to date at paint time.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextLayout.h"

namespace tolvenar {

Text::Text(const TextStyle& style) : TextStyle(style), layout(std::make_unique<TextLayout>()) {}

// Defined here because deleting the layout needs the complete TextLayout, which the header only
// declares.
Text::~Text() = default;

void Text::SetNumber(int number) { text = std::to_string(number); }

Vec2 Text::Measure(float width) const {
    TextStyle fullSize = *this;
    // The room below has zero height, so shrinking would otherwise reduce the text being measured.
    fullSize.shrinkToFit = false;
    TextLayout measured;
    measured.Set(text, fullSize, {width, 0});
    return measured.extent;
}

void Text::Paint(Painter& painter, Vec2 size) const {
    if (text.empty() || color.a <= 0) return;
    layout->Set(text, *this, size);
    layout->Paint(painter, TopColor(), BottomColor());
}

Text& AddText(SceneObject& parent, std::string text, const Placement& placement, const TextStyle& style, Color color) {
    auto& added = AddRect(parent, "Text", placement).object.Add<Text>(style);
    added.text = std::move(text);
    added.color = color;
    return added;
}

} // namespace tolvenar
