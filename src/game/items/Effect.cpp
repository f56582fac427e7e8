#include "game/items/Effect.h"

#include "game/characters/bixel/Bixel.h"
#include "game/match/MenuManager.h"

namespace tolvenar {

Ref<BuffIcons> Effect::Hud() const {
    return myBixel && myBixel->IsLocalHuman() ? MenuManager::instance->buffIcons : nullptr;
}

void Effect::Activate() {
    object.SetActive(true);
    if (const auto hud = Hud()) hud->ActivateBuff(b);
    if (active) return;
    timer = lifeTime;
    active = myBixel->Start(ActivateMe()); // not on the effect, which is off while a ride hides the body
}

void Effect::Reactivate() {
    timer = lifeTime;
    Activate();
}

void Effect::SetTimeLeft(float seconds) {
    timer = std::min(seconds, lifeTime);
    if (const auto hud = active ? Hud() : nullptr) hud->ShowTime(b, timer, lifeTime);
}

Routine Effect::ActivateMe() {
    // The icon counts down on its own from here: a freeze zone may start the ice shield's icon again.
    if (const auto hud = Hud()) hud->ShowTime(b, timer, lifeTime);
    while (timer > 0 && object.Parent()) {
        co_await NextFrame();
        timer -= Time::Delta();
        if (const auto hud = Hud()) hud->ShowTime(b, std::max(hud->Icon(b).curTime - Time::Delta(), 0.f), lifeTime);
    }
    Deactivate();
}

void Effect::Deactivate() {
    active.Stop();
    if (const auto hud = Hud()) hud->DeactivateBuff(b);
    if (const auto bixel = std::exchange(myBixel, nullptr)) bixel->LoseBuff(zoneType);
    object.SetActive(false);
    if (twin) twin->Destroy();
    if (myZone)
        myZone->AddToPool(object);
    else
        object.Destroy();
}

} // namespace tolvenar
