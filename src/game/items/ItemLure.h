#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// The child of an item that is active only while the item can be taken: its pick-up reach, its halo, and the
/// turntable on which its model is shown off.
class ItemLure : public Component {
public:
    Ref<SceneObject> model;     // otherwise at the item's own origin
    Ref<SceneObject> turntable; // without one the model stays put
    Pose shown;                 // the model's, on the turntable

    void Show(bool luring) const;
};

/// Lowers its object onto the ground below as the map starts.
class SettleOnGround : public Component {
public:
    float clearance = 0;

    void OnStart() override;
};

} // namespace tolvenar
