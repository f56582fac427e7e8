#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "net/client/Calls.h"

namespace tolvenar {

class Bixel;

/// Gives a timed buff to the Bixels that walk in, or that its owner names.
class BuffZone : public Component {
public:
    enum class Buff { fire, ice, speedBoost, star, NONE, water };
    /// Where the effect shows.
    enum class BuffType { bod, hand };

    Buff b = Buff::NONE;
    BuffType type = BuffType::bod;
    Template effect;         // carries an `Effect`
    bool triggerable = true; // false for a zone that is only called

    static void DeclareCalls(Calls<BuffZone>& calls);

    /// Gives the buff on this machine.
    void InstantiateEffect(Bixel& bixel);
    /// Has a late player give the buff too.
    void SendTo(Player joiner, const Bixel& bixel) const;
    /// Takes back an effect object whose buff has ended.
    void AddToPool(SceneObject& ended);

    void OnTriggerEnter(Collider& other) override;

private:
    void ReceiveEffect(int viewId);
    SceneObject& TakeEffect(SceneObject& anchor);

    List<Ref<SceneObject>> pool;
};

/// The living Bixel whose body this is, when this machine owns it; absent for anything else.
Ref<Bixel> OwnedBixel(const Collider& body);

} // namespace tolvenar
