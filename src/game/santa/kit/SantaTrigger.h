#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// A volume on a Santa that hurts the Bixels and creatures of other teams that it bumps into.
class SantaTrigger : public Component {
public:
    int damage = 1;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace tolvenar
