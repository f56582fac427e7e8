/*
 * Builds the raisin sorcerer and his reaper skin, with a ring of raisins round the body, a second
 * ring of places overhead, and shots, bombs and shields for each skin. BuildNisiar makes the rig
 * and component, then AddRaisins fills the rings and the skin display that the look has put on the
 * root. Shots and bombs are registered as builder functions, while the shields are built at once
 * and kept hidden. Raisin and Wisp are the small shapes of the two skins and recur in the ring,
 * the shots, the bombs and the shields.
 */
#include "content/characters/bixels/BixelKit.h"
#include "engine/physics/RigidBody.h"
#include "game/characters/BixelSkinDisplays.h"
#include "game/characters/variants/Nisiar.h"
#include "game/items/projectiles/Bombs.h"
#include "game/world/looks/MaterialEffects.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr float face = 1.17f;
// The ring round the body holds stock raisins, and the one overhead has volley places.
constexpr int stock = 8, volley = 5;
constexpr Color grape = Color::Hex(0x7a3d86);
constexpr Color magic[] = {lilac, mint}; // by skin

/// Furrows that run from top to bottom.
Vec3 Wrinkle(Vec3 p) {
    // The angle round the upright axis is multiplied by a whole number, 11, so the wave meets
    // itself behind the fruit, where atan2 jumps from pi to -pi. A fraction would leave a visible
    // seam there. The noise makes the furrows wander.
    const float furrow = std::sin(std::atan2(p.x, p.z) * 11 + 5 * Noise(p * 1.1f));
    // The limits are reversed on purpose: at z = 1.1 the depth is 0, at 0.8 it is 0.0375 and at
    // 0.5 the full 0.075.
    const float depth = 0.075f * InverseLerp(1.1f, 0.5f, p.z); // the face stays smooth
    // Only the distance from the axis changes, by 7.5 percent at the deepest; the height is put
    // back as it was.
    return (p.Flat() * (1 + depth * furrow)).WithY(p.y);
}

// Above 20 sides the profile is curved more finely. A small raisin asks for 9 sides and so takes
// the coarse profile as well, which keeps the many copies cheap.
Shape Fruit(Color color, int sides = 48) {
    return Lathe(Curved({{0, -1.55f}, {0.95f, -1.35f}, {1.35f, -0.6f}, {1.22f, 0.4f}, {0.85f, 1.15f}, {0, 1.45f}},
                        sides > 20 ? 3 : 1),
                 color, sides)
        .Warped(Wrinkle);
}

Shape Raisin() { return Fruit(grape, 9).Mottled(plum, 0.8f).Scaled(0.24f, 0.28f, 0.24f); }

Shape Wisp() {
    // The eyes are centred about 0.28 from the middle of a ball of 0.3, so they bulge out
    // slightly. Mirrored applies to the eye alone.
    return (Ball(0.3f, mint) + Cone(0.24f, 0.5f, mint).At(0, 0.38f, 0)).Detail(0.7f).Glowing(0.8f) +
           Ball(0.07f, night).Detail(0.5f).At(0.11f, 0.02f, 0.26f).Mirrored();
}

Shape Sorcerer() {
    // The cone is diced so that it has points to bend along its height, and banded before the bend
    // so that the gold follows the curve.
    const Shape hat = Cone(0.95f, 2.3f, navy).At(0, 1.15f, 0).Diced(0.35f).Banded(gold, 0.12f, 0.42f).Bent(-16) +
                      Cylinder(1.55f, 0.14f, navy) +
                      Slab(StarOutline(0.3f), 0.1f, yellow).Glowing(0.6f).Turned(-25, 0, 0).At(0, 0.85f, 0.52f);
    const Shape beard =
        Tube({{0, -0.85f, 0.95f}, {0, -1.3f, 1.2f}, {0.12f, -1.85f, 1.45f}}, {0.52f, 0.38f, 0.06f}, white)
            .Scaled(1.3f, 1, 1);
    return Fruit(grape).Mottled(plum, 0.7f).Blushed(purple, {0, 0, 1.4f}, 1.3f) +
           hat.Turned(-12, 0, -8).At(0.05f, 1.12f, -0.1f) + beard;
}

Shape Reaper() {
    const Shape hood = Fruit(coal).Scaled(1.12f, 1.08f, 0.9f).At(0, 0, -0.2f) +
                       Tube({{0, 0.9f, -0.2f}, {0, 1.8f, -0.45f}, {0, 2.2f, -1.2f}}, {0.9f, 0.45f, 0.05f}, coal) +
                       Torus(1.02f, 0.2f, coal).Scaled(1, 1, 1.12f).Turned(90, 0, 0).At(0, 0.05f, 0.98f);
    // The cones are turned upside down to hang as points. The ring is flattened and set back by
    // 0.2 only after Around, to sit under the hood, which is shifted by the same amount.
    const Shape rags =
        Cone(0.36f, 0.9f, coal).Turned(180, 0, 14).At(1.1f, -1.45f, 0).Around(9).Scaled(1, 1, 0.85f).At(0, 0, -0.2f);
    // The pale face reaches z = 1.17 - 0.36 + 0.4 = 1.21, just past the depth at which the eyes
    // are placed.
    return hood + rags + Ellipsoid({1, 1.1f, 0.4f}, cream).At(0, 0.05f, face - 0.36f);
}

