/*
 * Runs cars, their turrets and a remote-controlled car. WheeledRide remembers its heading and
 * turns the local rider's look by each frame's change. While manned, a turret keeps its car's team
 * and health bar set from Drive, and its DropVehicle puts both back. The remote-controlled car
 * replaces the usual seating: the rider gets the remote in hand and the car's camera.
 */
#include "game/vehicles/ground/Cars.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodySingleMovement.h"
#include "game/match/sync/TransformSync.h"

namespace tolvenar {
namespace {

constexpr Vec3 remoteInHands{0, 0, 2}, remoteOnCar{0, 3, 0};

} // namespace

void WheeledRide::UseItem(Vec3) { sound->Play(); }

void WheeledRide::EquipVehicle() {
    Ride::EquipVehicle();
    heading = object.Euler().y;
    // Lines the rider's look up with the car once; from then on Drive only adds the car's own
    // turns.
    if (IsHeldByLocalHuman() && seated) myBixel->TurnLook(DeltaAngle(myBixel->object.Euler().y, heading));
}

void WheeledRide::DropVehicle() {
    Ride::DropVehicle();
    carSound->Stop();
}

void WheeledRide::Drive() {
    if (IsMoving())
        carSound->PlayUnlessPlaying();
    else
        carSound->Stop();
    // DeltaAngle takes the short way round, so going from 350 to 10 degrees counts as 20 and not
    // -340. The heading is stored even when nobody's look is turned, so no old turn builds up.
    const float now = object.Euler().y, turn = DeltaAngle(std::exchange(heading, now), now);
    if (IsHeldByLocalHuman() && seated) myBixel->TurnLook(turn);
}

void Car::OnCreate() {
    WheeledRide::OnCreate();
    rbMove.As<RigidbodySingleMovement>()->spinSpeed = superTurn;
}

void Car::DisableMe() {
    if (turret) turret->FoShoDestroy(); // or the gunner would be parked with the wreck
    WheeledRide::DisableMe();
}

CarTurret::CarTurret() {
    footing = Footing::Fixed;
    riderStreams = true;
}

void CarTurret::OnCreate() {
    Ride::OnCreate();
    MountOn(*car);
}

void CarTurret::EnlistCar(int side) const {
    // A car with a driver keeps its own team.
    if (const auto body = car->Get<Car>(); !body->myBixel) body->team = side;
}

void CarTurret::ShowCarsBar(bool shown) const {
    if (const auto body = car->Get<Car>(); IsHeldByLocalHuman())
        body->healthBar->object.Parent()->SetActive(shown && body->used);
}

void CarTurret::DropVehicle() {
    // Comes before the base call because ShowCarsBar acts only while a local human holds the
    // turret. The bar returns only if the car is in use.
    ShowCarsBar(true);
    Ride::DropVehicle();
    EnlistCar(noTeam);
}

void CarTurret::Drive() {
    // Repeated each frame, so the car changes sides soon after its driver gets out, even with the
    // gunner already seated.
    EnlistCar(team);
    ShowCarsBar(false);
    TurnToward(Quat::LookRotation(myBixel->object.Forward().Flat()), lerpSpeed);
    // The body above turns only about the vertical; the aimer alone follows the camera up and
    // down.
    if (IsRiderHere()) aimer->object.LookAlong(myBixel->CameraForward());
}

void CarTurret::UseItem(Vec3) {
    sound->Play();
    useEffect->Get<ParticleSystem>()->Play();
    myBixel->InstantiateProjectile(cannonball, shootPos->Position(), shootPos->Rotation());
}

void RemoteControlCar::SeatRider() {
    // The rider stays where he stands, so his own pose goes on streaming, where a passenger's goes with the ride.
    myBixel->StreamPose(true);
    remote->SetParent(myBixel->object);
    remote->SetLocalPose({remoteInHands});
    if (!IsHeldByLocalHuman()) return;
    myBixel->KeepHeading(true);
    myBixel->LendCamera(*camPos);
}

void RemoteControlCar::OnAfterFrame() {
    WheeledRide::OnAfterFrame();
    if (IsHeldByLocalHuman()) myBixel->KeepCameraOnMount();
}

void RemoteControlCar::DropVehicle() {
    Log::Info("hereeeeee");
    // Takes back what SeatRider handed out while the rider is still at hand, so the base call
    // comes last.
    if (IsHeldByLocalHuman()) {
        myBixel->KeepHeading(false);
        myBixel->TakeBackCamera();
    }
    remote->SetParent(object);
    remote->SetLocalPose({remoteOnCar});
    WheeledRide::DropVehicle();
}

} // namespace tolvenar
