#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiRect.h"

#include <optional>

namespace tolvenar {

class Painter;

/// Something drawn in its object's rectangle. Disabling it hides it alone; deactivating the object hides the children
/// too.
class Graphic : public Component {
public:
    Color color;
    /// With it, the colour runs from `color` at the top to `color` times this at the bottom.
    std::optional<Color> shade;

    void SetAlpha(float alpha) { color.a = alpha; }
    virtual void Paint(Painter& painter, Vec2 size) const = 0;
};

} // namespace tolvenar
