#pragma once

#include "engine/render/Material.h"
#include "game/characters/variants/DoubleJumper.h"
#include "game/world/looks/EffectGroups.h"

namespace tolvenar {

/// A gingerbread ninja with throwing stars, a sword, and a smoke bomb that hides him until he strikes or is struck.
class Ninjabread : public DoubleJumper {
public:
    static constexpr int STAR_POOL = 0;

    List<Template> stars;       // by skin
    Ref<SceneObject> ninjaStar; // the one in his hand
    Ref<TriggerBixel> swordTrigger;
    float sliceTime = 0.7f; // seconds
    SharedMaterial invisibleMat;
    List<Ref<MeshRenderer>> myRenders;
    Ref<SceneObject> shadowProjector, ninjaUI; // they would give him away
    BixelExtensions::ParticleArray smokeBomb;
    Ref<AudioSource> smokeSound, sliceSound, throwSound;

    bool invisible = false;

    Ninjabread() { actsWhileCrawling = true; }
    static void DeclareCalls(Calls<Ninjabread>& calls);

    void DressPools() override;
    void AttackZero(Vec3) override;
    void AttackOne(Vec3) override;
    void ShiftMove(Vec3) override { SetInvisible(); }
    void LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) override;
    void ChangeStateOnInteractVehicle(bool state) override;
    void ConnectedPlayerLoaded(Player joiner) override;

private:
    void ReadInput() override;
    bool TryRight() override { return !casting && DoubleJumper::TryRight(); }
    void UseShift() override;
    void EndAbilities() override { SetUninvisible(); }
    void ShowDoubleJump() override { FlipStyle(frontFlip, 0.5f); }

    Routine ThrowStarLeft();
    void Star(Vec3 dir);
    void SetInvisible();
    void SetUninvisible();
    void ShowVisibility() const;

    List<SharedMaterial> origMats;
};

} // namespace tolvenar
