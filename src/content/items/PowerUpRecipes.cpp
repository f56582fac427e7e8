/*
 * Builds guns, a bomb and swords, along with the projectiles that the guns hold. AddGun and
 * AddSword wrap AddItem and set up what their kind has in common, so a gun or sword recipe mainly
 * draws its shape and then adds its own fields to the item it gets back. Those helpers also set
 * shootPos and trigger, which the later steps dereference, so they have to run first. Projectile
 * recipes are wrapped in templates and handed to the gun instead of being built with it. The bomb
 * has a recipe of its own on top of AddItem.
 */
#include "content/items/ItemParts.h"
#include "content/items/Items.h"
#include "game/Layers.h"
#include "game/items/powerups/BixelBomb.h"
#include "game/items/powerups/LaserGun.h"
#include "game/items/powerups/PowerUpGuns.h"
#include "game/items/powerups/Swords.h"
#include "game/items/projectiles/Bombs.h"
#include "game/items/triggers/StatusTriggers.h"
#include "game/world/looks/MaterialEffects.h"

namespace tolvenar {
namespace {

using namespace palette;
using namespace itemParts;

// AddGun uses this for both the barrel and the muzzle, so the two stay in line when it changes.
constexpr float barrelHeight = 0.75f; // above the grip

/// `barrel` is given round its own axis, and ends at `length`.
template <class Gun>
Gun& AddGun(SceneObject& root, const Shape& barrel, float length, Color grip, const AudioClip& sound, float cooldown) {
    // The barrel is lifted onto the grip here, so callers draw it round the z axis at height zero.
    // Nothing measures it: length is taken on trust as the muzzle's z, and a longer barrel needs a
    // new figure from the caller. The clip is passed on by address, so it should be a lasting
    // object such as those in sounds.
    auto [gun, model] =
        AddItem<Gun>(root, {.shape = barrel.At(0, barrelHeight, 0) + PistolGrip(grip), .sound = &sound});
    gun.shootPos = AddMuzzle(gun, model, {0, barrelHeight, length});
    gun.cooldown = cooldown;
    return gun;
}

// Needs shootPos, which AddGun fills in, so call it on a gun that AddGun has returned.
void AddFlash(PowerUpGun& gun) { gun.effect = AddEffect(*gun.shootPos, effects::MuzzleFlash()); }

void BuildLaserGun(SceneObject& root) {
    const Shape fin = Profile({{-0.9f, 0.3f}, {0.5f, 0.5f}, {-0.4f, 1}, {-1.1f, 1.15f}}, 0.14f, rose);
    const Shape barrel = Ellipsoid({0.62f, 0.62f, 1.15f}, white).Banded(rose, -0.15f, 0.2f, Vec3::forward) + fin +
                         Pipe(0.16f, 1, 2.4f, steel) + Collar(0.5f, 0.1f, 1.3f, sky).Glowing(0.6f) +
                         Collar(0.4f, 0.1f, 1.65f, sky).Glowing(0.6f) + Collar(0.3f, 0.1f, 2, sky).Glowing(0.6f) +
                         Ball(0.3f, rose).Glowing().At(0, 0, 2.5f);
    auto& gun = AddGun<LaserGun>(root, barrel, 2.6f, plum, sounds::Beam, 0.2f);
    // The line hangs on the root and not on the model, and starts switched off two lines below, so
    // no beam shows on a newly built gun.
    gun.laser = AddLine(root, effects::Beam(rose, 1));
    root.Add<BeamAnimate>().speed = -4;
    gun.laser->SetEnabled(false);
    gun.beamStart.particles = {AddEffect(*gun.shootPos, effects::Glow(rose).Scaled(0.4f))};
    // The far end gets an object of its own under the root, so it can be placed away from the gun.
    // The glow of the near end sits on the muzzle instead.
    gun.beamEnd.gameObject = root.AddChild("BeamEnd");
    gun.beamEnd.particles = {AddEffect(*gun.beamEnd.gameObject, effects::Sparks(rose).Scaled(1.5f))};
}

Shape Sprout(float radius) {
    return Ball(radius * 0.8f, lime) +
           Ellipsoid(Vec3{0.7f, 0.85f, 0.45f} * radius, green).At(0, -radius * 0.1f, radius * 0.5f).Around(4);
}

void BuildSproutGrenade(SceneObject& root) {
    auto& grenade = AddDamage<TimedExplosion>(root, 1, 0.9f);
    grenade.force = 42;
    grenade.upAmount = 12;
    grenade.explosionTimer = 1.3f;
    // A steady downward pull, set on the grenade itself in addition to its rigid body.
    grenade.constForce = Vec3::down * 25;
    root.Add<RigidBody>();
    // The visible sprout, its layer, its collider and its sparks share this child, while the rigid
    // body and the damage are on the root.
    SceneObject& body = AddPart(root, "Sprout", {}, Sprout(0.75f));
    body.SetLayer(layers::LooseItem);
    body.Add<BoxCollider>(Vec3::one).material.bounciness = 0.35f;
    AddPlayingEffect(body, effects::Sparks(lime));
    // The body is what gets switched off, sparks included. The blast is therefore a child of the
    // root: placed under the body, it would be switched off as well.
    grenade.objToDisable = {body};
    grenade.explosion = AddBurst(root.AddChild("Blast"), 8, 10, effects::Explosion(lime));
}

void BuildGrenadeLauncher(SceneObject& root) {
    // The tube is moved 0.45 off the axis before it is repeated, so the five copies form a ring,
    // 72 degrees apart. In the other order they would not surround the axis.
    const Shape drum = Pipe(0.36f, -0.1f, 1.1f, copper).At(0, 0.45f, 0).Detail(0.8f).Around(5, Vec3::forward);
    const Shape barrel = Pipe(0.45f, -1, 2.5f, pine) + drum + Collar(0.5f, 0.16f, 2.45f, gold) +
                         Sprout(0.42f).At(0, 0, 2.55f) +
                         Profile({{-1.9f, -0.7f}, {-0.8f, -0.2f}, {-0.8f, 0.35f}, {-1.9f, 0.25f}}, 0.5f, wood);
    auto& gun = AddGun<GrenadeLauncher>(root, barrel, 2.8f, wood, sounds::Cannon, 0.7f);
    // The pool receives the recipe, so the grenade's own settings belong in BuildSproutGrenade and
    // not here.
    gun.grenadePool = Template("SproutGrenade", BuildSproutGrenade);
    AddFlash(gun);
}

void BuildShotGun2(SceneObject& root) {
    // The points are pairs of radius and z. The outline runs out along the horn to its rim at 2.7
    // and then back inside to the axis at z = 2, which makes the mouth hollow.
    const Shape horn = Spun({{0.3f, -0.3f}, {0.32f, 1.4f}, {0.5f, 2.1f}, {1, 2.7f}, {0.85f, 2.7f}, {0, 2}}, gold);
    const Shape stock = Profile(
        Smoothed({{-1.9f, -1}, {-0.6f, -0.45f}, {1.5f, -0.5f}, {1.5f, 0}, {-0.5f, 0.35f}, {-2, 0.1f}}), 0.85f, berry);
    auto& gun =
        AddGun<ShotGun2>(root, horn + stock + Collar(0.38f, 0.1f, 1, white), 2.8f, berry, sounds::Shotgun, 0.7f);
    gun.bullets = Template("Sprinkle", [](SceneObject& shot) {
        AddShot(shot, 2, 0.7f, 130, 60,
                {.shape = Capsule({0, 0, -0.4f}, {0, 0, 0.4f}, 0.25f, pink),
                 .color = pink,
                 .trailWidth = 0.4f,
                 .leavesMark = false});
    });
    // Seven entries in all: a zero one for the middle and six in a ring of radius 0.8 across the
    // barrel. For i = 0 the entry is {0.8, 0, 0}, for i = 1 about {0.4, 0.69, 0}, and for i = 3
    // {-0.8, 0, 0}. They have no forward part, so they are sideways offsets and not complete
    // directions.
    gun.bulletDirs = {Vec3::zero};
    for (int i = 0; i < 6; ++i) gun.bulletDirs.Add(Quat::Euler(0, 0, 60 * i) * Vec3::right * 0.8f);
    AddFlash(gun);
}

void BuildBixelGun(SceneObject& root) {
    const Shape gumballs = Ball(0.24f, yellow).At(0.25f, 0, 0.1f) + Ball(0.24f, mint).At(-0.22f, 0, 0.2f) +
                           Ball(0.24f, rose).At(0, 0, -0.28f) + Ball(0.24f, orange).At(0, 0.35f, 0);
    // The gumballs are scaled before they are joined to the ring and lifted, so the 1.3 enlarges
    // the cluster without changing the ring or the height of 0.75.
    const Shape barrel =
        RoundedBox({0.8f, 0.9f, 1.9f}, sky, 0.3f).At(0, 0, 0.2f) +
        Pipe(0.28f, 1, 2.1f, white).Striped(red, 0.22f, Vec3::forward) + Collar(0.3f, 0.12f, 2.1f, orange) +
        (gumballs.Detail(0.7f).Scaled(1.3f) + Torus(0.55f, 0.12f, red).At(0, -0.25f, 0)).At(0, 0.75f, 0);
    auto& gun = AddGun<BixelGun>(root, barrel, 2.3f, blue, sounds::RapidShot, 0.18f);
    gun.bulletPool = Template("Gumball", [](SceneObject& shot) {
        AddShot(shot, 2, 0.7f, 170, 150,
                {.shape = Ball(0.4f, yellow),
                 .material = finish::glossy,
                 .color = yellow,
                 .trailWidth = 0.5f,
                 .leavesMark = false});
    });
    AddFlash(gun);
}

// Shared by the flying rocket and the launcher's barrel. Its base is at z = 0 and its tip at 1.5,
// so callers place it by its base.
Shape RocketNose() {
    return Spun(Curved({{0.5f, 0}, {0.68f, 0.4f}, {0.45f, 1}, {0, 1.5f}}), red)
        .Banded(white, 0.3f, 0.55f, Vec3::forward);
}

void BuildRocket(SceneObject& root) {
    auto& rocket = AddDamage<WarBomb>(root, 3, 0.9f);
    const Shape fins = Profile({{-1.7f, 0.3f}, {-0.7f, 0.3f}, {-1.8f, 1}}, 0.12f, gold).Around(4, Vec3::forward);
    SceneObject& model =
        AddPart(root, "Model", {}, RocketNose() + Pipe(0.45f, -1.6f, 0.1f, white) + fins, finish::satin);
    // The nozzle is just behind the tail, which ends at -1.6. As a child of the model, its exhaust
    // is switched off together with it.
    AddPlayingEffect(model.AddChild("Nozzle", {0, 0, -1.7f}), effects::Exhaust());
    rocket.objToDisable = {model};
    // Hung on the root because the model is the object to be disabled, as with the grenade's
    // blast.
    rocket.explosion = AddBurst(root.AddChild("Blast"), 12, 11, effects::Explosion().With(effects::Firework()));
}

void BuildBixelRocket(SceneObject& root) {
    const Shape cracker =
        Spun({{0, -1.7f}, {0.8f, -2.2f}, {0.35f, -1.4f}, {0.62f, -1.1f}, {0.62f, 1.5f}, {0, 1.5f}}, green);
    const Shape barrel =
        cracker.Striped(gold, 0.45f, Vec3::forward) + Collar(0.38f, 0.14f, -1.4f, red) + RocketNose().At(0, 0, 1.5f);
    // The length of 3 is where the tip lies: the nose starts at 1.5 and is 1.5 long.
    auto& gun = AddGun<BixelRocket>(root, barrel, 3, pine, sounds::Rocket, 0.5f);
    gun.rocketPool = Template("Rocket", BuildRocket);
}

void BuildFlameGun(SceneObject& root) {
    const Shape chilli =
        Tube({{0, 0, 1.4f}, {0, 0, 0.3f}, {0, 0.1f, -0.8f}, {0, 0.8f, -1.5f}}, {0.6f, 0.65f, 0.42f, 0.08f}, red);
    const Shape barrel = chilli + Slab(StarOutline(0.85f, 6, 0.6f), 0.25f, green).At(0, 0, 1.75f) +
                         Pipe(0.24f, 1.7f, 2.5f, pine) + FlameDrop(0.7f).Turned(60, 0, 0).At(0, 0, 2.45f);
    auto& gun = AddGun<FlameGun>(root, barrel, 2.6f, coal, sounds::Ignite, 0.3f);
    // The flames and the damage jet share the muzzle as parent, so what is seen and what hurts
    // keep pointing the same way.
    gun.flames = AddEffect(*gun.shootPos, effects::FlameJet().Scaled(0.7f));
    gun.damage = AddJet(*gun.shootPos, 2, 3, 18);
}

void BuildBixelBomb(SceneObject& root) {
    // The edge of the cream lies where this function gives zero. The sine moves it between y =
    // 0.53 and y = 0.77 in seven waves round the pudding: straight ahead (x = 0) the edge is at
    // 0.65, and at the side (x > 0, z = 0) it is at 0.53.
    const Shape pudding = Ball(1.15f, chocolate).Dipped(cream, [](Vec3 p) {
        return p.y - 0.65f - 0.12f * std::sin(7 * std::atan2(p.x, p.z));
    });
    const Shape face = Eyes(0.28f, 0.36f).At(0, 0.15f, 1.02f) + Gasp(0.4f).At(0, -0.42f, 1.05f);
    const Shape shape = pudding + face + Holly(0.6f).Turned(-60, 0, 0).At(0, 1.1f, 0.35f) +
                        Tube({{0, 1, 0}, {0.05f, 1.5f, 0}, {0.4f, 1.85f, 0}}, 0.09f, sand);
    auto [bomb, model] = AddItem<BixelBomb>(root, {.parts = shape, .sound = &sounds::Throw, .halo = ember});
    SceneObject& body = AddPart(model, "Pudding", {0, 0.5f, 0}, shape, finish::satin);
    bomb.derp = Decorate(model, [](AnimatorController& moves) {
        // The clip's 5 is the same figure as lifeTime below, so a change to one calls for a look
        // at the other. "Pudding" has to match the part's name.
        moves.On("refuse", Clip(5)
                               .Pulse("Pudding", Vec3::one * 0.08f, 14)
                               .Scale("Pudding", {{0.7f, 1.1f, 1.1f, 1.1f}, {1, 1.5f, 1.5f, 1.5f}}));
    });
    // This is the last point of the wick's tube in shape. It is a child of the body, so it keeps
    // to the wick as the pudding swells: at scale 1.5 it sits at {0.6, 2.775, 0}.
    bomb.fuse = body.AddChild("Fuse", {0.4f, 1.85f, 0});
    AddPlayingEffect(*bomb.fuse, effects::Sparks());
    AddSound(*bomb.fuse, sounds::Fuse, {.playOnEnable = true});
    // The sound is set to play when enabled, so switching the fuse off keeps it silent, and
    // activating this one object later starts it.
    bomb.fuse->SetActive(false);
    bomb.rSpot = model.AddChild("Right", {1.25f, 0.2f, -0.1f});
    bomb.lSpot = model.AddChild("Left", {-1.25f, 0.2f, -0.1f});
    bomb.resetInstant = false;
    bomb.lifeTime = 5;
    bomb.destroyEffect =
        AddBurst(root.AddChild("Blast"), 15, 15, effects::Explosion().Scaled(1.5f), sounds::BigExplosion);
}

/// `blade` is given flat in the x-y plane, pointing up.
template <class Kind>
Kind& AddSword(SceneObject& root, const Shape& blade, Color hilt, Color trim, int damage, Color halo) {
    // The guard spans y from 0.55 to 0.85, so a blade should begin at about 0.5 to meet it without
    // a gap.
    const Shape guard = Tube({{-0.85f, 0.85f, 0}, {0, 0.55f, 0}, {0.85f, 0.85f, 0}}, {0.2f, 0.16f, 0.2f}, trim);
    const Shape sword = blade + guard + Capsule(0.19f, 1.4f, hilt) + Ball(0.3f, trim).At(0, -0.7f, 0);
    auto [item, model] = AddItem<Kind>(
        root, {.shape = sword, .material = finish::glossy, .sound = &sounds::Slash, .halo = halo, .tilt = {0, 0, 35}});
    item.grip = {52, 10, 0};
    item.cooldown = 0.55f;
    // The trigger gets a child object of its own, which the fire and ghost swords reach through
    // trigger->object to attach more to the edge.
    item.trigger = AddDamage(model.AddChild("Edge", {0, 2.8f, 0.8f}), damage, 3.4f);
    return item;
}

Shape StraightBlade(Color color) {
    // The points give the right half, and the left is its mirror image: 0.72 wide at the base,
    // 0.96 at the widest. The tip stops 0.02 short of the axis, so the two halves do not meet in
    // one repeated point.
    return Slab(SymmetricOutline({{0.36f, 0.6f}, {0.48f, 3.7f}, {0.02f, 4.6f}}), 0.2f, color);
}

void BuildSword(SceneObject& root) {
    AddSword<Sword>(root, StraightBlade(silver) + Capsule({0, 1, 0}, {0, 3.3f, 0}, 0.13f, sky), navy, gold, 5, gold);
}

void BuildFireSword(SceneObject& root) {
    // The points run up the right edge to the tip at {0.2, 5.2} and back down the left, so a new
    // point has to go in at its place along that path.
    const Shape waves = Slab(Smoothed({{0.35f, 0.5f},
                                       {0.8f, 1.6f},
                                       {0.3f, 2.2f},
                                       {0.8f, 3.1f},
                                       {0.2f, 3.8f},
                                       {0.2f, 5.2f},
                                       {-0.6f, 3.7f},
                                       {-0.25f, 3},
                                       {-0.8f, 2.2f},
                                       {-0.3f, 1.5f},
                                       {-0.5f, 0.5f}}),
                             0.22f, yellow);
    auto& sword = AddSword<FireSword>(root, waves.Faded(ember, 1, 3.8f).Glowing(0.7f), coal, berry, 6, ember);
    // Put on the same object as the sword's damage trigger, so burning and damage share one place
    // on the blade.
    sword.trigger->object.Add<BurnTrigger>();
    // The edge object stands 0.8 in front of the blade, and the -0.8 cancels that: 0.8 - 0.8 = 0,
    // so the fire burns in the blade itself. The wisps of the ghost sword use the same offset.
    AddPlayingEffect(sword.trigger->object.AddChild("Flames", {0, 0, -0.8f}), effects::Fire().Scaled(0.4f));
}

void BuildGhostSword(SceneObject& root) {
    const Shape cutlass = Slab(
        Smoothed(
            {{0.3f, 0.4f}, {0.55f, 2.2f}, {0.7f, 3.9f}, {-0.8f, 5.3f}, {-0.45f, 3.7f}, {-0.25f, 2.2f}, {-0.35f, 0.4f}}),
        0.2f, mint);
    // Around(2) repeats the eyes on the back, so the skull has a face on both sides of the sword.
    const Shape skull = Ball(0.38f, white).At(0, 0.7f, 0) + ButtonEyes(0.1f, 0.15f).At(0, 0.72f, 0.33f).Around(2);
    auto& sword = AddSword<GhostSword>(root, cutlass.Faded(ice, 2, 5).Glowing(0.7f) + skull, night, teal, 6, mint);
    sword.lifeTime = PowerUpItem::unlimited;
    sword.resetInstant = false;
    AddPlayingEffect(sword.trigger->object.AddChild("Wisps", {0, 0, -0.8f}), effects::Glitter(mint).Scaled(0.6f));
}

} // namespace

const Template items::laserGun{"LaserGun", BuildLaserGun};
const Template items::grenadeLauncher{"GrenadeLauncher", BuildGrenadeLauncher};
const Template items::shotGun2{"ShotGun2", BuildShotGun2};
const Template items::bixelGun{"BixelGun", BuildBixelGun};
const Template items::bixelRocket{"BixelRocket", BuildBixelRocket};
const Template items::bixelBomb{"BixelBomb", BuildBixelBomb};
const Template items::flameGun{"FlameGun", BuildFlameGun};
const Template items::sword{"Sword", BuildSword};
const Template items::fireSword{"FireSword", BuildFireSword};
const Template items::ghostSword{"GhostSword", BuildGhostSword};

} // namespace tolvenar
