#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class AudioSource;

/// Puts a status on every Santa that it touches, whatever the team. It rides beside a damage trigger.
class TriggerEffect : public Component {
public:
    int effects = 2; // seconds of frost, or ticks of fire
    bool canHitTwice = false;
    bool mine = false;

    void ClearHits() { objsHit.clear(); }
    /// The damage trigger beside it does this whenever it is stamped.
    void Rearm(bool owned) {
        mine = owned;
        ClearHits();
    }
    void OnTriggerEnter(Collider& other) override;

protected:
    explicit TriggerEffect(std::string_view call) : call(call) {}

private:
    std::string_view call;
    List<Ref<SceneObject>> objsHit;
};

class IceTrigger : public TriggerEffect {
public:
    IceTrigger() : TriggerEffect("Ice") {}
};

class BurnTrigger : public TriggerEffect {
public:
    BurnTrigger() : TriggerEffect("Burn") {}
};

/// A shield that ends the other teams' projectiles.
class DestroyProjectile : public Component {
public:
    int team = 0;
    Ref<AudioSource> blockSound;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace tolvenar
