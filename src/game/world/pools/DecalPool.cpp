/*
 * Lends out idle decals and takes them back. Leave picks one, hands it a copy of the pool and
 * activates it; the decal then shrinks and uses that copy to queue itself again.
 */
#include "game/world/pools/DecalPool.h"

#include <algorithm>

namespace tolvenar {

DecalHelper& DecalPool::GetPooledObject(int specificId) {
    // Decals destroyed while idle must go first, as the search below reads each one's id.
    pool->RemoveIf([](const auto& decal) { return !decal; });
    const auto found = std::ranges::find_if(
        *pool, [&](const auto& decal) { return specificId == anyKind || decal->id == specificId; });
    if (found == pool->end()) return *toPool.Create().Get<DecalHelper>();
    DecalHelper& decal = **found;
    pool->erase(found);
    return decal;
}

void DecalPool::AddToPool(DecalHelper& idle) { pool->Add(idle); }

void DecalPool::Leave(const SceneObject& projectile, int specificId) {
    if (!toPool) return;
    DecalHelper& decal = GetPooledObject(specificId);
    decal.SetObjectPool(*this);
    // The pose must be set before Activate, which steps back from it.
    decal.object.MoveTo(projectile);
    decal.object.SetActive(true);
    decal.Activate();
}

void DecalHelper::Activate() {
    // A reused decal comes back shrunk.
    object.SetLocalScale(startScale);
    object.Translate(Vec3::back * moveAmount);
    Start(deathType == DeathType::Shrink ? Shrink() : Fade());
}

Routine DecalHelper::Shrink() {
    co_await Seconds(shrinkDelay);
    for (float t = 0; t < 1;) {
        t += Time::Delta() * shrinkTime;
        const Vec3 scale = object.LocalScale();
        // Each step starts from the scale already reached, so the shrinking is not linear. With a
        // shrinkTime of 2 it lasts about half a second.
        object.SetLocalScale(Lerp(scale, Vec3{0, 0, scale.z}, t));
        co_await NextFrame();
    }
    AddToPool();
}

void DecalHelper::AddToPool() {
    if (myPool) myPool->AddToPool(*this);
}

} // namespace tolvenar
