#include "game/items/powerups/Swords.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/bixel/Bixel.h"
#include "game/items/triggers/TriggerBixel.h"

namespace tolvenar {
namespace {

constexpr float armedTime = 0.5f;

} // namespace

void Sword::SetPosition() { HoldAt(*myBixel->bodyParts.rightHand, Vec3::forward * 0.2f, grip); }

void Sword::UseItem(Vec3) {
    sound->Play();
    Slice();
}

void Sword::Slice() {
    myBixel->anim->SetTrigger("SwordSwingRight");
    ArmForHolder(*trigger);
    swing.Stop();
    swing = After(armedTime, [this] { trigger->Disarm(); });
}

void Sword::Drop() {
    trigger->Disarm();
    PowerUpItem::Drop();
}

} // namespace tolvenar
