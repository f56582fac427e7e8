/*
 * Lets a thing fall with growing speed until it rests at a given height above the ground; with no
 * ground below, or none of the way left, it stays put.
 */
#include "game/items/projectiles/DropToGround.h"

#include "engine/physics/Physics.h"
#include "game/Layers.h"

namespace tolvenar {

Routine DropToGround(Ref<SceneObject> thing, float restHeight) {
    constexpr float gravity = 80;
    const Vec3 start = thing->Position();
    const auto ground = Physics::Raycast(start, Vec3::down, Physics::unlimited, layers::ground, Triggers::Ignore);
    const float depth = ground.distance - restHeight;
    if (!ground || depth <= 0) co_return;
    // A fall from rest: 10 units take sqrt(20 / 80) = 0.5 seconds, with 2.5 units covered at half
    // time.
    co_await Over(std::sqrt(2 * depth / gravity),
                  [&](float t) { thing->SetPosition(start + Vec3::down * (depth * t * t)); });
}

} // namespace tolvenar
