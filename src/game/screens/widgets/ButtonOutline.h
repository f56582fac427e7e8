#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Shows an outline round the control on its object.
class ActivateButtonOutline : public Component {
public:
    Ref<SceneObject> image;

    /// A control that cannot be pressed gets no outline.
    void ActivateImage(bool shown) const;

    void OnDisable() override { ActivateImage(false); }
};

/// Makes the outlines on and below its object follow the selection.
class EditOutliners : public Component {
public:
    void OnCreate() override;
};

} // namespace tolvenar
