#pragma once

#include "engine/ui/Graphic.h"

namespace tolvenar {

enum class Font { Body, Title };

struct TextLayout;

/// How a text is set, apart from its colour.
struct TextStyle {
    Font font = Font::Body;
    float fontSize = 32;
    Vec2 align = place::center; // where in the rectangle the lines gather
    bool wrap = false;
    bool shrinkToFit = true;
    float outline = 0; // width, up to a sixth of the font size
    Color outlineColor = Color::black;
    float shadow = 0; // how far it drops

    bool operator==(const TextStyle&) const = default;
};

/// Plain UTF-8 text, never markup; "\n" breaks a line.
class Text : public Graphic, public TextStyle {
public:
    std::string text;

    explicit Text(const TextStyle& style = {});
    ~Text() override;

    /// Shows the whole number in decimal.
    void SetNumber(int number);
    /// The room that the text takes at its full size, wrapped to `width` when it wraps.
    Vec2 Measure(float width = 1e6f) const;

    void Paint(Painter& painter, Vec2 size) const override;

private:
    std::unique_ptr<TextLayout> layout; // redone only when the text, its style or its room changes
};

/// A new child of `parent` that shows a text.
Text& AddText(SceneObject& parent, std::string text, const Placement& placement, const TextStyle& style = {},
              Color color = {});

} // namespace tolvenar
