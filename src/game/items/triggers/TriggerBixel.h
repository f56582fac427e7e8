#pragma once

#include "engine/scene/Component.h"
#include "game/items/triggers/TriggerBixelPool.h"

namespace tolvenar {

class Health;

/// The damage volume of every contact attack. Each machine has its own copy and shows its effects; only the copy that
/// is `mine` reports hits, once for each target each time it is enabled.
class TriggerBixel : public Component {
public:
    int damage = 1;
    List<Ref<Collider>> toDisable;       // on only while the trigger is
    List<Ref<SceneObject>> objToDisable; // likewise

    int team = 0;
    int attackerViewId = -1;
    bool mine = false;

    virtual void Initialize(int teamId, int attackerId, bool owned);
    /// Arms the trigger afresh; a projectile launches itself here.
    virtual void EnableMe();
    /// Ends it, and gives it back to its pool.
    virtual void DisableMe();
    /// Ends it at once, with none of what its end would set off.
    void Snuff();
    /// Launched, from a pool or on its own, as opposed to being part of a weapon. A projectile stays so once it has
    /// ended, for whatever else it touched at its end hears of that touch after it.
    bool WasLaunched() const { return launched; }
    void ClearHits() { objsHit.clear(); }

    /// Arms or disarms a weapon's own trigger, and the collider beside it, without launching anything.
    void Arm(int teamId, int attackerId, bool owned);
    void Disarm();
    /// Makes a stamped and enabled copy that is destroyed, instead of pooled, once it is done.
    static TriggerBixel& Launch(const Template& projectile, int teamId, int attackerId, bool owned, Vec3 position,
                                Quat rotation);

    /// The same for a copy that its creator has adjusted first.
    void LaunchOnce(int teamId, int attackerId, bool owned);

    /// The nearest on or above the object.
    static Ref<Health> GetHealth(const SceneObject& from);
    /// The same hit rule for a weapon that found its target with a ray.
    static void DamageChecker(int team, Collider& other, int attackId, bool mine, int damage, Vec3 hitPos);

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    /// On every copy, for each enemy, wall or prop that it touches.
    virtual void Triggered(Collider& /*other*/) {}
    void AddToPool();
    void SetPartsActive(bool active) const;
    /// While `Snuff` ends it: whatever its end would set off stays undone.
    bool IsSnuffed() const { return snuffed; }

private:
    friend class TriggerBixelPool;

    List<Ref<SceneObject>> objsHit;
    std::shared_ptr<TriggerBixelPool::Stack> myPool; // held from a take until the return
    bool disposable = false;
    bool launched = false;
    bool snuffed = false;
};

} // namespace tolvenar
