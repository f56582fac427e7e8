#pragma once

#include "engine/ui/Selectable.h"

namespace tolvenar {

/// A control that is on or off.
class Toggle : public Selectable {
public:
    UiEvent<bool> onChanged;
    Ref<SceneObject> mark; // shown while on
    bool radio = false;    // the player can only switch it on

    bool IsOn() const { return on; }
    void SetOn(bool value);

    void Submit() override;
    void OnCreate() override { SetOn(on); }

private:
    bool on = false;
};

} // namespace tolvenar
