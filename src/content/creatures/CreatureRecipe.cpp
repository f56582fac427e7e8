/*
 * Holds what creatures share, so that a recipe adds its own looks and attacks. WireCreature puts
 * body, network, navigation, senses and health bar on the root; AddCreatureFigure then reads the
 * capsule from that root to find the feet, so it has to run second. Gait sits on the figure and
 * drives its animator from real movement, while AddStrike, BuildBullet and AddFlinch help with
 * attacks and hits.
 */
#include "content/creatures/CreatureRecipe.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/ui/WorldLabels.h"
#include "game/Layers.h"
#include "game/items/projectiles/FlyingProjectiles.h"
#include "game/match/sync/HealthSync.h"
#include "game/match/sync/RigidbodyMovementSync.h"

namespace tolvenar {
namespace {

constexpr float fallForce = 70; // on top of the world's gravity

/// Tells the figure's animator whether it gets along, which only the owner's agent knows by itself.
class Gait : public Component {
public:
    void OnEnable() override {
        anim = object.GetInChildren<Animator>();
        // A figure without an animator is left unwatched, so Watch can use `anim` without asking
        // again.
        if (anim) Start(Watch());
    }

private:
    Routine Watch() {
        constexpr float interval = 0.15f, slowest = 1.5f; // seconds; units a second
        for (;;) {
            const Vec3 before = object.Position();
            co_await Seconds(interval);
            // Compares positions and not the agent's speed, so it also works where no agent runs.
            // The limit is 1.5 * 0.15 = 0.225 units a step; anything up to that counts as
            // standing.
            anim->SetBool("moving", Distance(before, object.Position()) > slowest * interval);
        }
    }

    Ref<Animator> anim;
};

template <class Sense>
void AddSense(AIBot& creature, std::string name, float radius) {
    SceneObject& sense = creature.object.AddChild(std::move(name));
    sense.SetLayer(layers::HitCharacterOnly);
    AddTrigger<SphereCollider>(sense, radius);
    sense.Add<Sense>().myBot = creature;
}

} // namespace

void WireCreature(AIBot& creature, const CreatureBuild& build) {
    SceneObject& root = creature.object;
    root.tag = build.santaSide ? "SantaHelper" : "BixelHelper";
    root.SetLayer(build.santaSide ? layers::SantaHelper : layers::BixelHelper);
    creature.SetMaxHealth(build.health);
    creature.netView = root.Add<NetworkView>();
    root.Add<HealthSync>();
    creature.rbSync = root.Add<BotMovementSync>();
    creature.rb = root.Add<RigidBody>(1, Freeze::Rotation);
    // A kinematic body ignores forces, so the pull set below acts once this is switched off.
    creature.rb->SetKinematic(true);
    creature.rb->SetConstantForce(Vec3::down * fallForce);
    root.Add<CapsuleCollider>(build.radius, build.height);

    creature.agent = root.Add<NavAgent>();
    creature.agent->size = build.size;
    // The origin is the middle of the body, so the agent holds it half a height above the ground:
    // 2 for a height of 4.
    creature.agent->baseOffset = build.height / 2;
    creature.agent->speed = build.speed;
    creature.agent->stoppingDistance = build.reach;
    creature.agent->SetEnabled(false);
    AddSense<BotTrigger>(creature, "Senses", build.senseRadius);
    AddSense<MeleeZone>(creature, "Reach", build.reach);

    // For a height of 4 the bar floats 3.9 above the middle, which is 1.9 above the top of the
    // body.
    const WorldBar bar = AddWorldBar(root, {0, build.height * 0.6f + 1.5f, 0}, 2.5f + build.radius);
    creature.ui = bar.root;
    creature.myHealth = bar.fill;
    // Captures copies, as `build` may be gone by the time a creature dies. `dieSound` is
    // dereferenced then, so it must not be null.
    creature.dieEffect = Template("Death", [effect = build.dieEffect, sound = build.dieSound](SceneObject& death) {
        AddPlayingEffect(death, effect);
        AddSound(death, *sound, {.playOnEnable = true});
    });
}

SceneObject& AddCreatureFigure(AIBot& creature) {
    const auto capsule = creature.object.Get<CapsuleCollider>();
    SceneObject& figure = creature.object.AddChild("Figure", {0, -capsule->Height() / 2, 0});
    figure.Add<BlobShadow>(capsule->Radius() * 1.4f);
    figure.Add<Gait>();
    return figure;
}

TriggerBixel& AddStrike(SceneObject& limb, Vec3 offset, int damage, float radius) {
    return AddDamage(limb.AddChild("Strike", offset), damage, radius);
}

SceneObject& BuildBullet(SceneObject& root, int damage, float speed, const AudioClip& shot, const ProjectileLook& look,
                         float radius) {
    auto& bullet = AddDamage<FlyingBixelTrigger>(root, damage, radius);
    bullet.speed = speed;
    SceneObject& model = Dress(bullet, look);
    AddSound(model, shot, {.playOnEnable = true});
    return model;
}

void AddFlinch(AnimatorLayer& layer, const char* part) {
    layer.additive = true;
    layer.On("Hit", Clip(0.25f).Scale(part, {{0.25f, 1.12f, 0.86f, 1.12f}, {0.6f, 0.96f, 1.05f, 0.96f}})).Fade(0.03f);
}

} // namespace tolvenar
