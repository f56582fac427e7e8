/*
 * Builds items that shoot, blast, burn or open portals. As with the other items, shapes go to
 * AddItem and the returned item is then given its spots, effects and sounds. Those that fire
 * something keep its recipe in a field, and that recipe calls AddShot. The flame thrower instead
 * hangs a damage jet on its muzzle, and the portal gun owns two ready-made portals that wait
 * switched off under its root.
 */
#include "content/items/ItemParts.h"
#include "content/items/Items.h"
#include "game/Layers.h"
#include "game/items/tools/FuelledItems.h"
#include "game/items/tools/PortalGun.h"
#include "game/items/weapons/Shooters.h"

namespace tolvenar {
namespace {

using namespace palette;
using namespace itemParts;

void BuildFireFlower(SceneObject& root) {
    // The petal starts at the origin and points up, so repeating it round the z axis makes a
    // flower with its centre there. The stem's leaves reuse it in green.
    const Shape petal = Slab(Smoothed({{0, 0}, {0.5f, 0.6f}, {0, 1.4f}, {-0.5f, 0.6f}}), 0.12f, red, 0);
    // The petal is tilted by 15 degrees before it is repeated, so the seven lean the same way
    // relative to the centre and form a cup.
    const Shape bloom = petal.Faded(flame, 0.9f, 0.1f).Turned(15, 0, 0).Around(7, Vec3::forward) +
                        Ball(0.17f, yellow).Glowing().At(0, 0.2f, 0.2f).Around(5, Vec3::forward).Detail(0.6f);
    const Shape stem = Tube({{0, -0.7f, 0}, {0, 0.5f, -0.1f}, {0, 1.3f, 0}, {0, 1.6f, 0.4f}}, 0.12f, green) +
                       petal.Colored(green).Scaled(0.7f).Turned(0, 0, -60).At(0, 0.1f, -0.1f).Mirrored();
    auto [flower, model] =
        AddItem<FireFlower>(root, {.shape = stem + bloom.At(0, 1.6f, 0.5f), .sound = &sounds::Ignite, .halo = ember});
    flower.shootPos = AddMuzzle(flower, model, {0, 1.6f, 1});
    // AddShot returns the shot it sets up, and SetAblaze works on that, so the two calls have to
    // nest this way round.
    flower.fireBall = {"Ember", [](SceneObject& ball) {
                           SetAblaze(
                               AddShot(ball, 3, 0.8f, 100, 120,
                                       {.shape = Ball(0.6f, flame).Glowing(), .color = ember, .leavesMark = false}));
                       }};
    flower.cooldown = 0.5f;
    flower.botUsable = true;
}

void BuildSoundWave(SceneObject& root) {
    // The rings shrink from 4.5 to 1.9 towards the back, which gives a cone that widens in the
    // direction of flight. The largest matches the 4.5 passed to AddShot, so keep the two equal if
    // the wave is resized.
    const Shape rings = Collar(4.5f, 0.2f, 0, rose) + Collar(3.2f, 0.2f, -1.2f, lilac) + Collar(1.9f, 0.2f, -2.4f, sky);
    auto& wave =
        AddShot(root, 3, 4.5f, 60, 60, {.shape = rings.Glowing(), .color = rose, .trailWidth = 0, .leavesMark = false});
    wave.penetrating = true;
    // AddShot must have put an object in this list, since front() has no valid result on an empty
    // one. Hanging the notes there makes them go out with the wave's visible part.
    AddPlayingEffect(*wave.objToDisable.front(), effects::Notes());
}

void BuildSpeaker(SceneObject& root) {
    constexpr Vec3 middle{0, -1.25f, -0.8f}; // on the holder's head, below the crosshair
    const Shape woofer =
        Pipe(0.5f, 0, 0.1f, coal) + Collar(0.5f, 0.09f, 0.1f, yellow) + Ball(0.2f, rose).Detail(0.7f).At(0, 0, 0.08f);
    // Mirrored gives the second woofer, and Around(2) in the box below repeats this front on the
    // back, so the speaker shows four woofers and two lights.
    const Shape front = woofer.At(0.85f, -0.05f, 0.5f).Mirrored() +
                        RoundedBox({0.45f, 0.35f, 0.1f}, mint, 0).Glowing().At(0, 0.3f, 0.55f);
    const Shape box = RoundedBox({3.2f, 1.5f, 1.1f}, teal, 0.25f) + front.Around(2) +
                      Capsule({-1.2f, 0.7f, 0}, {-1.8f, 1.8f, 0}, 0.05f, silver);
    auto [speaker, model] = AddItem<Speaker>(root, {.shape = box.At(middle), .sound = &sounds::Horn, .halo = rose});
    // The box is 3.2 wide, so 1.9 places the hands 0.3 beyond its sides.
    speaker.rSpot = model.AddChild("Right", middle + Vec3::right * 1.9f);
    speaker.lSpot = model.AddChild("Left", middle - Vec3::right * 1.9f);
    speaker.soundWave = {"SoundWave", BuildSoundWave};
    speaker.cooldown = 0.7f;
    speaker.botUsable = true;
}

void BuildShotgun(SceneObject& root) {
    // The narrow end has a radius of 0.22 and the wide one 0.32, so against a barrel of 0.3 the
    // cork looks pushed in and stuck at its rim.
    const Shape cork = Spun({{0, 0}, {0.22f, 0}, {0.32f, 0.45f}, {0, 0.45f}}, dough);
    // The barrel is moved to x = 0.3 before it is mirrored, which puts the second at -0.3.
    // Mirrored on the axis, the two would coincide.
    const Shape barrels = (Pipe(0.3f, 0, 2.7f, steel) + Collar(0.3f, 0.08f, 2.6f, red) + cork.At(0, 0, 2.7f))
                              .At(0.3f, 0.7f, 0)
                              .Mirrored();
    const Shape stock = Profile(
        Smoothed({{-1.9f, -0.5f}, {-0.4f, 0.2f}, {1.9f, 0.1f}, {1.9f, 0.6f}, {-0.2f, 1.15f}, {-2, 0.7f}}), 0.75f, wood);
    auto [gun, model] = AddItem<Shotgun>(
        root, {.shape = barrels + stock + PistolGrip(darkWood), .sound = &sounds::Shotgun, .tilt = {-20, 0, 0}});
    // One muzzle at x = 0 serves both barrels, so a shot leaves from between them.
    gun.shootPos = AddMuzzle(gun, model, {0, 0.7f, 3.1f});
    gun.effect = AddEffect(*gun.shootPos, effects::MuzzleFlash().Scaled(1.5f));
    // The cork is captured by copy because the recipe outlives this function. A reference would
    // point to a local that is gone by the time a shot is built.
    gun.bullet = {"Cork", [cork](SceneObject& shot) {
                      AddShot(shot, 9, 0.7f, 150, 55,
                              {.shape = cork.Scaled(3),
                               .color = dough,
                               .trailWidth = 1.4f,
                               .sound = &sounds::HeavyHit,
                               .leavesMark = false});
                  }};
    gun.cooldown = 0.7f;
    gun.botUsable = true;
    AddVanishing(gun);
}

void BuildFlameThrower(SceneObject& root) {
    const Shape tanks =
        (Capsule(0.55f, 2.3f, orange).Banded(coal, 0.3f, 0.55f) + Cylinder(0.2f, 0.4f, gold).At(0, 1.2f, 0))
            .At(0.68f, 0.2f, -0.5f)
            .Mirrored();
    const Shape gauge = Cylinder(0.16f, 1.6f, yellow).Standing().Glowing();
    const Shape gun = PistolGrip(coal) + (Pipe(0.25f, -0.5f, 2, steel) +
                                          Spun({{0.3f, 1.5f}, {0.5f, 1.7f}, {0.55f, 2.6f}, {0, 2.4f}}, red) +
                                          FlameDrop(0.6f).Turned(70, 0, 0).At(0, 0, 2.5f))
                                             .At(0, 0.65f, 0);
    // The tanks stay still on the model and are passed as .shape, while the gun becomes a part of
    // its own below and so goes in as .parts.
    auto [thrower, model] =
        AddItem<FlameThrower>(root, {.shape = tanks, .parts = gun, .sound = &sounds::Flame, .halo = ember});
    thrower.fuel = AddPart(model, "Gauge", {0, -0.6f, -1}, gauge);
    thrower.gun = AddPart(model, "Gun", {}, gun, finish::satin);
    // The muzzle hangs on the gun part and not on the model, so the flames and the damage jet turn
    // with the gun. That part has to be stored before this line.
    SceneObject& muzzle = AddMuzzle(thrower, *thrower.gun, {0, 0.65f, 2.6f});
    thrower.flames = AddEffect(muzzle, effects::FlameJet());
    thrower.damage = AddJet(muzzle, 2, 3.5f, 25);
    AddVanishing(thrower, effects::Puff(stone));
}

Portal& AddPortal(SceneObject& gun, Color color) {
    const Shape wreath = Collar(2.7f, 0.3f, 0, color).Glowing(0.7f) +
                         Ball(0.4f, white).Detail(0.6f).Glowing().At(0, 2.7f, 0).Around(8, Vec3::forward);
    SceneObject& ring = AddPart(gun, "Portal", {}, wreath);
    ring.SetLayer(layers::PickUpTrigger); // which meets vehicles too
    // The trigger's radius of 1.6 is well inside the ring's 2.7, so brushing the wreath is not
    // enough to touch it.
    AddTrigger<SphereCollider>(ring, 1.6f);
    AddPlayingEffect(ring, effects::Vortex(color).Scaled(0.65f));
    // A portal starts out inactive, which keeps its ring, trigger and vortex out of play until it
    // is activated.
    ring.SetActive(false);
    auto& portal = ring.Add<Portal>();
    portal.portalSound = AddSound(ring, sounds::Magic);
    portal.teleport = AddSound(ring, sounds::Teleport);
    return portal;
}

void BuildPortalGun(SceneObject& root) {
    const Shape body = Spun(Curved({{0, -1.1f}, {0.55f, -0.7f}, {0.6f, 0.3f}, {0.25f, 1.5f}}), navy)
                           .Banded(gold, -0.3f, 0, Vec3::forward);
    const Shape wreaths = Collar(0.75f, 0.14f, 1.3f, red).Glowing(0.6f) +
                          Collar(0.55f, 0.14f, 1.9f, green).Glowing(0.6f) + Ball(0.28f, white).Glowing().At(0, 0, 1.7f);
    auto [gun, model] = AddItem<PortalGun>(
        root, {.shape = (body + wreaths + RibbonBow(0.5f, gold).At(0, 0.55f, -0.2f)).At(0, 0.8f, 0) + PistolGrip(gold),
               .sound = &sounds::Laser,
               .halo = lilac});
    gun.useEffect = AddMuzzle(gun, model, {0, 0.8f, 2.1f});
    AddEffect(*gun.useEffect, effects::MuzzleFlash(red));
    // This spot is 7 ahead and 1.6 to the side, away from the muzzle. The muzzle is kept in
    // useEffect and carries just the flash.
    gun.shootPos = model.AddChild("PortalSpot", {-1.6f, 1, 7});
    // Both rings are named "Portal", so tell them apart by these two fields and not by name. They
    // hang on the root, so turning the model does not carry them along.
    gun.redPortal = AddPortal(root, red);
    gun.greenPortal = AddPortal(root, green);
    gun.cooldown = 1;
    AddVanishing(gun, effects::Sparkle(green));
}

} // namespace

// The ember, sound wave and cork have no template here, because the items that fire them hold
// their recipes.
const Template items::fireFlower{"FireFlower", BuildFireFlower};
const Template items::speaker{"Speaker", BuildSpeaker};
const Template items::shotgun{"Shotgun", BuildShotgun};
const Template items::flameThrower{"FlameThrower", BuildFlameThrower};
const Template items::portalGun{"PortalGun", BuildPortalGun};

} // namespace tolvenar
