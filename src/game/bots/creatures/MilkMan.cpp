/*
 * Animates a running, screaming figure from a clock and the rest poses stored at creation, and
 * shuts him down once he is caught.
 */
#include "game/bots/creatures/MilkMan.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/match/sync/RigidbodyMovementSync.h"
#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

constexpr float stride = 0.25f; // to either side of a foot's rest

} // namespace

void MilkMan::OnCreate() {
    AIBot::OnCreate();
    leftRest = leftFoot->LocalPosition();
    rightRest = rightFoot->LocalPosition();
    mouthRest = mouth->LocalScale();
}

void MilkMan::OnFrame() {
    AIBot::OnFrame();
    clock += Time::Delta();
    // With a legSpeed of 3, the right foot goes from -0.25 to 0.25 in a third of a second and back
    // in the next, while the left one mirrors it.
    const Vec3 step = Vec3::forward * Lerp(-stride, stride, PingPong(clock * legSpeed, 1));
    rightFoot->SetLocalPosition(rightRest + step);
    leftFoot->SetLocalPosition(leftRest - step);
    mouth->SetLocalScale(Lerp(mouthRest, Vec3{endScaleX, endScaleY, mouthRest.z}, PingPong(clock, 1)));
    scream->PlayUnlessPlaying();
}

void MilkMan::ConnectedPlayerLoaded(Player joiner) {
    if (dead) return netView->Call("Vanish", joiner);
    AIBot::ConnectedPlayerLoaded(joiner);
}

void MilkMan::BeCaught() {
    // With this set, EnableAgent does nothing, so it cannot start the agent again later.
    dead = true;
    StopAllRoutines();
    SetEnabled(false);
    DisableAgent();
    rbSync->SetEnabled(false);
    for (const auto& collider : object.GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

} // namespace tolvenar
