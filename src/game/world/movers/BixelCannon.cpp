/*
 * Carries a Bixel through the fuse and the flight in one routine, JumpUp. The list of passengers
 * keeps the trigger from starting a second shot for a Bixel that is already in one. Both loops ask
 * IsAboard before each frame, so a shot ends early once something else takes the Bixel over.
 */
#include "game/world/movers/BixelCannon.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/bots/playable/AIBixel.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/sync/RigidbodyMovementSync.h"

namespace tolvenar {
namespace {

/// Death, a Santa's hand, a hook or a vehicle takes a Bixel out of its flight, and sees to its body from then on.
bool IsAboard(Ref<Bixel> bixel) { return bixel && !bixel->IsOutOfAction() && !bixel->hooked && !bixel->IsRiding(); }

/// A bot's body is its agent's to move.
void SetFree(Bixel& bixel, bool free) {
    if (!bixel.isBot) return bixel.rb->SetKinematic(!free);
    free ? bixel.bot->EnableAgent() : bixel.bot->DisableAgent();
}

} // namespace

void BixelCannon::OnTriggerEnter(Collider& other) {
    const auto bixel = OwnedBixel(other);
    if (IsAboard(bixel) && !passengers.Contains(bixel)) Start(JumpUp(bixel, bixelPos->Position(), lerpPos->Position()));
}

// Start and end are fixed when the shot begins, while the barrel's rotation is read anew each
// frame.
Routine BixelCannon::JumpUp(Ref<Bixel> myBixel, Vec3 start, Vec3 end) {
    passengers.Add(myBixel);
    const Ref<SceneObject> body = myBixel->bodyParts.body;
    const Quat rest = body->LocalRotation();
    SetFree(*myBixel, false);
    myBixel->object.SetPosition(start);
    fuse.Play();
    for (float t = 0; t < fuseTime && IsAboard(myBixel); t += Time::Delta()) {
        body->SetRotation(bixelPos->Rotation());
        co_await NextFrame();
    }

    fuse.Stop();
    explode.Play();
    blast->Play();
    for (float c = 0; c <= 1 && IsAboard(myBixel); c += Time::Delta() / lerpTime) {
        body->SetRotation(Lerp(bixelPos->Rotation(), myBixel->object.Rotation(), c));
        // c - c * c is 0 at both ends and 0.25 at c = 0.5, so the arc peaks at 4 * 45 * 0.25 = 45
        // above the line.
        myBixel->object.SetPosition(Lerp(start, end, c) + Vec3::up * (4 * arcHeight * (c - c * c)));
        co_await NextFrame();
    }

    // This also runs after a shot cut short, so the Bixel can be fired again.
    passengers.Remove(myBixel);
    if (body) body->SetLocalRotation(rest);
    if (!IsAboard(myBixel)) co_return;
    // The last step of the loop may stop short of c = 1, so the landing spot is set exactly.
    myBixel->object.SetPosition(end);
    SetFree(*myBixel, true);
    myBixel->StreamPose(true);
}

} // namespace tolvenar
