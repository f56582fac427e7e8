#pragma once

#include "game/bots/creatures/AIBot.h"

namespace tolvenar {

/// Walks up to its enemy and flails with both arms. Its kin replace the swing with a shot of their own.
/// Its attack must be named "attack".
class KillerElf : public AIBot {
public:
    Ref<SceneObject> rightArm, leftArm;
    List<Ref<TriggerBixel>> damage; // on the arms

    void OnCreate() override;

protected:
    Routine UseAttack(Attack& attack) override;
    void InteractWithFollowing(Vec3 dir) override;
    void Die() override;

private:
    Routine Swing();
};

} // namespace tolvenar
