#pragma once

#include "game/santa/Santa.h"

#include <optional>

namespace tolvenar {

/// The classic Santa: a gun, a present that he lobs, and an ultimate that sucks Bixels in. Eating heals him.
class Grommel : public Santa {
public:
    struct SuckEffect {
        Ref<AudioSource> sound;
        Ref<ParticleSystem> effect;
        Ref<Collider> trigger;
    };

    Ref<SceneObject> shootPos;
    Ref<SceneObject> present, hitCircle;
    SuckEffect suckEffect;
    float breakTime = 5; // seconds that a broken shield blocks the shift slot
    float firingAngle = 45, pgravity = 200;

    Grommel();
    static void DeclareCalls(Calls<Grommel>& calls);

    /// On the owner: has every machine lob the present.
    void ThrowAt(Vec3 point) const;
    void ShieldBroke() { SetCooldown(SHIFT, breakTime); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void ReadInput() override;
    bool UseLeft() override;
    /// Held: aims the present while down, and throws it when released.
    bool TryShift() override;
    void ShiftDown();
    void ShiftUp();
    Routine ShiftHeld();
    void ThrowPresentBomb(Vec3 force, Vec3 point);
    void SuperSantaSuck();
    Routine StopSuck();
    Routine Zoom(float from, float to);
    void Shield(Vec3 dir, bool active);

    bool shiftHolding = false;
    std::optional<Vec3> grenadeHit; // where the present would land
};

} // namespace tolvenar
