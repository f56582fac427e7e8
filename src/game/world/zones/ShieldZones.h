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
    struct Burning {
        Ref<Bixel> bixel;
        float until; // counts on the Bixel's owner
    };

    void ShieldBixel(int id);
    Routine GiveBuff(Ref<Bixel> bixel);
    void Stoke(Bixel& bixel);
    float TimeLeft(Ref<Bixel> bixel) const;

    List<Burning> burning;
};

/// Restarts the ice-shield icon of a Bixel who comes back still frozen. The ice itself comes from a `BuffZone`.
class FreezeZone : public Component {
public:
    float buffDuration = 30;

    void OnTriggerEnter(Collider& other) override;
};

/// The ice round a frozen Bixel, which grows as it appears.
class IceBlock : public Component {
public:
    void OnStart() override { Start(Grow()); }

private:
    Routine Grow();
};

} // namespace tolvenar
