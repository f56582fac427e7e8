/*
 * Aims fixed guns by their gunner's look. The cannon fires on a delay, with LightCannon waiting
 * out the fuse before the ball appears. The lighthouse first unfolds by animation, and
 * `activation` marks that time, during which Drive leaves the second pivot alone.
 */
#include "game/vehicles/fixed/Emplacements.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {
namespace {

constexpr float cannonTurnRate = 15;
constexpr float fuseTime = 0.9f, hangFireTime = 0.33f, activationTime = 2.5f; // seconds

} // namespace

Emplacement::Emplacement() {
    footing = Footing::Fixed;
    riderStreams = true;
}

void Cannon::Drive() {
    TurnToward(Quat::LookRotation(myBixel->object.Forward().Flat()), cannonTurnRate);
    if (IsRiderHere()) cannonAim->SetLocalRotation(myBixel->LookTilt());
}

Routine Cannon::LightCannon(Ref<Bixel> gunner) {
    anim->SetTrigger("LightCannon");
    PlaySound(primary);
    fuseEffect.Play();
    co_await Seconds(fuseTime);
    fuseEffect.Stop();
    co_await Seconds(hangFireTime);
    // The cannon may be wrecked during the 1.23 seconds of waiting, and then no shot follows.
    if (destroyed) co_return;
    shootEffect.Play();
    sound->Play();
    // The gunner was passed in at lighting, so the shot stays theirs even if they have left the
    // cannon since.
    if (gunner) gunner->GetPooledObject(cannonballPool, shootPos->Position(), shootPos->Rotation());
}

void LaserLighthouse::EquipVehicle() {
    Emplacement::EquipVehicle();
    SetAimersStreaming(false);
    anim->SetTrigger("Activate");
    PlaySound(primary);
    activation = After(activationTime, [this] {
        // The animator must let go of the pivots before Drive can pose them.
        anim->SetEnabled(false);
        SetAimersStreaming(true);
    });
}

void LaserLighthouse::DropVehicle() {
    // A pending activation would otherwise switch the animator off again after the reset.
    activation.Stop();
    Emplacement::DropVehicle();
    anim->SetEnabled(true);
    anim->SetTrigger("Reset");
}

void LaserLighthouse::Drive() {
    if (!IsRiderHere()) return;
    laserAim->SetRotation(Quat::Yaw(myBixel->object.Euler().y + aimerOffset));
    if (!activation) secondAim->SetLocalEuler({myBixel->LookTilt().EulerAngles().x + secondOffset, 0, 0});
}

void LaserLighthouse::UseItem(Vec3 dir) {
    sound->Play();
    myBixel->GetPooledObject(bulletPool, projectilePos->Position(), Quat::LookRotation(dir));
}

} // namespace tolvenar
