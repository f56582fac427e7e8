#pragma once

#include "engine/render/effects/ParticleSystem.h"

namespace tolvenar {

/// A castle's sets of walls that can come down. No attack harms them.
class CastleDestuction : public Component {
public:
    struct Wall {
        Ref<SceneObject> wallParent, outerParent;
        Ref<ParticleSystem> dustEffect;

        void Destroy() const {
            SetAllActive({wallParent, outerParent}, false);
            dustEffect->Play();
        }
    };

    List<Wall> walls;
};

} // namespace tolvenar
