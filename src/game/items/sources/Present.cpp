/*
 * Counts hits on gifts and books until a present opens. Both kinds report to Present::AddTo() on
 * their own machine, and the master's count decides when to send the opening to all. Each machine
 * then plays the opening, while the master alone spawns the item. Present and YellowBook repeat
 * their calls to a joiner, who has missed them.
 */
#include "game/items/sources/Present.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

namespace tolvenar {
namespace {

constexpr float lidDelay = 0.333f; // seconds
constexpr float lidSpeed = 25;
constexpr float bookTravel = 3;

} // namespace

void Present::DeclareCalls(Calls<Present>& calls) {
    calls.Inherit<NetworkSpawn>();
    calls.Add("OpenPresent", &Present::Open, From::OwnerOrMaster);
}

void Present::AddTo() {
    // Not "equals": a new master's count may be past the mark already.
    if (++count >= needed && !opened && Network::IsMaster()) netView->Call("OpenPresent", To::All);
}

void Present::Open() {
    // The call can come more than once, and a second run would spawn another item.
    if (std::exchange(opened, true)) return;
    anim->SetTrigger("Open");
    for (const auto& side : sides) side->SetTrigger("Open");
    After(lidDelay, [this] { BlowTop(); });
    if (Network::IsMaster()) SpawnLocally(spawnSpot->Position(), spawnSpot->Rotation());
}

void Present::BlowTop() const {
    const auto wobble = [] { return Random::Range(-5, 5); };
    // The animator goes first, as it could otherwise keep overriding the motion physics gives the
    // lid.
    anim->SetEnabled(false);
    botCollider->SetEnabled(false);
    topBox->SetKinematic(false);
    topBox->AddForce({wobble(), lidSpeed, wobble()}, ForceMode::VelocityChange);
    topBox->AddTorque({wobble(), wobble(), wobble()}, ForceMode::VelocityChange);
}

void Present::ConnectedPlayerLoaded(Player player) {
    if (opened) netView->Call("OpenPresent", player);
}

void MysteryGift::LoseHealth(int, Vec3, Vec3, int) {
    sound->Play();
    present->AddTo();
    // The amount of damage plays no part. With 0.05 a hit, ten hits give 0.5, halfway from white
    // to red.
    curAmount += toAdd;
    for (const auto& box : boxes) box->OwnMaterial().color = Lerp(Color::white, Color::red, curAmount);
    Start(Jiggle());
}

Routine MysteryGift::Jiggle() {
    constexpr float time = 0.13f, depth = 0.15f, speed = 5;
    co_await Over(time, [this](float t) {
        for (const auto& box : boxes) {
            box->OwnMaterial().wobbleScale = t < 1 ? depth : 0;
            // Rises and falls with t: 0 at the start, 2.5 at a quarter, 5 at the middle and 0 at
            // the end.
            box->OwnMaterial().wobbleSpeed = speed * (1 - std::abs(2 * t - 1));
        }
    });
}

void YellowBook::DeclareCalls(Calls<YellowBook>& calls) {
    calls.Inherit<Health>();
    calls.Add("Effect", &YellowBook::Effect, From::Owner);
}

void YellowBook::Effect() {
    if (!std::exchange(hit, true)) Start(SlideOut());
}

Routine YellowBook::SlideOut() {
    const Vec3 from = object.Position();
    co_await Over(1, [&](float t) { object.SetPosition(from + Vec3::right * (bookTravel * t)); });
    // Counted after the slide, a second after the hit. A joiner's replay passes here too, so its
    // own count includes the book.
    present->AddTo();
}

void YellowBook::ConnectedPlayerLoaded(Player joiner) {
    if (hit) netView->Call("Effect", joiner);
}

} // namespace tolvenar
