#pragma once

#include "engine/scene/Template.h"
#include "game/vehicles/Ride.h"

namespace tolvenar {

class CarTurret;

/// Something that is steered like a car, with the rider's view turning along, and has a horn.
class WheeledRide : public Ride {
public:
    Ref<AudioSource> carSound; // the engine

    void UseItem(Vec3) override;

protected:
    void EquipVehicle() override;
    void DropVehicle() override;
    void Drive() override;

private:
    float heading = 0; // degrees, as of the last frame
};

class Car : public WheeledRide {
public:
    float superTurn = 3;   // degrees a second
    Ref<CarTurret> turret; // optional

    void DisableMe() override;
    void OnCreate() override;
};

/// The gunner's seat on the back of a car.
class CarTurret : public Ride {
public:
    Template cannonball;
    Ref<SceneObject> shootPos, car;
    Ref<RotationSync> aimer;

    CarTurret();

    void UseItem(Vec3) override;
    void OnCreate() override;

private:
    void DropVehicle() override;
    void Drive() override;
    /// A car without a driver is on the gunner's side, or it would catch the turret's own shots.
    void EnlistCar(int side) const;
    /// The car's health bar hangs right in the gunner's sights.
    void ShowCarsBar(bool shown) const;
    Vec3 ExitPoint() const override { return object.Position() + object.Right() * exitDistance; }
};

/// A bomb on wheels. Its driver stays behind with the remote control, and sees through the car.
class RemoteControlCar : public WheeledRide {
public:
    Ref<SceneObject> remote, camPos;

    void UseItem(Vec3) override { Destroy(); }
    void OnAfterFrame() override;

private:
    void SeatRider() override;
    void DropVehicle() override;
};

} // namespace tolvenar
