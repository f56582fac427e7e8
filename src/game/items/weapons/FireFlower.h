#pragma once

#include "engine/scene/Template.h"
#include "game/items/Item.h"

namespace tolvenar {

/// Spits a fireball at each use.
class FireFlower : public Item {
public:
    Template fireBall;
    Ref<SceneObject> shootPos;

    void UseItem(Vec3 dir) override;
    void SetPosition() override;
};

} // namespace tolvenar
