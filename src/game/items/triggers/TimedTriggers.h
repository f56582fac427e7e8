#pragma once

#include "game/items/triggers/TriggerBixel.h"
#include "game/world/looks/EffectGroups.h"

namespace tolvenar {

class AudioSource;

/// Hurts for a moment: a swing, an arrow, a blast that spares its own team.
class BixelBasicTrigger : public TriggerBixel {
public:
    float effectTime = 1; // seconds
    MultiParticleSystem effect;
    Ref<AudioSource> sound;

    void Activate(int teamId, int attackerId, bool owned);
    /// Leaves its parent, and goes off at `position`.
    void ActivateAt(Vec3 position, int teamId, int attackerId, bool owned);
    void EnableMe() override;
};

/// An explosion, which hurts everyone: the attacker and the attacker's team too.
class NeutralTrigger : public BixelBasicTrigger {
public:
    /// A burst that must spare a team after all has this off.
    bool neutral = true;

    void Initialize(int teamId, int attackerId, bool owned) override;
};

/// Is destroyed after a moment.
class BixelTrigger : public TriggerBixel {
public:
    float lifeTime = 0.5f;

    void OnCreate() override { object.DestroyAfter(lifeTime); }
};

/// Drags the Bixels that it touches to its centre.
class PullCenterTrigger : public TriggerBixel {
public:
    float effectTime = 0.5f, knockTime = 0.25f;

    void EnableMe() override;

private:
    void Triggered(Collider& other) override;
};

/// Slows the characters that it touches.
class SlowTrigger : public TriggerBixel {
public:
    float slowTime = 1, slowPercentage = 0.5f;

private:
    void Triggered(Collider& other) override;
};

/// Ends a trigger some time after its own object has been switched on.
class AddToPoolTimer : public Component {
public:
    Ref<TriggerBixel> myDmg;
    float effectTime = 2;

    void OnEnable() override;
};

/// Makes a trigger stronger the longer it lives.
class IncreaseDamageOverTime : public Component {
public:
    Ref<TriggerBixel> damage;
    int maxAmount = 10, increaseAmount = 1;
    float intervalTime = 1;

    void OnFrame() override;

private:
    float timer = 0;
};

} // namespace tolvenar
