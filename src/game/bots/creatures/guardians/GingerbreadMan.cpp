/*
 * Puts a gingerbread man to sleep and wakes him, and runs his throw. `SetAwake` keeps `activated`,
 * the meshes and the colliders in step. With a house, death goes through `Deactivate`, which
 * returns him to `spawnPos` with full health while the house is activated, and otherwise puts him
 * to sleep. The owner starts a throw by calling `InteractWithFollowing` on all machines, and each
 * then runs `Shoot` for itself.
 */
#include "game/bots/creatures/guardians/GingerbreadMan.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "game/items/projectiles/Bombs.h"
#include "game/match/sync/RigidbodyMovementSync.h"
#include "game/world/secrets/Collections.h"

namespace tolvenar {
namespace {

constexpr float smallest = 0.2f, largest = 0.6f;
constexpr float windUp = 1, followThrough = 2; // seconds

} // namespace

void GingerbreadMan::OnCreate() {
    KillerElf::OnCreate();
    // Drawn from where it stands: a copy of another size would walk above the ground, or in it.
    Rng oven(static_cast<std::uint64_t>(std::abs(object.Position().x * 131 + object.Position().z * 17)));
    // The scale set next is local: under a parent, that one's scale would be multiplied into the
    // size drawn.
    object.SetParent(nullptr);
    object.SetLocalScale(oven.Range(smallest, largest));
    AIBot::OnCreate(); // measures the new size
    spawnPos = object.Position();
    SetAwake(false);
}

void GingerbreadMan::OnStart() {
    SetAwake(true);
    KillerElf::OnStart();
    if (IsMine()) SetSpecificState(FOLLOW);
}

void GingerbreadMan::Activate(Ref<GingerbreadHouse> home) {
    house = home;
    SetAwake(true);
}

void GingerbreadMan::SetAwake(bool awake) {
    activated = awake;
    SetEnabled(awake);
    SetAllActive(meshes, awake);
    for (const auto& collider : colliders) collider->SetEnabled(awake);
    if (!awake) DisableAgent();
}

void GingerbreadMan::Die() {
    if (!house) return KillerElf::Die();
    Deactivate();
}

void GingerbreadMan::Deactivate() {
    // One that is already asleep is put to sleep again without a death being played.
    if (activated) PlayDeath();
    if (!house || !house->activated) {
        StopAllRoutines(); // a throw under way would set it going again
        return SetAwake(false);
    }
    object.SetPosition(spawnPos);
    // Drops the targets from before the jump, which belong to the place where he fell.
    rbSync->ResetTargets();
    SyncMe(maxHealth);
}

Routine GingerbreadMan::UseAttack(Attack& attack) {
    if (attack.name != "Gumdrop") co_return;
    if (attack.sound) attack.sound->Play();
    if (IsMine()) netView->Call("InteractWithFollowing", To::All, GetEnemyPosition() - object.Position());
    // The attack is closed without waiting for the throw, which goes on in a routine of its own.
    Cooldown(attack);
    PostAttack(attack);
}

void GingerbreadMan::InteractWithFollowing(Vec3 dir) {
    // The call may find him asleep on this machine, and then nothing is thrown.
    if (!activated) return;
    object.LookAlong(dir); // the hold that follows the throw turns him upright
    DisableForAttack(true);
    agent->SetVelocity({});
    Start(Shoot());
}

Routine GingerbreadMan::Shoot() {
    // Drawn on each machine separately, so the animation may differ between them; the drop leaves
    // from `shootPos` whichever it is.
    anim->SetTrigger(fmt::format("shoot{}", Random::Range(0, gumDrop.Count())));
    co_await Seconds(windUp);
    // Asked again after the wind-up, as the enemy may have gone in that second.
    if (currentEnemy && activated) {
        const Vec3 toEnemy = currentEnemy->object.Position() - object.Position();
        SceneObject& drop = GetPooledObject(gumDropPool, shootPos->Position(), Quat::LookRotation(toEnemy));
        drop.Get<WarBomb>()->toAvoid = object;
        // The impulse is the whole way to the enemy, so it grows with distance: one 20 units off
        // gets twice the push of one 10 units off.
        drop.Get<RigidBody>()->AddImpulse(toEnemy);
    }
    // Ends early if the enemy goes, and he is released from the attack either way.
    for (float time = 0; time < followThrough && currentEnemy; time += Time::Delta()) {
        FaceEnemy();
        co_await NextFrame();
    }
    DisableForAttack(false);
}

} // namespace tolvenar
