#pragma once

#include "game/characters/movement/RigidbodyMovement.h"

namespace tolvenar {

class Animator;

/// A walker that can jump again in the air.
class RigidbodyMultiJump : public RigidbodyMovement {
public:
    Ref<Animator> anim;
    int jumps = 5; // in the air, after the one from the ground

    bool Jump() override;
    void OnStart() override;

private:
    void PlayJump() override;

    int curJumps = 0;
};

} // namespace tolvenar
