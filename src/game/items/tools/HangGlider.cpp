/*
 * Switches a glider between worn and open, and steers its holder's fall while it is open.
 * `gliding` decides both the pose in SetPosition() and whether OnAfterFrame() acts.
 */
#include "game/items/tools/HangGlider.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"

namespace tolvenar {

void HangGlider::SetPosition() {
    if (gliding)
        HoldAt(myBixel->object, Vec3::up * 2, {90, 0, 0});
    else
        HoldAt(myBixel->GetInnerBody(), Vec3::back);
    object.SetLocalScale(gliding ? spread : 1);
    effect.Stop();
}

void HangGlider::UseItem(Vec3) {
    sound->Play();
    gliding = !gliding;
    SetPosition();
}

void HangGlider::SyncUsage(float usage) {
    if (!myBixel) return;
    gliding = usage > 0;
    SetPosition();
}

void HangGlider::OnAfterFrame() {
    if (!gliding) return;
    const bool rising = myBixel->IsMine() && myBixel->rb->Velocity().y >= 0; // only the owner's copy has a velocity
    if (myBixel->rbMove->grounded || rising) return effect.Stop();
    effect.Play();
    // Replaces the whole velocity, so falling speed cannot build up: 30 forward and 2 down lose
    // one unit of height in 15.
    myBixel->rb->SetVelocity((myBixel->object.Forward() * speedBoost).WithY(antiGravity));
}

void HangGlider::Drop() {
    gliding = false;
    // Folded before Item::Drop(), as the pose needs the holder.
    SetPosition();
    Item::Drop();
}

} // namespace tolvenar
