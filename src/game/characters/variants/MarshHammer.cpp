#include "game/characters/variants/MarshHammer.h"

#include "game/characters/variants/Graham.h"
#include "game/items/projectiles/DropToGround.h"

namespace tolvenar {

void MarshHammer::OnCreate() {
    ForceBixel::OnCreate();
    pickUpG = myGraham;
}

void MarshHammer::EnableMe() {
    landed = false;
    myGraham = nullptr;
    object.Get<SphereCollider>()->SetRadius(flyingRadius);
    ForceBixel::EnableMe();
    object.Rotate(Vec3::up * 90);
}

void MarshHammer::DisableMe() {
    StopAllRoutines();
    beacon->SetActive(false);
    ForceBixel::DisableMe();
}

void MarshHammer::OnFrame() {
    if (!landed) object.Rotate(Vec3::forward * (spinSpeed * Time::Delta()));
}

void MarshHammer::OnTriggerEnter(Collider& other) {
    if (!IsEnabled()) return;
    if (!landed) return ForceBixel::OnTriggerEnter(other);
    if (!pickUpG || other.object.GetInParents<Graham>() != pickUpG) return Log::Info("faild pickup");
    Log::Info("Pickup");
    pickUpG->PickUpHammer(*this);
}

void MarshHammer::Lie() {
    landed = true;
    Land();
    beacon->SetActive(true);
    object.Get<SphereCollider>()->SetRadius(lyingRadius);
    // Graham may be standing in it already.
    SetPartsActive(false);
    SetPartsActive(true);
}

void MarshHammer::Triggered(Collider& other) {
    ShowSplash();
    Lie();
    // It sticks in a wall, but a victim walks off and would leave it hanging in the air.
    if (GetHealth(other.object)) Start(DropToGround(object, flyingRadius));
}

} // namespace tolvenar
