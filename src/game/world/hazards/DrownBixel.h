#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tolvenar {

/// Water that costs a Bixel health each time it falls in.
class DrownBixel : public Component {
public:
    static constexpr int damage = 10;

    Template effect; // the splash, which deactivates itself when done; may be absent

    void GetEffect(Vec3 position);

    void OnTriggerEnter(Collider& other) override;

private:
    List<Ref<SceneObject>> curEffects;
};

} // namespace tolvenar
