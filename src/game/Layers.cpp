/*
 * Fills the physics engine's table of which layers meet, one group of pairs at a time.
 */
#include "game/Layers.h"

#include "engine/physics/Physics.h"

namespace tolvenar::layers {

void SetUpCollisionMatrix() {
    constexpr LayerMask bodies = characters | Item;
    constexpr LayerMask shields{SantaShield, BlockDamage};

    // Has to come first, as it would undo any pair switched on before it. Layers not named below,
    // such as UI, meet nothing.
    Physics::SetLayersMeet(LayerMask::All(), LayerMask::All(), false);
    Physics::SetLayersMeet(scenery, scenery | bodies | LooseItem);
    Physics::SetLayersMeet(bodies, bodies);
    Physics::SetLayersMeet(Projectile, scenery | bodies | shields);
    Physics::SetLayersMeet(PickUpTrigger, bodies | PickUpTrigger);
    Physics::SetLayersMeet(HitCharacterOnly, characters | shields);
    Physics::SetLayersMeet(HitSantaOnly, {Santa, SantaHelper, SantaShield});
}

} // namespace tolvenar::layers
