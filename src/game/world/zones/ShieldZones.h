#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "net/client/Calls.h"

namespace tolvenar {

class Bixel;

/// Wraps the Bixels that walk in in flames, which no Santa will put in his mouth.
class FireZone : public Component {
public:
    Template fireShield;
    float buffDuration = 0; // seconds

    static void DeclareCalls(Calls<FireZone>& calls);
    void OnTriggerEnter(Collider& other) override;

private:
    void ShieldBixel(int id);
};

/// The flames round one Bixel. Their time counts on its owner's machine, which tells the others when it is up.
class FireShield : public Component {
public:
    /// Lights the flames, or starts their time again.
    void Stoke(Bixel& wearer, FireZone& source);
    /// Has a late player light them too.
    void SendTo(Player joiner) const;
    void OnFrame() override;

private:
    Ref<Bixel> bixel;
    Ref<FireZone> zone;
    float timer = 0;
};

/// Restarts the ice-shield icon of a Bixel who comes back still frozen. The ice itself comes from a `BuffZone`.
class FreezeZone : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

/// The ice round a frozen Bixel, which grows as it appears.
class IceBlock : public Component {
public:
    void OnCreate() override { startScale = object.LocalScale(); }
    void OnEnable() override { Start(Grow()); }

private:
    Routine Grow();

    Vec3 startScale;
};

} // namespace tolvenar
