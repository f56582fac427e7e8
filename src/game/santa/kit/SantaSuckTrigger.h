#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// The funnel of a Santa's suck: Bixels that it touches fly into the mouth.
class SantaSuckTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace tolvenar
