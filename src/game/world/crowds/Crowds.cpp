/*
 * Sets the models of decorative crowds moving, through small components that act when they are
 * enabled or started. The two that handle whole lists pause for a random moment after each member,
 * so that the crowd does not move in step. Turning a CrowdBixel also alerts it, and its sign
 * appears after its own wait.
 */
#include "game/world/crowds/Crowds.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/StaticStrings.h"

namespace tolvenar {
namespace {

constexpr int deathLayer = 6, sittingLayer = 7; // of the characters' animators
constexpr float deathFadeRate = 2;              // of the layer's weight, per second

/// Stops short of the full weight, in the frame that would reach it.
Routine FadeInDeath(Ref<Animator> animator) {
    // At 2 per second the fade takes about half a second.
    for (float weight = 0; weight < 1; weight += deathFadeRate * Time::Delta()) {
        animator->SetLayerWeight(deathLayer, weight);
        co_await NextFrame();
    }
}

} // namespace

void CrowdBixel::OnEnable() {
    object.SetLocalScale(Random::Range(0.3f, 0.5f));
    anim->SetTrigger(danceAnim);
}

void CrowdBixel::GetAlerted() {
    After(waitForAlert, [this] { alert->SetActive(true); });
}

Routine RotateManyAtRandom::TurnAll() {
    for (const Ref<CrowdBixel>& member : toRotate) {
        const Quat from = member->object.Rotation();
        // Flattening the direction keeps the member upright when the target is higher or lower.
        const Quat to = Quat::LookRotation((toLookAt->Position() - member->object.Position()).Flat());
        // The turn is started and not awaited, so the next member begins within 0.2 seconds while
        // this one is still turning. It captures copies because the loop's variables change
        // meanwhile.
        Start(Over(1, [member, from, to](float t) { member->object.SetRotation(Slerp(from, to, t)); }));
        member->GetAlerted();
        co_await Seconds(Random::Range(0, 0.2f));
    }
}

void Alert::OnFrame() {
    AudioSource& myAudio = *object.Get<AudioSource>();
    if (myAudio.IsPlaying()) return;
    myAudio.clip = bonusClip;
    myAudio.Play();
    (anim ? anim : object.Parent()->GetInChildren<Animator>())->SetTrigger("Panic");
    // Only the mesh is hidden, as the object must stay active for the clip to be heard. Disabling
    // the component keeps the next frames from starting it again.
    object.Get<MeshRenderer>()->SetEnabled(false);
    SetEnabled(false);
}

Routine DeathAnimateMany::KillAll() {
    for (const Ref<Animator>& animator : animators) {
        animator->SetEnabled(true);
        if (useDeathTrigger)
            animator->SetTrigger("Death");
        else
            Start(FadeInDeath(animator));
        co_await Seconds(Random::Range(0, 0.02f));
    }
}

void DummyAnimate::OnStart() { object.Get<Animator>()->SetTrigger(StaticStrings::jump); }

void TriggerAnimationOnEnable::OnEnable() { anim->SetTrigger(toPlay); }

void EnableOnEnable::OnEnable() { anim->SetEnabled(true); }

void EnableOnEnable::OnDisable() {
    if (anim) anim->SetEnabled(false);
}

void Sit::OnStart() { object.Get<Animator>()->SetLayerWeight(sittingLayer, 1); }

} // namespace tolvenar
