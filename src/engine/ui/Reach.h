#pragma once

#include "engine/ui/UiRect.h"

namespace tolvenar {

class FocusScope;
class Selectable;

/// What the player can get at right now: the handlers on screen, from the topmost modal page upwards.
class Reach {
public:
    struct Target {
        Ref<SceneObject> object;
        Ref<Selectable> control; // absent for other handlers
        Area area, clip;

        bool CanHoldSelection() const;
    };

    std::vector<Target> targets; // in drawing order
    Ref<FocusScope> scope;       // the topmost

    /// Surveys the live canvases.
    Reach();

    Ref<SceneObject> At(Vec2 pixel) const;
    const Target* Find(const Ref<Selectable>& control) const;
    /// Where the selection goes when it has no place.
    Ref<Selectable> First() const;
    /// The control that lies next from `from` in one of the four directions.
    Ref<Selectable> Next(const Area& from, Vec2 direction) const;

private:
    Ref<Selectable> Cheapest(const std::function<float(const Area&)>& cost) const;
};

} // namespace tolvenar
