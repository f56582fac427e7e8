/*
 * Builds the rides that stay where they are put, a cannon and a lighthouse with a laser, neither
 * of which streams its pose. Their bases are plain shapes, while whatever aims or moves is a
 * separate part in a chain of children. Aimers turn the upper links of such a chain, and animation
 * clips move the lower ones by name. Aiming and animation can thus work at the same time, provided
 * that new parts are hung on the right link and keep the names used in the clips.
 */
#include "content/vehicles/RideKit.h"
#include "game/vehicles/fixed/Emplacements.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr float elevation = 8; // degrees by which a cannon's barrel makes up for the ball's drop

Shape CarriageShape() {
    const Shape cheek =
        Slab({{-1.6f, 0.8f}, {3, 0.4f}, {3, 1.2f}, {0.6f, 3.2f}, {-1.2f, 3.2f}}, 0.5f, wood).Turned(0, 90, 0);
    return (cheek.At(1.5f, 0, 0) + WheelShape(1.8f, 0.6f, darkWood, red).At(2.2f, 1.8f, 0.4f)).Mirrored() +
           RoundedBox({3.2f, 0.5f, 4}, paleWood).At(0, 0.6f, -2.6f);
}

// The profile runs up the outside to the mouth at 4.2, then turns inwards and back to 2.5, which
// makes a bore 1.7 deep. The bands are painted while the barrel still stands along y; after the
// turn to z they would need another axis. The origin is the point about which the barrel tilts.
Shape BarrelShape() {
    const Shape barrel = Lathe({{0, -1.9f},
                                {1, -1.6f},
                                {1.35f, -0.6f},
                                {1.05f, 3.4f},
                                {1.35f, 3.7f},
                                {1.35f, 4.2f},
                                {0.85f, 4.2f},
                                {0.8f, 2.5f},
                                {0, 2.5f}},
                               navy);
    return barrel.Banded(gold, 0.5f, 0.9f).Banded(gold, 3.5f, 4.3f).Turned(90, 0, 0) +
           Tube({{0, 1.1f, -1}, {0, 1.7f, -1.1f}, {0.3f, 2, -1.4f}}, 0.1f, cream);
}

// The barrel swells and shortens, then stretches thin as it kicks back by 0.9. The clip sets its
// scale and position but not its rotation, which holds the elevation.
void CannonMoves(AnimatorController& moves) {
    moves.On("LightCannon",
             Clip(1.7f)
                 .Scale("Barrel", {{0.5f, 1.05f, 1.05f, 1}, {0.7f, 1.35f, 1.35f, 0.8f}, {0.76f, 0.85f, 0.85f, 1.2f}})
                 .Move("Barrel", {{0.72f, 0, 0, 0}, {0.8f, 0, 0, -0.9f}}));
}

void BuildCannon(SceneObject& root) {
    auto [cannon, model] = AddRide<Cannon>(root, {.shape = CarriageShape(),
                                                  .size{4.6f, 4, 4},
                                                  .hull = RideLook::Hull::Box,
                                                  .seat{0, 2.85f, -3.4f},
                                                  .zoom = 1.5f,
                                                  .cameraDrop = 0,
                                                  .streamsPose = false});
    // The order matters from here: the aimer gives cannonAim, the barrel is added to that, and the
    // muzzle and fuse are added to the barrel.
    cannon.aimer = AddAimer(model, "Trunnion", {0, 3, 0.3f}, Capsule({-1.8f, 0, 0}, {1.8f, 0, 0}, 0.35f, gold));
    cannon.cannonAim = cannon.aimer->object;
    SceneObject& barrel = AddPart(*cannon.cannonAim, "Barrel", {}, BarrelShape(), finish::glossy);
    // A negative pitch raises the muzzle, on top of whatever the aimer does. If speed and gravity
    // are in units per second and per second squared, a level shot at 115 and 24 returns to muzzle
    // height after about 152 units (115² × sin 16° / 24).
    barrel.SetLocalEuler({-elevation, 0, 0});
    cannon.projectilePos = cannon.shootPos = barrel.AddChild("Muzzle", {0, 0, 4.6f});
    // The sparks sit on the free end of the cord drawn in BarrelShape, {0.3, 2, -1.4}. Keep the
    // two points equal.
    cannon.fuseEffect.particles = {AddEffect(barrel.AddChild("Fuse", {0.3f, 2, -1.4f}), effects::Sparks())};
    cannon.shootEffect.particles = {
        AddEffect(*cannon.shootPos, effects::MuzzleFlash().With(effects::Puff()).Scaled(2.5f))};
    cannon.anim = Animate(model, CannonMoves);
    cannon.sound = AddSound(root, sounds::Cannon);
    cannon.cooldown = 2;
    SetSoleAttack(cannon, "ball", 2, &sounds::Ignite);
    cannon.cannonballPool =
        OrdnanceOf("Cannonball", {.shape = Ball(1.1f, coal), .speed = 115, .gravity = 24, .damage = 13, .blast = 12});
}

// The tower, hull, seat, turntable and roof take their heights from this, but the windows do not.
constexpr float gallery = 19; // the height of the lighthouse's platform

