#pragma once

#include "game/items/PowerUpItem.h"

namespace tolvenar {

class Animator;

/// Goes off five seconds after it is first taken, thrown or not.
class BixelBomb : public PowerUpItem {
public:
    float throwAmount = 45;
    Ref<SceneObject> fuse;
    Ref<Animator> derp; // of its face

    void Equip(int id) override;
    void UseItem(Vec3 dir) override;
    void SetPosition() override;
    void Destroy() override;

    void OnFrame() override;

private:
    bool started = false;
    float burnt = 0; // seconds
};

} // namespace tolvenar
