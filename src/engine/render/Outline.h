#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Enlisted.h"

namespace tolvenar {

/// While enabled, draws a bright line round the opaque meshes of its object and the children.
class Outline : public Enlisted<Outline> {
public:
    Color color;
    float width = 3.5f; // pixels, on a screen 720 high

    explicit Outline(Color color = Color::Hex(0xffe066)) : color(color) {}
};

} // namespace tolvenar