Shape TowerShape() {
    const Shape door = RoundedBox({2.4f, 4.2f, 1}, darkWood, 0.45f).At(0, 2.6f, 4.3f);
    // The windows are set by hand into a tapering wall. At height 9 its radius is 4.8 - 1.6 × 9 /
    // 19, about 4.04, so a depth of 3.8 leaves them partly sunk; at 14.5 it is about 3.58, hence
    // 3.3.
    const Shape window = Pipe(0.75f, 0.8f, gold) + Pipe(0.55f, 0.9f, candle).Glowing();
    const Shape rail = Torus(5.2f, 0.16f, gold).At(0, 1.7f, 0) +
                       Cylinder(0.13f, 1.7f, gold, 0).Detail(0.5f).At(0, 0.85f, 5.2f).Around(12);
    return Cylinder(5.4f, 1, stone).Standing() + Cone(4.8f, gallery, white, 3.2f).Standing().Striped(red, 3.2f) + door +
           window.At(0, 9, 3.8f).Around(3) + window.At(0, 14.5f, 3.3f).Around(3) +
           Cone(3.3f, 1.6f, navy, 5.5f).At(0, gallery - 0.8f, 0) + rail.At(0, gallery, 0);
}

void LighthouseMoves(AnimatorController& moves) {
    moves.Rest(Clip(5).Spin("Lantern", {0, 360, 0}));
    // The lens slides out by 2 while the roof hops up, tumbles off backwards and shrinks to
    // nothing. Hold keeps that last pose, so the roof stays away until "Reset". The keys are
    // offsets from where the parts rest.
    moves
        .On("Activate", Clip(2.3f)
                            .Move("Lens", {{0.4f, 0, 0, 0}, {1, 0, 0, 2}})
                            .Spin("Lens", {0, 0, 720})
                            .Move("Roof", {{0.5f, 0, 1, -1}, {1, 0, -4.5f, -4}})
                            .Scale("Roof", {{1, 0, 0, 0}}))
        .Hold()
        .Until("Reset");
}

void BuildLighthouse(SceneObject& root) {
    auto [tower, model] = AddRide<LaserLighthouse>(root, {.shape = TowerShape(),
                                                          .size{8, gallery, 8},
                                                          .hull = RideLook::Hull::Box,
                                                          .seat{0, gallery + 3, 0},
                                                          .health = 80,
                                                          .zoom = 1.7f,
                                                          .cameraDrop = 0.5f,
                                                          .streamsPose = false});
    tower.aimer = AddAimer(model, "Turntable", {0, gallery, 0}, Cylinder(3, 1, steel).Standing());
    tower.laserAim = tower.aimer->object;
    // The cradle is a child of the turntable, so its own turning adds to the turntable's. laserAim
    // must be set before this line.
    tower.secondAimer = AddAimer(*tower.laserAim, "Cradle", {0, 2.8f, 0},
                                 Capsule({1.9f, -1.6f, 0}, {1.5f, 0, 2.6f}, 0.25f, gold).Mirrored());
    tower.secondAim = tower.secondAimer->object;
    tower.aimerOffset = tower.secondOffset = 0;
    SceneObject& lantern =
        AddPart(*tower.secondAim, "Lantern", {}, Pipe(1.4f, 2, red).Banded(gold, 0.6f, 1.1f, Vec3::forward).At(0, 0, 3),
                finish::glossy);
    AddPart(lantern, "Lens", {0, 0, 3.2f},
            Pipe(1, 2.2f, silver) + Ellipsoid({1.15f, 1.15f, 0.7f}, candle).Glowing().At(0, 0, 1.1f));
    // The posts hang 5.4 down from the roof's origin, which is 5.4 above the gallery, so their
    // feet meet the platform exactly. Being part of the roof, they vanish with it.
    const Shape posts = Cylinder(0.16f, 5.4f, gold, 0).Detail(0.5f).At(0, -2.7f, 4.9f).Around(4).Turned(0, 45, 0);
    AddPart(model, "Roof", {0, gallery + 5.4f, 0},
            Cone(5.6f, 3, red).Wedged(white, 6).Standing() + Ball(0.6f, gold).At(0, 3.2f, 0) + posts, finish::satin);
    // The muzzle and grips belong to the cradle and not to the lantern, whose idle spin would
    // swing them round. 7 is where the front of the glass arrives once the lens has slid out: 3.2
    // + 1.1 + 0.7 + 2.
    tower.projectilePos = tower.secondAim->AddChild("Muzzle", {0, 0, 7});
    AddGrips(tower, *tower.secondAim, {1.3f, 0, 1.7f});
    tower.anim = Animate(model, LighthouseMoves);
    tower.sound = AddSound(root, sounds::Laser);
    SetSoleAttack(tower, "laser", 0.35f, &sounds::Ratchet);
    tower.bulletPool = BoltOf("LightBolt", 4, 1.6f,
                              {.shape = Ellipsoid({0.7f, 0.7f, 3}, candle).Glowing(),
                               .color = yellow,
                               .trailWidth = 1.6f,
                               .impact = effects::Zap(yellow).Scaled(1.5f),
                               .sound = &sounds::Zap,
                               .leavesMark = false});
}

} // namespace

// As namespace-scope constants these are set up once, with the builder passed as a function.
const Template rides::cannon = RideTemplate("Cannon", BuildCannon);
const Template rides::lighthouse = RideTemplate("Lighthouse", BuildLighthouse);

} // namespace tolvenar
