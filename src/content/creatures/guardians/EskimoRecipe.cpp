/*
 * Builds a guardian who rides a thundercloud and attacks with electric balls, a beam and
 * lightning. Shape functions model him piece by piece, and the pieces serve both a still figure
 * and the animated one. The build function nests the animated parts under a rider, while the beam
 * and the hand hang one level higher, out of reach of the rider's movement. Projectile templates
 * and the switched-off beam are stored in the bot, to be used during its attacks.
 */
#include "content/creatures/guardians/GuardianKit.h"
#include "game/bots/creatures/guardians/ElectricEskimo.h"

namespace tolvenar {
namespace {

using namespace palette;

// Drives the visible beam, its arcs and its damage box alike, so that what is seen and what hurts
// stay equally long.
constexpr float beamLength = 34;
// Shared by EskimoShape and the animated body, so the sleeves sit in the same place on both.
constexpr Vec3 shoulder{1.3f, 3, 0};

// The outline runs from -1 to 1 in height, so a size of 0.6 gives a bolt 1.2 tall.
Shape Bolt(float size) {
    return Slab({{0.25f, 1}, {-0.5f, -0.15f}, {-0.05f, -0.15f}, {-0.25f, -1}, {0.5f, 0.2f}, {0.05f, 0.2f}}, 0.2f,
                yellow, 0)
        .Glowing()
        .Scaled(size);
}

// The coat is a profile of radius and height spun round the axis; it begins and ends at radius 0,
// which closes it. The bolt leans back 14 degrees to follow the narrowing chest.
Shape Parka() {
    const Shape coat = Lathe(Curved({{0, 0.7f}, {1.8f, 0.8f}, {1.65f, 2.2f}, {1.1f, 3.6f}, {0, 3.9f}}), blue);
    const Shape boots = Ellipsoid({0.6f, 0.5f, 0.85f}, cocoa).At(0.75f, 0.4f, 0.3f).Mirrored();
    return coat.Banded(yellow, 1.35f, 1.6f) + FurRing(1.75f, 0.35f).At(0, 0.9f, 0) + boots +
           Bolt(0.6f).Turned(-14, 0, 0).At(0, 2.4f, 1.62f);
}

Shape Hood() {
    return Ball(1.55f, blue) + Ellipsoid({1.1f, 1.05f, 0.7f}, Lerp(skin, caramel, 0.35f)).At(0, 0, 1) +
           FurRing(1.2f, 0.4f).Turned(90, 0, 0).At(0, 0, 1.15f) + Eyes(0.27f, 0.4f, sky).At(0, 0.18f, 1.6f) +
           Cheeks(0.2f, 0.62f).At(0, -0.25f, 1.54f) + Grin(0.6f).At(0, -0.3f, 1.66f);
}

// Starts at the origin, which makes the shoulder the pivot when the arm turns. It is drawn for the
// right side and mirrored for the left.
Shape Sleeve() {
    return Capsule({}, {1, -0.6f, 0.3f}, 0.5f, blue) + Fluff(0.55f).At(1.1f, -0.65f, 0.35f) +
           Ball(0.5f, yellow).At(1.55f, -0.85f, 0.5f);
}

Shape Thundercloud() {
    const Color grey = Color::Hex(0x7a7fb8);
    // The cloud is flattened before the bolts are added, so they keep their proportions.
    return (Ball(2, grey) + Ball(1.5f, grey).At(0, -0.2f, 2).Around(6)).Scaled(1, 0.62f, 1).Faded(lilac, -0.5f, 1.4f) +
           Bolt(0.9f).At(0, -1.5f, 2.2f).Around(3);
}

// Attacks play on the base layer. The cloud's spin and the rider's bobbing have layer 1 to
// themselves, so they carry on through an attack, and dodges and flinches lie above.
void Moves(AnimatorController& moves) {
    moves.Rest(Clip(1.6f).Sway("RightArm", {0, 0, 12}).BothSides().Sway("Head", {0, 14, 0}));
    moves.While("moving", Clip(1).Keep("RightArm", {}, {0, 30, 25}).BothSides().Keep("Body", {}, {14, 0, 0}));
    moves.On("zap", Clip(0.4f).Turn("RightArm", {{0.3f, 0, 20, 70}, {0.6f, 0, -70, 20}}));
    // Three sways in one clip make each a third of it long, so an offset of 1/6 is half a sway:
    // one arm swings out as the other swings in.
    moves.On("balls",
             Clip(1.5f).Keep("RightArm", {}, {0, -45, 30}).Sway("RightArm", {0, 35, 25}, 3).BothSides(1.f / 6));
    moves.On("beam", Clip(2.7f).Keep("RightArm", {}, {0, -75, 25}).BothSides().Bob("Body", {0.08f, 0, 0}, 30));
    moves.On("lightning", Clip(0.8f)
                              .Turn("RightArm", {{0.25f, 0, 0, 105}, {0.6f, 0, 0, 105}})
                              .BothSides()
                              .Move("Body", {{0.4f, 0, 1.5f, 0}}));
    moves.Layer(1).Rest(Clip(5).Spin("Cloud", {0, 360, 0}).Bob("Rider", {0, 0.35f, 0}, 3));
    AddDodges(moves.Layer(2), "Rider");
    AddFlinch(moves.Layer(3), "Body");
}

// The lambda copies the three numbers, because it can run after this function has returned. Trail,
// effect and hit size follow the radius: a ball of 0.7 gets a trail 1.05 wide and passes on a
// radius of 1.
Template ElectricBall(int damage, float radius, float speed) {
    return {"ElectricBall", [=](SceneObject& root) {
                const ProjectileLook look{.shape = Ball(radius, candle).Glowing(),
                                          .color = sky,
                                          .trailWidth = radius * 1.5f,
                                          .impact = effects::Zap(),
                                          .sound = &sounds::Zap,
                                          .leavesMark = false};
                AddPlayingEffect(BuildBullet(root, damage, speed, sounds::Laser, look, radius + 0.3f),
                                 effects::Electricity().Scaled(radius * 0.7f));
            }};
}

void BuildLightning(SceneObject& root) {
    auto& strike =
        AddBurst<BixelBasicTrigger>(root, 7, 6, effects::Zap(yellow).Scaled(3).With(effects::ShockRing(sky)));
    SceneObject& flash = root.AddChild("Flash");
    // The lowest point lies 2 below the origin, so the bolt's foot stays buried where the ground
    // dips a little.
    const Shape fork =
        Tube({{0, -2, 0}, {2, 8, 1}, {-2, 14, 0}, {3, 26, -1}, {-2, 34, 1}, {1, 60, 0}}, {0.4f, 1.1f}, candle);
    AddModel(flash, fork.Detail(0.4f).Glowing()).castsShadow = false;
    flash.SetActive(false);
    strike.objToDisable.Add(flash);
}

// Needs eskimo.eskimo to be set. Looks and damage are two separate objects: "Shock" carries the
// coil, arcs and sound, "Beam" the collider and its damage.
void AddBeam(ElectricEskimo& eskimo) {
    SceneObject& shock = eskimo.eskimo->AddChild("Shock", {0, 0, 3});
    // The strand winds through 1400 degrees, nearly four turns, on its way up the beam. Both
    // shapes are built upright and then laid along +z.
    const Shape strand = Tube(ArcPoints(0.8f, 0, 1400, beamLength), 0.2f, candle).Detail(0.3f);
    AddPart(shock, "Coil", {}, (strand + Capsule({}, {0, beamLength, 0}, 0.35f, sky)).Glowing().Turned(90, 0, 0));
    Decorate(shock, [](AnimatorController& moves) {
        // The pulse leaves z alone, so the beam throbs in width but keeps its length.
        moves.Rest(Clip(0.2f).Spin("Coil", {0, 0, 360}).Pulse("Coil", {0.4f, 0.4f, 0}, 3));
    });
    AddPlayingEffect(shock.AddChild("Arcs", {0, 0, beamLength / 2}),
                     effects::Electricity().Denser(4).Filling({1, 1, beamLength}));
    AddSound(shock, sounds::Beam, {.playOnEnable = true});
    // Switched off last. Its sound plays on enable, so activating the object starts picture and
    // sound together.
    shock.SetActive(false);
    eskimo.lightningShock = shock;

    // The box is centred on its object, so 3 + 34 / 2 = 20 makes it reach from 3 to 37, just like
    // the visible beam.
    SceneObject& volume = eskimo.eskimo->AddChild("Beam", {0, 0, 3 + beamLength / 2});
    eskimo.shockDamage = volume.Add<TriggerBixel>();
    WireDamage(*eskimo.shockDamage, volume.Add<BoxCollider>(Vec3{1.5f, 1.5f, beamLength}), 1);
}

} // namespace

Shape EskimoShape() { return Parka() + Sleeve().At(shoulder).Mirrored() + Hood().At(0, 4.6f, 0); }

void BuildElectricEskimo(SceneObject& root) {
    auto& eskimo = AddCreature<ElectricEskimo>(root, {.height = 12,
                                                      .radius = 3,
                                                      .health = 130,
                                                      .speed = 26,
                                                      .reach = 22,
                                                      .senseRadius = 70,
                                                      .dieEffect = effects::Zap().With(effects::Puff(lilac)).Scaled(3),
                                                      .dieSound = &sounds::PowerDown});
    eskimo.easiness = 2.5f;
    eskimo.jukeCd = 0.6f;
    eskimo.kiteChance = 0.5f;

    SceneObject& figure = AddCreatureFigure(eskimo);
    eskimo.eskimo = figure.AddChild("Eskimo", {0, 7.5f, 0});
    // The rider sits at 7.5 - 4.2 = 3.3 above the figure's origin. Its scale, bobbing and dodges
    // don't touch the beam or the "Hand", which are its siblings.
    SceneObject& rider = eskimo.eskimo->AddChild("Rider", {0, -4.2f, 0});
    rider.SetLocalScale(1.35f);
    AddPlayingEffect(AddPart(rider, "Cloud", {}, Thundercloud()), effects::Electricity().Scaled(1.4f));
    SceneObject& body = AddPart(rider, "Body", {0, 0.9f, 0}, Parka());
    // The pair becomes "RightArm" and "LeftArm", the bones that the clips turn.
    AddPartPair(body, "Arm", shoulder, Sleeve());
    AddPart(body, "Head", {0, 4.6f, 0}, Hood() + Bolt(0.9f).Turned(0, 0, -25).At(1.1f, 1.8f, 0).Mirrored());
    Animate(figure, Moves);
    AddEntrance(figure, {}, effects::Zap().Scaled(4).With(effects::ShockRing(sky).Scaled(2)), sounds::Charge, 0.7f);
    AddBeam(eskimo);

    // These balls hit harder but fly slower than those of the basic attack: 3 damage at 65 against
    // 2 at 95.
    eskimo.electricBallPool = ElectricBall(3, 1.3f, 65);
    eskimo.lightningPool = Template("Lightning", BuildLightning);
    eskimo.basicAttack = {.name = "Zap",
                          .attackRange = 60,
                          .projectilePool = ElectricBall(2, 0.7f, 95),
                          .projectilePos = eskimo.eskimo->AddChild("Hand", {2, 0, 2.5f}),
                          .cooldownTime = 0.7f,
                          .animationTrigger = "zap",
                          .animationTime = 0.2f};
    eskimo.extraAttacks = {{.name = "ElectricBalls", .attackRange = 60},
                           {.name = "ElectricBeam", .attackRange = 45},
                           {.name = "SkyLightning", .attackRange = 90}};
}

} // namespace tolvenar
