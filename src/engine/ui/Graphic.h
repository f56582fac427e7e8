#pragma once

#include "engine/math/Color.h"
#include "engine/ui/UiRect.h"

namespace tolvenar {

class Painter;

/// Something drawn in its object's rectangle. Disabling it hides it alone; deactivating the object hides the children
/// too.
class Graphic : public Component {
public:
    Color color;
    // A gradient that follows whatever colour is set.
    float sheen = 0; // the share of white at the top
    Color shade;     // multiplied in at the bottom

    void SetAlpha(float alpha) { color.a = alpha; }
    virtual void Paint(Painter& painter, Vec2 size) const = 0;

protected:
    Color TopColor() const { return Lerp(color, Color::white.WithAlpha(color.a), sheen); }
    Color BottomColor() const { return color * shade; }
};

} // namespace tolvenar