void Moves(AnimatorController& moves) {
    // One hand is described, and BothSides gives the other the same motion half a cycle later, so
    // the hands circle in turn.
    const Clip conjure =
        Clip(0.6f).Keep("RightHand", {0, 1.7f, 0.3f}, {-80, 0, 0}).Bob("RightHand", {0.15f, 0.15f, 0}).BothSides(0.5f);
    moves.Layer(bixelMoves::handling).While("Charging", Clip(conjure).With(bixelMoves::Scowling()));
}

// The addSkinDisplay hook puts a NisiarSkinDisplay on the root. AddRaisins fetches that component
// without a check, so the hook has to stay.
const BixelLook& Look() {
    static const BixelLook look{
        .skins = {{.body = Sorcerer(),
                   .hand = BixelMitt(lilac, gold),
                   .foot = BixelShoe(navy, gold),
                   .iris = gold,
                   .brows = white},
                  {.name = "Reaper",
                   .body = Reaper(),
                   .hand = BixelMitt(cream, coal),
                   .foot = BixelShoe(coal, mint),
                   .iris = mint,
                   .brows = coal}},
        .material = finish::satin,
        .torso = {0, 0.3f, 0},
        .hand = {1.95f, 0.1f, 0.4f},
        .face = {0, 0.2f, face},
        .eyeSize = 0.38f,
        .eyeSpacing = 0.43f,
        .mouth = {0, -0.38f, face + 0.14f},
        .mouthWidth = 0.55f,
        .frown = 12,
        .crown = {0, 2.2f, 0},
        .moves = Moves,
        .addSkinDisplay = [](SceneObject& root) -> CharacterSkinDisplay& { return root.Add<NisiarSkinDisplay>(); }};
    return look;
}

/// Evenly spaced spots on a ring that spins.
List<Ref<SceneObject>> AddRing(SceneObject& ring, int count, float radius, float degreesPerSecond) {
    // The ring node itself turns and carries its spots along, so the spots need no motion of their
    // own.
    Spin(ring, degreesPerSecond);
    List<Ref<SceneObject>> spots;
    for (int i = 0; i < count; ++i) {
        // Eight spots are 45 degrees apart, so spot 2 stands at 90. With a count of zero the loop
        // does not run, so nothing is divided by zero.
        const Quat turn = Quat::Yaw(360.f * static_cast<float>(i) / static_cast<float>(count));
        spots.Add(ring.AddChild("Spot", turn * Vec3::forward * radius, turn));
    }
    return spots;
}

void AddRaisins(Nisiar& nisiar, const BixelRig& rig) {
    // Needs the display created through the look, so this must run after the rig and the component
    // have been added.
    auto& display = *nisiar.object.Get<NisiarSkinDisplay>();
    nisiar.origSpots = AddRing(rig.body.AddChild("Raisins", {0, -0.9f, 0}), stock, 2.5f, 90);
    nisiar.overHeadSpots = AddRing(rig.body.AddChild("OverHead", {0, 2.6f, 0}), volley, 1.9f, 180);
    // Only the ring round the body is given raisins; the spots overhead start empty.
    for (const auto& spot : nisiar.origSpots) {
        SceneObject& raisin = AddPart(*spot, "Raisin", {}, Raisin(), finish::glossy);
        // Each raisin carries a hidden wisp for the other skin to show in its place.
        AddPart(raisin, "Wisp", {}, Wisp()).SetActive(false);
        // cosRaisins and rasins are filled in the same pass, so one index means the same raisin in
        // both.
        nisiar.cosRaisins.Add(raisin);
        display.rasins.Add(raisin.Get<MeshRenderer>());
    }

    static const SharedMaterial drifting =
        Share({.emission = teal * 0.06f, .pattern = Pattern::Speckle, .patternSize = 3});
    // The same finish as in the look, so the default skin keeps the material the rig was built
    // with.
    display.defaultMat = finish::satin;
    display.reaperMat = drifting;
    display.reaperSmoke = rig.armatureBody.AddChild("Smoke", {0, -1.4f, -0.6f});
    AddPlayingEffect(*display.reaperSmoke, effects::Smoke(teal).Scaled(0.35f));
    // The smoke is made already playing, so it is switched off here, as is the texture scroller
    // below; the first skin uses neither.
    display.reaperSmoke->SetActive(false);
    auto& scroller = rig.armatureBody.Add<TextureOffsetor>();
    scroller.speed = {0, -0.2f};
    scroller.SetEnabled(false);
}

