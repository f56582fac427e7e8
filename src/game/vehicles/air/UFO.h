#pragma once

#include "game/vehicles/Vehicle.h"

namespace tolvenar {

class LineRenderer;

/// A flying saucer that beams its rider aboard and flies wherever they look. Once destroyed it is gone for good.
class UFO : public Vehicle {
public:
    float speed = 10;
    Ref<SceneObject> main; // the visible body, which spins
    Ref<SceneObject> beam; // shown while it is free
    Ref<Collider> beamTrigger;
    List<Ref<LineRenderer>> ufoBeams;
    List<Ref<SceneObject>> beamBlasts; // one for each of `ufoBeams`
    bool rotate = true;                // it spins, turns and moves; not while it bombards

    UFO();
    static void DeclareCalls(Calls<UFO>& calls);

    void AttackZero(Vec3 dir) override { UseItem(dir); }
    void AttackOne(Vec3 dir) override { netView->Call("ShootGiantLaser", To::All, dir); }
    void ShiftMove(Vec3) override { netView->Call("Laserinos", To::All); }
    void UseItem(Vec3 dir) override;
    bool CanDrop() const override { return !abducted; }
    void DisableMe() override;

    void OnFrame() override;

private:
    void EquipVehicle() override;
    void DropVehicle() override;
    void SeatRider() override { abducted = Start(BeamUp()); }
    void Drive() override;
    Routine BeamUp();
    void ShowBoardingBeam(bool shown) const;
    void ShootGiantLaser(Vec3 dir);
    void Laserinos();
    Routine Bombard();
    void FireBeam(int index) const;
    void HideBeams() const;
    void EndBombardment();

    RoutineHandle abducted;
    List<RoutineHandle> bombardments; // a second one runs beside the first
};

} // namespace tolvenar
