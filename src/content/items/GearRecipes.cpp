/*
 * Builds the gear: jetpack, hang glider, light bulb shield, three golden items and a pair of
 * gloves. As with the weapons, `AddItem` wires the common item and returns it with its model, and
 * the recipe then fills the fields of that item's own type. A piece that an item needs to reach by
 * itself goes in as a separate child, and is left out of `shape` so that it is not drawn twice.
 * `AddGolden` holds what the three golden items have in common.
 */
#include "content/characters/BixelRig.h"
#include "content/items/ItemParts.h"
#include "content/items/Items.h"
#include "game/Layers.h"
#include "game/items/pickups/WornItems.h"
#include "game/items/tools/FuelledItems.h"
#include "game/items/tools/HangGlider.h"
#include "game/items/tools/LightBulbShield.h"

namespace tolvenar {
namespace {

using namespace palette;
using namespace itemParts;

void BuildJetpack(SceneObject& root) {
    // The place of the right bottle. The left one comes from `Mirrored`, and the nozzles take
    // their x and z from here, so they stay under the bottles when it changes.
    constexpr Vec3 bottle{0.72f, 0.2f, -0.55f};
    const Shape fizz = Lathe(Curved({{0.22f, -1.2f}, {0.28f, -0.8f}, {0.58f, -0.2f}, {0.58f, 0.8f}, {0, 1.6f}}), sky)
                           .Banded(white, 0, 0.6f)
                           .Banded(red, 0.95f, 2) +
                       Cone(0.42f, 0.4f, gold, 0.22f).At(0, -1.3f, 0) +
                       Slab({{0.4f, 0.2f}, {0.3f, -0.7f}, {1.1f, -1.1f}, {1, -0.4f}}, 0.12f, red);
    const Shape gauge = Cylinder(0.16f, 1.4f, lime).Standing().Glowing();
    auto [jetpack, model] = AddItem<Jetpack>(
        root, {.shape = fizz.At(bottle).Mirrored() + RoundedBox({1.4f, 1.6f, 0.6f}, navy).At(0, 0.3f, -0.3f),
               .material = finish::glossy,
               .sound = &sounds::Jet,
               .halo = sky});
    // The gauge is in neither `shape` nor `parts`, so the icon and the bounds leave it out.
    jetpack.fuel = AddPart(model, "Gauge", {0, -0.4f, -1}, gauge);
    const auto exhaust = [&](float side) -> ParticleSystem& {
        // With side -1 and 1 the nozzles land at x -0.72 and 0.72. Their height of -1.3 is set by
        // hand: the bottle's cone is centred at 0.2 - 1.3 = -1.1 and reaches 0.2 below that.
        return AddEffect(model.AddChild("Nozzle", {side * bottle.x, -1.3f, bottle.z}),
                         effects::Exhaust().Scaled(0.7f).Toward(Vec3::down));
    };
    jetpack.leftFlames = exhaust(-1);
    jetpack.rightFlames = exhaust(1);
    jetpack.thrust = 135; // a Bixel falls at 80
    AddVanishing(jetpack, effects::Puff(stone));
}

void BuildHangGlider(SceneObject& root) {
    const Shape sail = Slab({{0, 1.6f}, {2.2f, -1.1f}, {1.1f, -0.8f}, {0, -1.3f}}, 0.08f, rose, 0)
                           .Striped(yellow, 0.55f, Vec3::right) +
                       Capsule({0, 1.6f, 0}, {2.2f, -1.1f, 0}, 0.07f, white);
    // The half sail is swept back 10 degrees before it is mirrored, so both tips trail. The corner
    // at x 2.2 turns to about (2.17, -1.1, -0.38), and the shift of -0.3 below brings it to z
    // -0.68, close to the glitter at the tips.
    const Shape wing = sail.Turned(0, 10, 0).Mirrored() + Capsule({0, 1.7f, 0}, {0, -1.4f, 0}, 0.08f, white);
    auto [glider, model] =
        AddItem<HangGlider>(root, {.shape = wing.At(0, 0, -0.3f), .sound = &sounds::Flap, .halo = rose});
    for (const float side : {-1, 1})
        glider.effect.particles.Add(
            AddEffect(model.AddChild("Tip", {side * 2.2f, -1.1f, -0.6f}), effects::Glitter(white).Scaled(0.4f)));
    glider.spread = 1.9f;
    glider.speedBoost = 42; // a Bixel runs at 30
    glider.cooldown = 0.5f;
}

void BuildLightBulb(SceneObject& root) {
    // Both materials are function statics, made on the first build and shared by the bulbs that
    // follow.
    static const SharedMaterial bubble = Share({.blend = Blend::Transparent, .gloss = 1});
    static const SharedMaterial lit = Share({.emission = {0.16f, 0.16f, 0.14f}, .gloss = 1});
    // A round pear of glass with a sheen on its shoulder, on a threaded cap with a dark contact below.
    const Shape glass = Lathe(Curved({{0.3f, 0.5f},
                                      {0.36f, 0.72f},
                                      {0.6f, 1.02f},
                                      {0.66f, 1.34f},
                                      {0.54f, 1.66f},
                                      {0.26f, 1.84f},
                                      {0, 1.88f}}),
                              cream, 24)
                            .Blushed(white, {-0.3f, 1.45f, 0.45f}, 0.4f);
    const Shape screw = Cylinder(0.34f, 0.6f, gold).Striped(copper, 0.12f).At(0, 0.25f, 0) +
                        Cone(0.2f, 0.14f, coal, 0.1f).Turned(180, 0, 0).At(0, -0.04f, 0);
    // The lime glass in `parts` shows on the icon and counts for the centring; the glass on the
    // model is the cream one added below with the `lit` material.
    auto [bulb, model] = AddItem<LightBulbShield>(
        root, {.shape = screw, .parts = glass.Colored(lime), .sound = &sounds::Hum, .halo = lime});
    bulb.SetMaxHealth(3);
    bulb.bulb = AddModel(model.AddChild("Glass"), glass, lit);
    bulb.fuel = AddEffect(model.AddChild("Glow", Vec3::up), effects::Glow(white).Scaled(0.6f));
    bulb.stopSound = AddSound(root, sounds::PowerDown);
    bulb.cooldown = 0.6f;

    constexpr float radius = 4;
    constexpr Vec3 holder{0, -1.6f, 0};
    // The bubble is one ball drawn twice, since a surface shows from its front only: `shield` is
    // seen from outside, and the inside-out lining from within. Keep their centre and radius
    // equal.
    bulb.shield = AddModel(root.AddChild("Shield", holder), Ball(radius, white), bubble);
    bulb.reversedShield = AddModel(root.AddChild("Lining", holder), Ball(radius, white).InsideOut(), bubble);
    // Only the outer ball gets the blocking layer and a collider, of the same radius as what is
    // seen. The lining is just for show.
    bulb.shield->object.SetLayer(layers::BlockDamage);
    AddTrigger<SphereCollider>(bulb.shield->object, radius);
    // Both halves start hidden, so that a bulb lying about has no bubble.
    SetAllActive({bulb.shield->object, bulb.reversedShield->object}, false);
    AddVanishing(bulb, effects::Shards(yellow), sounds::Shatter);
}

// `shape` is drawn on the model at once, while `parts` only serves the icon and the centring, and
// the caller must add those pieces itself. The pair holds references, so writing through it
// changes the item on the root.
template <class Gear>
std::pair<Gear&, SceneObject&> AddGolden(SceneObject& root, const Shape& shape, const Shape& parts = {}) {
    auto [gear, model] = AddItem<Gear>(root, {.shape = shape, .material = finish::glossy, .parts = parts});
    gear.botUsable = true;
    AddVanishing(gear, effects::Stars(), sounds::PowerUp);
    return {gear, model};
}

void BuildGoldenBoots(SceneObject& root) {
    const Shape wing =
        Profile(Smoothed({{0, 0}, {-0.2f, 0.7f}, {-1, 0.9f}, {-0.7f, 0.1f}}), 0.08f, white).At(0.36f, 0.6f, 0);
    // The boot is built round x 0 and moved to 0.6 before mirroring, which yields the pair. Its
    // wing is at x 0.36, hence on the outer side of both boots.
    const Shape boot = BixelShoe(gold, copper) + Cylinder(0.32f, 0.6f, gold).At(0, 0.8f, -0.12f) +
                       Torus(0.33f, 0.1f, white).At(0, 1.1f, -0.12f) + wing;
    AddGolden<GoldenBoots>(root, boot.At(0.6f, 0, 0).Mirrored()).first.gold =
        Share({.color = gold, .emission = gold * 0.55f, .gloss = 1});
}

void BuildGoldenGloves(SceneObject& root) {
    AddGolden<GoldenGloves>(root,
                            BixelMitt(gold, white).Turned(-90, 0, 0).Turned(0, 60, -15).At(0.6f, 0, 0).Mirrored());
}

void BuildGoldenHat(SceneObject& root) {
    const Shape topHat = (Cone(0.7f, 1.4f, gold, 0.85f).Standing().Banded(berry, 0.15f, 0.5f) +
                          Cylinder(1.25f, 0.14f, gold) + Holly(0.5f).At(0, 0.4f, 0.75f))
                             .Turned(0, 0, -8);
    // The hat goes in as `parts`, with an empty shape, because the item needs it as a child of its
    // own in `hat`. Passed as `shape`, it would be drawn twice.
    auto [gear, model] = AddGolden<GoldenHat>(root, {}, topHat);
    gear.hat = AddPart(model, "Hat", {}, topHat, finish::glossy);
}

void BuildGloves(SceneObject& root) {
    // A right glove: its thumb, at x -0.52, points to the other hand. Placed at x 1 the thumb lies
    // at 0.48, and the flipped left glove has its own at -0.48.
    const Shape glove = Ellipsoid({0.62f, 0.62f, 0.78f}, red).At(0, 0, 0.25f) +
                        Ellipsoid({0.25f, 0.28f, 0.42f}, red).At(-0.52f, 0.2f, 0.1f) +
                        Pipe(0.45f, -0.8f, -0.35f, white);
    auto [gloves, model] = AddItem<BixelGlove>(
        root, {.material = finish::glossy, .parts = glove.At(1, 0, 0).Mirrored(), .halo = red, .tilt = {-50, 0, 0}});
    // These two are what is seen on the model. Their places must match the mirrored pair in
    // `parts`, at x 1 and -1, or the item lies off centre.
    gloves.rightGlove = AddPart(model, "RightGlove", Vec3::right, glove, finish::glossy);
    gloves.leftGlove = AddPart(model, "LeftGlove", -Vec3::right, glove.Flipped(), finish::glossy);
}

} // namespace

const Template items::jetpack{"Jetpack", BuildJetpack};
const Template items::hangGlider{"HangGlider", BuildHangGlider};
const Template items::lightBulb{"LightBulb", BuildLightBulb};
const Template items::goldenBoots{"GoldenBoots", BuildGoldenBoots};
const Template items::goldenGloves{"GoldenGloves", BuildGoldenGloves};
const Template items::goldenHat{"GoldenHat", BuildGoldenHat};
const Template items::gloves{"Gloves", BuildGloves};

} // namespace tolvenar