void BuildBomb(SceneObject& root, int skin) {
    auto& bomb = AddDamage<WarBomb>(root, 1, 0.8f);
    bomb.type = WarBomb::Type::None;
    root.Add<RigidBody>().SetConstantForce(Vec3::down * 130);
    // The plus belongs to the first branch only: five raisins point outward round a larger one,
    // while the other skin gets a single wisp of radius 0.78. Both are then enlarged by 1.2.
    const Shape bunch = skin == 0 ? Raisin().Aimed({1, 0.4f, 0}).At(0.45f, 0, 0).Around(5) + Raisin().Scaled(1.5f)
                                  : Wisp().Scaled(2.6f);
    AddPlayingEffect(AddBombModel(bomb, bunch.Scaled(1.2f)), effects::Glitter(magic[skin]));
    bomb.explosion2 =
        AddBurst<BixelBasicTrigger>(root.AddChild("Burst"), 5, 9, effects::Explosion(magic[skin]).Scaled(0.9f));
}

SceneObject& AddShield(SceneObject& root, int skin) {
    static const SharedMaterial film =
        Share({.color = {1, 1, 1, 0.3f}, .emission = plum * 0.5f, .blend = Blend::Transparent, .gloss = 1, .rim = 3});
    // The film is shared by both skins and is plain white at 0.3 alpha; the tint comes from the
    // colour of the ball.
    SceneObject& shield = AddPart(root, "Shield", {0, 0.6f, 0}, Ball(3.3f, magic[skin]), film);
    // Nine runes circle at the shield's own radius, tilted by 35 degrees, and the mirrored copy
    // makes a second ring that crosses the first. As a child of the shield they spin and hide with
    // it.
    AddPart(shield, "Runes", {}, (skin == 0 ? Raisin() : Wisp()).At(3.3f, 0, 0).Around(9).Turned(0, 0, 35).Mirrored());
    Spin(shield, 300);
    shield.SetActive(false);
    return shield;
}

} // namespace

void BuildNisiar(SceneObject& root) {
    const BixelRig rig = AddBixelRig(root, Look());
    auto& nisiar = AddBixel<Nisiar, AINisiar>(root, rig);
    nisiar.thirdCamPointSpot.y = 5.4f;
    nisiar.images = AttackPictures("raisins", "raisin-bomb", "raisin-shield");
    nisiar.rbMove->speed = 27;
    nisiar.cooldownTimes[Bixel::ATTZERO] = 0.3f;
    nisiar.cooldownTimes[Bixel::ATTONE] = 4;
    nisiar.cooldownTimes[Bixel::SHIFT] = 13;
    AddRaisins(nisiar, rig);

    // The largest id must be a valid index, hence the extra entry.
    nisiar.objectPools.resize(Nisiar::BOMB_POOL + 1); // one for each pool id
    // Each pass adds one entry to all three lists, so the same skin index fits the shots, the
    // bombs and the shields.
    for (const int skin : bothSkins) {
        nisiar.raisinSkins.Add({"Raisin", [skin](SceneObject& shot) {
                                    // The turn lays the shape along the flight, with the cone of
                                    // the wisp trailing behind it.
                                    AddStraightShot(
                                        shot, 3, 0.7f, 150, 120,
                                        {.shape = (skin == 0 ? Raisin() : Wisp()).Scaled(1.5f).Turned(-90, 0, 0),
                                         .material = finish::glossy,
                                         .color = magic[skin],
                                         .trailWidth = 0.8f,
                                         .impact = effects::Sparkle(magic[skin]),
                                         .sound = &sounds::Splat});
                                }});
        nisiar.bombSkins.Add({"RaisinBomb", [skin](SceneObject& bomb) { BuildBomb(bomb, skin); }});
        // Unlike the two above, this is a finished object on the root and not a builder, so each
        // character owns one shield per skin from the start.
        nisiar.shieldSkins.Add(AddShield(root, skin));
    }
    nisiar.chargingSound = AddSound(root, sounds::Hum, {.volume = 0.5f, .pitch = 1.5f});
    nisiar.raisinShotSound = AddSound(root, sounds::Magic);
    nisiar.shieldSound = AddSound(root, sounds::Shield);
    nisiar.bombThrowSound = AddSound(root, sounds::Throw);

    nisiar.bot->easiness = 3; // a whole volley goes to one point
    // The bot waits 4 between its basic attacks although the cooldown is 0.3, and it raises the
    // shield only when a target is within 14.
    nisiar.bot->extraAttacks = {{.name = "AttackZero", .attackRange = 70, .cooldownTime = 4},
                                {.name = "AttackOne", .attackRange = 48, .cooldownTime = 6},
                                {.name = "ShiftMove", .attackRange = 14, .cooldownTime = 18}};
}

} // namespace tolvenar
