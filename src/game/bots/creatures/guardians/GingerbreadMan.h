#pragma once

#include "game/bots/creatures/KillerElf.h"

namespace tolvenar {

class GingerbreadHouse;

/// Sleeps unseen until its house wakes it, lobs gum drops ("Gumdrop"), and is baked anew for as long as the house is
/// activated. One without a house wakes when it is enabled, and dies for good.
class GingerbreadMan : public KillerElf {
public:
    List<Ref<Collider>> colliders;  // on while it is awake
    List<Ref<SceneObject>> meshes;  // likewise
    List<Ref<SceneObject>> gumDrop; // its buttons: each has a throw of its own, "shoot0" and so on
    TriggerBixelPool gumDropPool;   // of a `WarBomb` with a body
    Ref<SceneObject> shootPos;

    void Activate(Ref<GingerbreadHouse> home);
    void Deactivate();
    bool IsTargetable() const override { return activated && !dead; }

    void OnCreate() override;
    void OnStart() override;

private:
    Routine UseAttack(Attack& attack) override;
    void InteractWithFollowing(Vec3 dir) override;
    void Die() override;

    Routine Shoot();
    void SetAwake(bool awake);

    Ref<GingerbreadHouse> house;
    bool activated = false;
    Vec3 spawnPos;
};

} // namespace tolvenar
