/*
 * Runs a draw from the press to the shot. `UseItem` starts `ChargeBow`, which shows the draw frame
 * by frame until the button is up and then calls `StopCharging` on all machines. There the
 * subclass fires and the draw is ended. A drop ends the draw without a shot.
 */
#include "game/items/weapons/ChargedWeapon.h"

#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"

namespace tolvenar {

void ChargedWeapon::DeclareCalls(Calls<ChargedWeapon>& calls) {
    calls.Inherit<Item>();
    calls.Add("StopCharging", &ChargedWeapon::StopCharging, From::Owner);
}

void ChargedWeapon::SetPosition() { HoldAt(*myBixel->rightHandItemPos); }

void ChargedWeapon::UseItem(Vec3) {
    if (!pulling) pulling = Start(ChargeBow());
}

Routine ChargedWeapon::ChargeBow() {
    float seconds = 0;
    bool heard = false;
    do {
        if (seconds >= quietTime && !std::exchange(heard, true)) pullSound->Play();
        ShowDraw(seconds);
        co_await NextFrame();
        seconds += Time::Delta();
        object.LookAt(myBixel->GetHitPoint()); // the hand alone never points down
    } while (!IsButtonUp());
    netView->Call("StopCharging", To::All);
}

void ChargedWeapon::StopCharging() {
    // A draw that a drop has already ended here fires nothing.
    if (!pulling) return;
    sound->Play();
    object.LookAt(myBixel->GetHitPoint());
    // `Fire` must run before `EndDraw`, whose `Relax` starts to undo the draw that sets the shot's
    // strength.
    After(Fire(), [this] { FreeHoldersSlot(); });
    EndDraw();
    SetPosition();
}

SceneObject& ChargedWeapon::Loose(const Template& projectile) const {
    return myBixel->InstantiateProjectile(projectile, shootPos->Position() + shootPos->Forward(), shootPos->Rotation());
}

void ChargedWeapon::EndDraw() {
    pulling.Stop();
    pullSound->Stop();
    Relax();
}

void ChargedWeapon::ReceiveDrop() {
    if (CanDrop()) Item::ReceiveDrop();
}

void ChargedWeapon::Drop() {
    if (pulling) EndDraw();
    FreeHoldersSlot();
    Item::Drop();
}

} // namespace tolvenar
