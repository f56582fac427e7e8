#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

/// Shows one of a projectile's coloured sprinkles.
class SprinkleBullet : public Component {
public:
    List<Ref<SceneObject>> sprinkles; // by colour

    void SetSprinkleColor(int input) const {
        for (int color = 0; color < sprinkles.Count(); ++color) sprinkles[color]->SetActive(color == input);
    }
};

} // namespace tolvenar
