/*
 * Alternates a tree between a random spell of darkness and a glow. The owner spawns a star when
 * its timer runs out, tells the star which tree it belongs to, and lights the tree on all
 * machines. TurnOff() starts the dark count again from the wait drawn at lighting.
 */
#include "game/items/sources/Tree.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

constexpr float shortestWait = 15, longestWait = 150; // seconds

} // namespace

void Tree::DeclareCalls(Calls<Tree>& calls) {
    calls.Inherit<NetworkSpawn>();
    calls.Add("StarOn", &Tree::TurnOn, From::Owner);
}

void Tree::OnCreate() {
    // Read before Shine(0), which darkens the tree's own material.
    startCol = treeRenderer->GetMaterial()->emission;
    Shine(0);
    DrawWait();
}

void Tree::DrawWait() {
    timer = 0;
    starPowerSpawnTime = Random::Range(shortestWait, longestWait);
}

void Tree::OnFrame() {
    if (isOn) return;
    timer += Time::Delta();
    if (timer <= starPowerSpawnTime || !netView->IsMine()) return;
    SceneObject& star = SpawnLocally(starPower->Position(), starPower->Rotation());
    star.Get<NetworkView>()->Call("SetTree", To::AllBuffered, netView->Id());
    netView->Call("StarOn", To::All);
}

void Tree::TurnOn() {
    isOn = true;
    DrawWait(); // on every machine, as any of them may be the master by the next star
    particleSys->Play();
    glowEffect->Play();
    FadeTo(1);
}

void Tree::TurnOff() {
    isOn = false;
    particleSys->Stop();
    glowEffect->Stop();
    FadeTo(0);
}

void Tree::FadeTo(float target) {
    fade.Stop();
    // Starts from the present brightness, so an interrupted fade does not jump: turned off at 0.4,
    // it is at 0.2 halfway through.
    fade = Start(Over(1, [this, target, from = brightness](float t) { Shine(Lerp(from, target, t)); }));
}

void Tree::Shine(float amount) {
    brightness = amount;
    glowEffect->tint = glowStartCol.WithAlpha(amount);
    treeRenderer->OwnMaterial().emission = startCol * amount;
}

void Tree::ConnectedPlayerLoaded(Player player) {
    if (isOn) netView->Call("StarOn", player);
}

} // namespace tolvenar
