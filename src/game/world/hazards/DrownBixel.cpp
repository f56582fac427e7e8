#include "game/world/hazards/DrownBixel.h"

#include "game/characters/bixel/Bixel.h"
#include "game/match/objectives/EasterEgg.h"

namespace tolvenar {

void DrownBixel::OnTriggerEnter(Collider& other) {
    if (const auto bixel = other.object.Get<Bixel>(); bixel && other.object.tag == StaticStrings::Bixel) {
        GetEffect(bixel->object.Position());
        if (bixel->IsMine()) bixel->SendHit(damage, object.Position(), object.Position(), bixel->ViewId());
    } else if (const auto egg = other.object.GetInParents<EasterEgg>()) {
        egg->ResetPosition();
    }
}

void DrownBixel::GetEffect(Vec3 position) {
    if (!effect) return;
    for (const auto& splash : curEffects) {
        if (splash->IsActive()) continue;
        splash->SetPosition(position);
        return splash->SetActive(true);
    }
    Log::Info("Spawning the effect");
    curEffects.Add(effect.Create(position));
}

} // namespace tolvenar
