/*
 * Sends bubbles to the living Bixels of her team, and has an effect called for each once the
 * flight is over. The owner starts it by calling `SuperBubble` on all machines; each gathers the
 * friends and flies the bubbles for itself, but only the owner sends the calls for the effect.
 */
#include "game/bots/creatures/guardians/MagicalMermaid.h"

#include "engine/animation/Animator.h"
#include "game/characters/bixel/Bixel.h"
#include "game/match/Match.h"
#include "game/world/zones/BuffZone.h"

namespace tolvenar {
namespace {

constexpr float windUp = 0.5f, flightTime = 1;

} // namespace

void MagicalMermaid::DeclareCalls(Calls<MagicalMermaid>& calls) {
    calls.Inherit<AIBot>();
    calls.Add("SuperBubble", &MagicalMermaid::SuperBubble, From::Owner);
}

void MagicalMermaid::OnStart() {
    AIBot::OnStart();
    // The owner opens with the first extra attack, so `extraAttacks` must not be empty.
    if (IsMine())
        Start(UseAttack(extraAttacks[0]));
    else
        Start(SetAttackCooldown()); // a joiner has missed the opening blast, but may come to own her
}

Routine MagicalMermaid::UseAttack(Attack& attack) {
    if (attack.name != "superbubble")
        co_await AIBot::UseAttack(attack);
    else if (IsMine())
        netView->Call("SuperBubble", To::All);
}

Routine MagicalMermaid::SuperBubble() {
    // Runs on each machine that gets the call, so the cooldown is under way wherever she is owned
    // next.
    Start(SetAttackCooldown());
    anim->SetTrigger("BubbleBlast");
    co_await Seconds(windUp);

    List<Ref<Bixel>> friends;
    for (const auto& character : Match::Get().LivingCharacters()) {
        const Ref<Bixel> bixel = character->object.Get<Bixel>();
        if (!bixel || bixel->team != team || !friends.AddOnce(bixel)) continue;
        // A friend's place in the list picks the bubble. With three bubbles and five friends, the
        // last two see none but stay in the list, and still get the effect.
        if (const int next = friends.Count() - 1; bubbles.HasIndex(next)) Start(Blow(bubbles[next], bixel));
    }
    co_await Seconds(flightTime);

    if (!IsMine()) co_return;
    for (const auto& bixel : friends) {
        Log::Info("HEEREEEER");
        // A friend may have gone during the flight, so each is tested again.
        if (bixel) b->object.Get<NetworkView>()->Call("InstantiateEffect", To::All, bixel->ViewId());
    }
}

Routine MagicalMermaid::Blow(Ref<SceneObject> bubble, Ref<Bixel> bixel) {
    bubble->SetActive(true);
    const Vec3 from = bubble->Position();
    co_await Over(flightTime, [&](float t) {
        if (bixel) bubble->SetPosition(Lerp(from, bixel->object.Position(), t));
    });
    bubble->SetActive(false);
    // Back to its parent's origin, or the next blast would start from where this friend stood.
    bubble->SetLocalPosition({});
}

} // namespace tolvenar
