/*
 * Builds two bows, a slingshot and two staffs, with the arrows, rock and orbs they fire. A recipe
 * composes its shapes, has `AddItem` turn a bare root into an item, and passes through `WireDraw`
 * for the muzzle, pull sound and cooldown. Moving pieces are modelled twice: once in `parts`,
 * which serves the icon and the centring, and once as children or cords handed to the weapon's own
 * fields. Projectiles are handed over as templates, whose lambdas dress a separate root when one
 * is built.
 */
#include "content/items/ItemParts.h"
#include "content/items/Items.h"
#include "game/items/weapons/Bows.h"
#include "game/items/weapons/Staffs.h"

namespace tolvenar {
namespace {

using namespace palette;
using namespace itemParts;

/// Longer than a full draw: the weapon frees the slot itself, after its shot.
constexpr float drawCooldown = 2.5f;

// `AddMuzzle` also sets the item's `projectilePos` and `rSpot`, so `shootPos` and `projectilePos`
// end up as the same child.
void WireDraw(ChargedWeapon& weapon, SceneObject& model, Vec3 muzzle, const AudioClip& pull) {
    weapon.shootPos = AddMuzzle(weapon, model, muzzle);
    weapon.pullSound = AddSound(weapon.object, pull);
    weapon.cooldown = drawCooldown;
}

LineRenderer& AddCord(SceneObject& model, List<Vec3> points, Color color, float width) {
    LineRenderer& cord = AddLine(model, effects::Band(color, width));
    // The points are in the model's own space, so the cord goes where the weapon goes.
    cord.worldSpace = false;
    cord.points = std::move(points);
    return cord;
}

/// Its nock is on the origin.
Shape Arrow(Color color) {
    return Pipe(0.07f, 0, 2.4f, paleWood) + Cone(0.24f, 0.6f, color).Turned(90, 0, 0).At(0, 0, 2.6f) +
           Profile({{0, 0}, {0.7f, 0}, {0.3f, 0.3f}, {-0.1f, 0.3f}}, 0.05f, color).Around(3, Vec3::forward);
}

template <class Bow>
void AddBow(SceneObject& root, Color limb, Color trim, const Shape& ornament, Template arrow) {
    constexpr float tip = 1.9f, brace = -0.8f;
    // One limb is drawn and then turned half a circle about z: its string tip at (0, 1.9, -0.8)
    // gets a twin at (0, -1.9, -0.8). The string in `strung` and the cord below both span these
    // tips, so all of them must keep using `tip` and `brace`.
    const Shape half = Tube({{0, 0, 0.1f}, {0, 0.9f, 0}, {0, 1.6f, -0.55f}, {0, tip, brace}, {0, 2.25f, -0.6f}},
                            {0.22f, 0.2f, 0.15f, 0.1f}, limb) +
                       ornament.At(0, 2.2f, -0.6f);
    const Shape limbs = half.Around(2, Vec3::forward) + Capsule(0.28f, 1, trim).At(0, 0, 0.1f);
    const Shape strung = Capsule({0, -tip, brace}, {0, tip, brace}, 0.04f, cream) + Arrow(trim).At(0, 0, brace);
    auto [bow, model] = AddItem<Bow>(
        root, {.shape = limbs, .parts = strung, .sound = &sounds::BowShot, .halo = trim, .tilt = {-25, 0, 0}});
    WireDraw(bow, model, {-0.5f, 1.3f, 1}, sounds::BowDraw);
    bow.arrow = std::move(arrow);

    SceneObject& nock = AddPart(model, "Nock", {0, 0, brace}, Arrow(trim).At(0, 0.1f, 0));
    auto& string = nock.Add<BowString>();
    // Read back from the placed nock, so both ends of the draw follow `brace`: z is -0.8 at rest
    // and -0.8 - 1.2 = -2 when fully drawn. The cord's middle point starts at the same rest
    // position.
    string.firstPosition = nock.LocalPosition();
    string.lastPosition = string.firstPosition + Vec3::back * 1.2f;
    string.releaseSpeed = 8; // a loosed string snaps back, so that the next draw starts from nothing
    string.cord = AddCord(model, {{0, tip, brace}, string.firstPosition, {0, -tip, brace}}, cream, 0.1f);
    string.SetEnabled(false);
    bow.bowString = string;
}

ForceBixel& AddArrow(SceneObject& root, int damage, Color color) {
    // Moved back by the shaft's length, 2.4, the arrow has the front of its shaft on the origin,
    // where the 0.45 damage sphere sits, and the rest trails behind.
    return AddThrown(
        root, damage, 0.45f, 0.5f,
        {.shape = Arrow(color).At(0, 0, -2.4f).Scaled(1.3f), .color = color, .trailWidth = 0.4f, .leavesMark = false});
}

void BuildBow(SceneObject& root) {
    AddBow<BixelBow>(root, wood, green, Ball(0.2f, red),
                     {"Arrow", [](SceneObject& arrow) { AddArrow(arrow, 8, green); }});
}

void BuildFireBow(SceneObject& root) {
    AddBow<FireBow>(root, berry, flame, FlameDrop(0.8f),
                    {"FireArrow", [](SceneObject& arrow) { SetAblaze(AddArrow(arrow, 8, flame)); }});
}

void BuildSlingshot(SceneObject& root) {
    constexpr Vec3 prong{0.85f, 1.9f, 0};
    const Shape fork = (Tube({{0, 0.5f, 0}, {0.65f, 1.05f, 0}, prong + Vec3::up * 0.2f}, 0.2f, wood) +
                        Torus(0.2f, 0.08f, red).Detail(0.6f).At(prong))
                           .Mirrored();
    const Shape pebble = Ball(0.36f, stone).Lumpy(0.08f, 0.4f);
    // The band at rest, for the icon and the centring. The cord and pouch below repeat its ends
    // and middle, so move them together.
    const Shape band = Capsule(prong, prong.WithX(-prong.x), 0.07f, red) + pebble.At(prong.WithX(0));
    auto [sling, model] =
        AddItem<Slingshot>(root, {.shape = fork + Capsule(0.25f, 1.6f, wood).Banded(cream, -0.4f, 0.3f),
                                  .parts = band,
                                  .sound = &sounds::BowShot});
    WireDraw(sling, model, {0, 1.9f, 0.5f}, sounds::BowDraw);
    sling.lines = AddCord(model, {prong, prong.WithX(0), prong.WithX(-prong.x)}, red, 0.16f);
    sling.pouch = AddPart(model, "Pouch", prong.WithX(0), pebble);
    // `pebble` is captured by value, because the template outlives this call. Scaled by 1.5, the
    // rock has a radius of about 0.54, just over its 0.5 damage sphere.
    sling.rock = {"Rock", [pebble](SceneObject& rock) {
                      AddThrown(rock, 6, 0.5f, 1,
                                {.shape = pebble.Scaled(1.5f),
                                 .color = cream,
                                 .trailWidth = 0.5f,
                                 .impact = effects::Crumbs(stone),
                                 .sound = &sounds::Bonk,
                                 .leavesMark = false});
                  }};
}

template <class Staff>
Staff& AddStaff(SceneObject& root, const Shape& rod, const Shape& orb, Color glow, Template fireBall) {
    static const SharedMaterial lit = Share({.unlit = true});
    constexpr Vec3 head{0, 2.7f, 0};
    // Rods are modelled upright and leaned forward here. The orb's centre must take the same turn
    // to stay in the crown: (0, 2.7, 0) becomes about (0, 2.38, 1.27).
    const Quat lean = Quat::Euler(28, 0, 0);
    auto [staff, model] = AddItem<Staff>(
        root, {.shape = rod.Turned(lean), .parts = orb.At(lean * head), .sound = &sounds::Magic, .halo = glow});
    WireDraw(staff, model, {0, 1.2f, 1.6f}, sounds::Charge);
    staff.glowOrb = AddModel(model.AddChild("Orb", lean * head), orb, lit);
    AddPlayingEffect(staff.glowOrb->object, effects::Glitter(glow).Scaled(0.4f).Denser(0.5f));
    staff.fireBall = std::move(fireBall);
    staff.maxDmg = 8;
    return staff;
}

FlyingBixel& AddOrb(SceneObject& root, Color color) {
    // The damage sphere, 0.35, is smaller than the 0.55 ball that is seen, which keeps a low shot
    // off the ground for longer.
    return AddShot(root, 1, 0.35f, 90, 150,
                   {.shape = Ball(0.55f, color).Glowing(), .color = color, .sound = &sounds::Zap, .leavesMark = false});
}

void BuildStaff(SceneObject& root) {
    // One horn, mirrored. It passes the orb's height of 2.7 at x 0.7 to 0.8, clear of the orb's
    // 0.55 radius; a bigger orb needs wider horns.
    const Shape crescent =
        Tube({{0, 1.7f, 0}, {0.7f, 2.2f, 0}, {0.8f, 3, 0}, {0.35f, 3.6f, 0}}, {0.2f, 0.17f, 0.05f}, gold).Mirrored();
    const Shape rod = Tube({{0, -1.7f, 0}, {0, 1.8f, 0}}, 0.17f, purple).Swirled(lilac, 0.4f) + crescent;
    AddStaff<BixelStaff>(root, rod, Ball(0.55f, ice), lilac,
                         {"MagicBall", [](SceneObject& ball) { AddOrb(ball, sky); }});
}

void BuildFireStaff(SceneObject& root) {
    const Shape claw =
        Tube({{0, 1.7f, 0}, {0, 2.2f, 0.65f}, {0, 2.9f, 0.72f}, {0, 3.4f, 0.4f}}, {0.2f, 0.15f, 0.04f}, coal)
            .Faded(ember, 2, 3.4f)
            .Detail(0.8f)
            .Around(3);
    const Shape rod = Tube({{0, -1.7f, 0}, {0.1f, -0.6f, 0}, {-0.1f, 0.7f, 0}, {0, 1.8f, 0}}, 0.18f, darkWood) + claw +
                      Torus(0.24f, 0.1f, gold).At(0, 1.6f, 0);
    auto& staff = AddStaff<FireStaff>(root, rod, Ball(0.55f, candle), ember,
                                      {"FireBall", [](SceneObject& ball) { SetAblaze(AddOrb(ball, flame)); }});
    staff.darkRed = berry;
    staff.red = ember;
}

} // namespace

// The `extern` declarations in Items.h give these constants external linkage, so a new item has to
// be declared there before it is defined here.
const Template items::bow{"Bow", BuildBow};
const Template items::fireBow{"FireBow", BuildFireBow};
const Template items::slingshot{"Slingshot", BuildSlingshot};
const Template items::staff{"Staff", BuildStaff};
const Template items::fireStaff{"FireStaff", BuildFireStaff};

} // namespace tolvenar
