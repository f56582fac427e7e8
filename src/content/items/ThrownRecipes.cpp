/*
 * Builds the things that are thrown: two grenades, a snowball and the pile it comes from, a spear
 * and a pair of spinning blades. Each builder models what the character holds and fills in the
 * weapon component. Where something else has to appear later, such as the flying snowball or a
 * broken blade, the weapon is given a further template with its own small builder. Shapes used
 * both in the hand and in flight come from shared functions, so that the two look alike.
 */
#include "content/items/ItemParts.h"
#include "content/items/Items.h"
#include "content/match/SpawnLists.h"
#include "game/Layers.h"
#include "game/items/weapons/Grenades.h"
#include "game/items/weapons/Shooters.h"
#include "game/items/weapons/Snowballs.h"
#include "game/items/weapons/Spinner.h"

namespace tolvenar {
namespace {

using namespace palette;
using namespace itemParts;

Shape RingCap() {
    return Cylinder(0.28f, 0.35f, gold) + Torus(0.28f, 0.06f, gold).Detail(0.7f).Turned(90, 0, 0).At(0, 0.4f, 0);
}

// Does what both grenades have in common; Kind needs the fields cap, cooldown and botUsable. The
// cap is named twice at the same height, once among the parts and once as a child with a rigid
// body of its own, so a change to one belongs in the other too.
template <class Kind>
std::pair<Kind&, SceneObject&> AddGrenade(SceneObject& root, const Shape& body, float capHeight,
                                          const AudioClip& sound) {
    auto [grenade, model] = AddItem<Kind>(
        root, {.shape = body, .material = finish::glossy, .parts = RingCap().At(0, capHeight, 0), .sound = &sound});
    grenade.cap = AddPart(model, "Cap", {0, capHeight, 0}, RingCap(), finish::glossy).template Add<RigidBody>();
    // While kinematic, the cap stays where its parent carries it instead of dropping under
    // gravity.
    grenade.cap->SetKinematic(true);
    grenade.cooldown = 0.5f;
    grenade.botUsable = true;
    return {grenade, model};
}

void BuildGrenade(SceneObject& root) {
    const Shape bauble =
        Ball(0.8f, red).Banded(white, -0.22f, 0.22f) + Slab(StarOutline(0.2f), 0.1f, gold, 0).At(0, 0, 0.8f).Around(6);
    auto [grenade, model] = AddGrenade<Grenade>(root, bauble, 0.9f, sounds::Throw);
    grenade.rSpot = model.AddChild("Right", {0.95f, -0.1f, 0});
    grenade.lSpot = model.AddChild("Left", {-0.95f, -0.1f, 0});
    grenade.useEffect = model.AddChild("Fuse", {0, 0.9f, 0});
    AddPlayingEffect(*grenade.useEffect, effects::Sparks());
    AddSound(*grenade.useEffect, sounds::Fuse, {.playOnEnable = true});
    // Sparks and hiss sit on one child that starts inactive. The sound plays on enable, so
    // activating this child is enough to start it.
    grenade.useEffect->SetActive(false);
    grenade.destroyEffect =
        AddBurst(root.AddChild("Blast"), 12, 13, effects::Explosion(red).Scaled(1.3f).With(effects::Shards(red)));
}

void BuildSmokeGrenade(SceneObject& root) {
    // A shaker of smoke with a cloud on its label, holes in its lid, and a wisp already leaking out.
    const Shape cloud = Fluff(0.17f, purple).At(-0.16f, -0.03f, 0) + Fluff(0.22f, purple).At(0, 0.05f, 0) +
                        Fluff(0.15f, purple).At(0.17f, -0.04f, 0);
    // Six holes on the curve of the lid: the dome is flattened to 0.36 high, and 0.32 out from its
    // axis it has risen about 0.3 above its base at 0.7, which gives the height of 1.
    const Shape holes = Ball(0.07f, plum).At(0.32f, 1, 0).Around(6);
    const Shape wisp = Fluff(0.26f, white).At(-0.3f, 1.2f, 0.1f) + Fluff(0.22f, white).At(-0.5f, 1.55f, 0) +
                       Fluff(0.17f, white).At(-0.5f, 1.9f, -0.05f) + Fluff(0.12f, white).At(-0.35f, 2.15f, -0.1f);
    const Shape shaker = Cylinder(0.6f, 1.4f, lilac).Banded(white, -0.35f, 0.35f) +
                         Dome(0.6f, silver).Scaled(1, 0.6f, 1).At(0, 0.7f, 0) + holes +
                         cloud.Scaled(1, 1, 0.4f).At(0, 0, 0.58f).Around(2) + wisp.Glowing(0.2f);
    auto [grenade, model] = AddGrenade<SmokeGrenade>(root, shaker.At(0, 0.3f, 0.3f), 1.45f, sounds::Pop);
    // AddGrenade takes only a height for the cap and centres it, but the shaker was moved 0.3
    // forward, so the cap has to follow.
    grenade.cap->object.Translate({0, 0, 0.3f});
    grenade.smoke = AddEffect(root.AddChild("Smoke"), effects::Smoke(white).Scaled(4).Filling({10, 1, 10}));
    grenade.throwSound = AddSound(root, sounds::Throw);
    grenade.leakSound = AddSound(root, sounds::Jet, {.volume = 0.3f, .pitch = 1.8f});
}

/// Snow squeezed between two mittens: a round body with a few clumps still stuck on, and bluer where it was pressed.
Shape PackedSnow(float radius) {
    // Kept within about the ball's own lumps, so that a heap of them takes no more room.
    const Shape clump = Ball(radius * 0.3f, snow).Lumpy(radius * 0.03f, radius * 0.3f);
    // Distances are in radii, so the clumps keep their places at any size. The largest sits about
    // 0.81 radii out and reaches 0.3 further, to 1.11, against 1.1 for the ball with its own
    // lumps.
    const Shape clumps = clump.At(0, radius * 0.7f, radius * 0.4f) +
                         clump.Scaled(0.8f).At(radius * 0.75f, 0, -radius * 0.38f) +
                         clump.Scaled(0.7f).At(-radius * 0.65f, -radius * 0.33f, radius * 0.5f);
    // The colouring comes after the clumps are joined on, so that the mottling and the bluer
    // underside run across them without a seam.
    return (Ball(radius, snow).Detail(1.5f).Lumpy(radius * 0.1f, radius * 0.6f) + clumps)
        .Mottled(Lerp(snow, ice, 0.55f), radius * 0.7f)
        .Faded(ice, 0, -radius);
}

void BuildSnowball(SceneObject& root) {
    auto [ball, model] = AddItem<Snowball>(
        root, {.shape = PackedSnow(0.7f).At(-0.2f, 0.3f, 0.5f), .material = {}, .sound = &sounds::Throw, .halo = sky});
    ball.projectilePos = root.AddChild("Overarm", {0, 1.8f, 0.5f});
    ball.botUsable = true;
    // The ball in flight is an object apart from the one in the hand. Both use a radius of 0.7, so
    // that the throw shows no change of size.
    ball.snowballPool = Template("FlyingSnowball", [](SceneObject& thrown) {
        AddThrown(thrown, 4, 0.7f, 1,
                  {.shape = PackedSnow(0.7f),
                   .color = snow,
                   .impact = effects::Puff().With(effects::Crumbs(snow)),
                   .sound = &sounds::Splat})
            .force = 95;
    });
}

void BuildSnowballPile(SceneObject& root) {
    const Shape ball = PackedSnow(0.8f).Detail(0.75f);
    // Ten balls in three layers of six, three and one. Six in a ring 1.55 from the middle are also
    // 1.55 apart, a little less than their width of 1.6, so neighbours just sink into each other
    // and leave no gaps.
    const Shape heap = ball.At(0, 0.7f, 1.55f).Around(6) + ball.At(0.9f, 1.9f, 0).Around(3) + ball.At(0, 3.1f, 0);
    // The pole starts at 3.5, inside the top ball, which reaches up to 3.9.
    const Shape pennant =
        Capsule({0, 3.5f, 0}, {0, 5.2f, 0}, 0.06f, wood) + Slab({{0, 4.3f}, {1.3f, 4.75f}, {0, 5.2f}}, 0.08f, red, 0);
    auto [pile, model] = AddItem<SnowballPile>(
        root,
        {.shape = heap + pennant, .material = {}, .sound = &sounds::PickUp, .halo = sky, .prop = true, .reach = 4.5f});
    // The pile knows the snowball by the id found for its template's name, so it follows if that
    // template is renamed.
    pile.snowballId = SpawnIdOf(items::snowball.Name());
    pile.botUsable = true;
}

Shape SpearShape() {
    const Shape cane =
        Tube({{0, 0.75f, -1.8f}, {0, 0.8f, -2.4f}, {0, 0.4f, -2.75f}, {0, 0, -2.3f}, {0, 0, -1.2f}, {0, 0, 2.2f}}, 0.2f,
             white)
            .Swirled(red, 0.35f);
    return cane + Cone(0.36f, 1.3f, mint).Faceted().Turned(90, 0, 0).At(0, 0, 2.9f) +
           RibbonBow(0.5f, green).At(0, 0.1f, 1.9f);
}

void BuildSpear(SceneObject& root) {
    auto [spear, model] = AddItem<CandyCaneSpear>(root, {.shape = SpearShape(),
                                                         .material = finish::glossy,
                                                         .sound = &sounds::HeavyWhoosh,
                                                         .halo = red,
                                                         .tilt = {-50, 0, 0}});
    AddMuzzle(spear, model, {0, 1.6f, 2});
    spear.botUsable = true;
    spear.inFlight = {"FlyingSpear", [](SceneObject& thrown) {
                          // Moving the shape back by 2.5 brings the head, at 2.9, to just ahead of
                          // the thrown object's own position, with the shaft trailing behind.
                          AddThrown(thrown, 5, 0.5f, 0.4f,
                                    {.shape = SpearShape().At(0, 0, -2.5f),
                                     .color = red,
                                     .trailWidth = 0.5f,
                                     .impact = effects::Shards(red),
                                     .sound = &sounds::Shatter,
                                     .leavesMark = false})
                              .force = 40;
                      }};
}

/// A wheel that turns about x.
Shape SpinnerBlade(Color color) {
    // The turn about z lays the sweet's thin axis, 0.3, along x, the axis the wheel turns about.
    // Within this function mint is this shape and hides the palette's colour of that name.
    const Shape mint = Ellipsoid({0.8f, 0.3f, 0.8f}, white).Wedged(color, 5).Turned(0, 0, 90);
    return mint + Profile(StarOutline(1.35f, 6, 0.55f), 0.16f, silver);
}

// Hangs one blade at the zero point of its rest object, which stays behind as the mark of where
// the blade belongs. The trigger is told its spinner and its side, and is returned for the spinner
// to keep, so each can reach the other.
SpinnerTrigger& AddBlade(Spinner& spinner, SceneObject& rest, Color color, bool right) {
    SceneObject& blade = AddPart(rest, "Blade", {}, SpinnerBlade(color), finish::glossy);
    blade.Add<RigidBody>(0.6f).SetKinematic(true);
    AddDamage<BixelBasicTrigger>(blade, 5, 1.1f);
    auto& trigger = blade.Add<SpinnerTrigger>();
    trigger.mySpinner = spinner;
    trigger.right = right;
    return trigger;
}

void BuildSpinner(SceneObject& root) {
    // One blade rests here and the other at the negated point, {-0.6, 0, -0.9}, so the pair lies
    // diagonally across the hand. The parts below use the same two points as the rest objects.
    constexpr Vec3 rest{0.6f, 0, 0.9f};
    auto [spinner, model] = AddItem<Spinner>(root, {.material = finish::glossy,
                                                    .parts = SpinnerBlade(red).At(rest) + SpinnerBlade(green).At(-rest),
                                                    .sound = &sounds::Whoosh});
    spinner.rightS = AddBlade(spinner, model.AddChild("RightRest", rest), red, true);
    spinner.leftS = AddBlade(spinner, model.AddChild("LeftRest", -rest), green, false);
    spinner.projectilePos = root.AddChild("Aim", {0, -1.8f, 1.5f}); // low, so that the blades fly clear of the ground
    spinner.cooldown = 0.4f;
    spinner.spinSound = AddSound(root, sounds::Whirl, {.volume = 0.25f});
    spinner.catchCircle = {"CatchCircle", [](SceneObject& circle) { AddHalo(circle, {}, mint, 3); }};
    spinner.catchEffect = {"Catch", [](SceneObject& effect) {
                               AddPlayingEffect(effect, effects::Sparkle(mint));
                               AddSound(effect, sounds::PickUp, {.playOnEnable = true});
                           }};
    // Like the catch, the break has its own template, since its shards and sound should not depend
    // on a blade that may be gone.
    spinner.breakEffect = {"BrokenBlade", [](SceneObject& effect) {
                               AddPlayingEffect(effect, effects::Shards(white));
                               AddSound(effect, sounds::Shatter, {.playOnEnable = true});
                           }};
}

} // namespace

const Template items::grenade{"Grenade", BuildGrenade};
const Template items::smokeGrenade{"SmokeGrenade", BuildSmokeGrenade};
const Template items::snowball{"Snowball", BuildSnowball};
const Template items::snowballPile{"SnowballPile", BuildSnowballPile};
const Template items::candyCaneSpear{"CandyCaneSpear", BuildSpear};
const Template items::spinner{"Spinner", BuildSpinner};

} // namespace tolvenar
