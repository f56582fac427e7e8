/*
 * Splashes where a Bixel enters the water, has its guard lift it out again and takes some of its
 * health. The hit is sent only by the machine that owns the Bixel, so one fall costs health once.
 * An EasterEgg that falls in has its position reset.
 */
#include "game/world/hazards/DrownBixel.h"

#include "engine/physics/Collider.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/DenyFloorFall.h"
#include "game/match/objectives/EasterEgg.h"

namespace tolvenar {

void DrownBixel::OnTriggerEnter(Collider& other) {
    if (const auto bixel = other.object.Get<Bixel>(); bixel && other.object.tag == StaticStrings::Bixel) {
        GetEffect(bixel->object.Position());
        // Water with no bed: the Bixel comes back above it and falls in again until it drowns.
        const auto guard = bixel->object.Get<DenyFloorFall>();
        if (const auto water = object.Get<Collider>(); guard && water)
            guard->ReturnAboveUntilItStands(water->WorldBounds());
        if (bixel->IsMine()) bixel->SendHit(damage, object.Position(), object.Position(), bixel->ViewId());
    } else if (const auto egg = other.object.GetInParents<EasterEgg>()) {
        egg->ResetPosition();
    }
}

// Reuses the first splash that has gone inactive. The list grows only while all are still showing,
// so it stays as long as the most splashes ever seen at once.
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
