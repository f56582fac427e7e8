#pragma once

#include "engine/ui/Text.h"

namespace tolvenar {

/// A text set within a rectangle.
struct TextLayout {
    struct Letter {
        char32_t character;
        Vec2 pen; // on the baseline
    };

    std::vector<Letter> letters;
    float fontSize = 0; // after shrinking to fit
    Vec2 extent;

    /// Does nothing when all is as it was the last time.
    void Set(const std::string& text, const TextStyle& style, Vec2 room);
    /// `top` and `bottom` are the colours of each line.
    void Paint(Painter& painter, Color top, Color bottom) const;

private:
    void Break(const std::u32string& characters);

    std::string source;
    TextStyle setIn;
    Vec2 setWithin;
    std::vector<float> lineWidths; // ems
};

} // namespace tolvenar
