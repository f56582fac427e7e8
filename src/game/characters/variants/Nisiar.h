#pragma once

#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

/// A raisin sorcerer. He lifts raisins from the ring that circles him and looses them in a volley, throws a bomb, and
/// runs behind a shield that nothing gets through, not even a heal.
class Nisiar : public Bixel {
public:
    static constexpr int RAISIN_POOL = 0, BOMB_POOL = 1;

    List<Template> raisinSkins, bombSkins; // by skin
    List<Ref<SceneObject>> shieldSkins;    // by skin
    List<Ref<SceneObject>> cosRaisins;     // the stock, each on its spot of `origSpots`
    List<Ref<SceneObject>> origSpots, overHeadSpots;
    float reloadTime = 0.5f; // seconds for each raisin that comes back
    float bombForce = 80;
    Ref<AudioSource> chargingSound, raisinShotSound, shieldSound, bombThrowSound;

    int curRaisin = 0; // how many are lifted or away; also the index of the next
    bool charging = false, invulnerable = false;

    static void DeclareCalls(Calls<Nisiar>& calls);

    void Initialize(int teamId, int skin) override;
    void DressPools() override;
    void AttackZero(Vec3) override;
    void AttackOne(Vec3) override { Start(ThrowBomb()); }
    void ShiftMove(Vec3) override;
    void LoseHealth(int amount, Vec3 position, Vec3 dir, int attacker) override;
    void ResetRaisins();

    void OnFrame() override;

private:
    bool TryLeft() override;
    bool TryRight() override { return !casting && Bixel::TryRight(); }
    bool TryShift() override { return !casting && Bixel::TryShift(); }
    void UseLeft() override { netView->Call("AttackZero", To::All, CameraForward()); }
    void EndAbilities() override;

    Routine ChargeRaisins();
    Routine Lift(int raisin, int spot);
    void ShootRaisins(Vec3 point);
    void StopCharging();
    void SendHome(int raisin) const;
    void ShowStock() const;
    Routine ThrowBomb();
    void SetShielded(bool value);

    int startRaisin = 0; // the volley's first
    float reloadTimer = 0;
    RoutineHandle charge, shieldEnd;
};

} // namespace tolvenar
