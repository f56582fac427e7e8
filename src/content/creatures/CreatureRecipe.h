#pragma once

#include "content/items/DamageKit.h"
#include "engine/navigation/NavAgent.h"
#include "game/bots/creatures/AIBot.h"

namespace tolvenar {

// All that creatures have in common. A creature's origin is its middle. Its recipe calls `AddCreature`, builds a model
// that stands on its own origin on `AddCreatureFigure`, animates that, and fills in the attacks. A creature that waits
// for a secret is placed inactive; "SetTeam" wakes it.

struct CreatureBuild {
    float height = 4, radius = 1.5f; // of the body's capsule
    int health = 10;
    float speed = 20;
    float reach = 3; // from its middle: it stops about that far from an enemy, and may strike whatever is that near
    float senseRadius = 25;
    AgentSize size = AgentSize::Small;
    bool santaSide = false; // only chooses the layer and the tag
    ParticleEffect dieEffect = effects::Puff();
    const AudioClip* dieSound = &sounds::Pop;
};

void WireCreature(AIBot& creature, const CreatureBuild& build);

template <class Creature>
Creature& AddCreature(SceneObject& root, const CreatureBuild& build) {
    Creature& creature = root.Add<Creature>();
    WireCreature(creature, build);
    return creature;
}

/// A child at the feet, with a shadow. Its animator may know the trigger "Hit", and the bool "moving", which is true on
/// every machine while the creature gets along.
SceneObject& AddCreatureFigure(AIBot& creature);

/// A round damage volume on a limb, for `Attack::damageToActivate`.
TriggerBixel& AddStrike(SceneObject& limb, Vec3 offset, int damage, float radius);

/// A shot that flies straight, and is heard as it leaves. Returns what shows in flight.
SceneObject& BuildBullet(SceneObject& root, int damage, float speed, const AudioClip& shot, const ProjectileLook& look,
                         float radius = 0.7f);

/// Adds a shudder at "Hit" on top of a figure's other moves.
void AddFlinch(AnimatorLayer& layer, const char* part);

} // namespace tolvenar
