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

Routine Effect::ActivateMe() {
    while (timer > 0 && object.Parent()) {
        if (const auto hud = Hud()) hud->ShowTime(b, timer, lifeTime);
        co_await NextFrame();
        timer -= Time::Delta();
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
