/*
 * Changes the motion or place of Bixels that touch a volume. Trampoline and Slide play their sound
 * for any Bixel, and only then narrow the contact down with OwnedBixel before moving it.
 */
#include "game/world/movers/Pads.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"

namespace tolvenar {

void Trampoline::OnTriggerEnter(Collider& other) {
    if (!other.object.Get<Bixel>()) return;
    sound->Play();
    if (const auto anim = object.Get<Animator>()) anim->SetTrigger("Bounce");
    if (const auto bixel = OwnedBixel(other)) {
        // This replaces the whole velocity, so sideways speed is lost; AirVent keeps it and sets
        // only y.
        bixel->rb->SetVelocity(Vec3::up * speed);
        bixel->Toasted(time);
    }
}

void AirVent::OnTriggerStay(Collider& other) {
    // Set anew on each call rather than added, so the rise holds at 25 and does not build up.
    if (const auto bixel = OwnedBixel(other)) bixel->rb->SetVelocity(bixel->rb->Velocity().WithY(riseSpeed));
}

void Slide::OnTriggerEnter(Collider& other) {
    if (other.object.tag != StaticStrings::Bixel || !other.object.Get<Bixel>()) return;
    if (sound) sound->Play();
    if (const auto bixel = OwnedBixel(other)) {
        // The impulse adds to the speed that the Bixel brings along, unlike the trampoline's
        // throw.
        bixel->rb->AddImpulse(object.Right() * impulse);
        Start(bixel->rbMove->SetDisabled(lockTime));
    }
}

void TeleportBixelBots::OnTriggerEnter(Collider& other) {
    if (const auto bixel = OwnedBixel(other); bixel && bixel->isBot)
        bixel->object.SetPosition(Random::Pick(possibleSpots)->Position());
}

} // namespace tolvenar
