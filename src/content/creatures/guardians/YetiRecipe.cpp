/*
 * Builds a yeti that can stand frozen in an iceberg, break out of it, and then fight with swings
 * and snowballs. Moves holds the frozen pose, the break and the roar as a chain timed by constants
 * of the Yeti class, so figure and behaviour share one schedule. BuildYeti leaves the health
 * display, the trigger and the shatter effects inactive, to be switched on later. The snowball
 * exists twice, as a part in the hand that the clip shows and hides, and as the projectile
 * template.
 */
#include "content/creatures/guardians/GuardianKit.h"
#include "game/bots/creatures/guardians/Yeti.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr Color hide = Color::Hex(0x6fa9e8);

// The fade towards ice would finish at 1.6 times the half-height, below the fur's underside, so
// the lowest fur is tinted but not fully ice. The glow of 0.12 is repeated on the tufts and the
// quiff, which would otherwise stand out from the fur.
Shape Fur(Vec3 radii) {
    return Ellipsoid(radii, snow).Lumpy(0.35f, 1.3f).Faded(ice, 0, -radii.y * 1.6f).Glowing(0.12f);
}

// A turn of 150 degrees about x points each cone down and outwards, about 0.87 down for 0.5 out.
// It is turned before being moved to the radius, so the ring keeps its size.
Shape Tufts(float radius, int count) {
    return Cone(0.8f, 2.2f, snow).Detail(0.5f).Glowing(0.12f).Turned(150, 0, 0).At(0, 0, radius).Around(count);
}

Shape Torso() {
    return Fur({4.3f, 4.6f, 3.5f}).At(0, 3.6f, 0) + Tufts(3.1f, 10).At(0, 0.6f, 0) +
           Ellipsoid({2.5f, 2.7f, 1.3f}, hide).Faded(ice, 2, -3).At(0, 3, 2.45f);
}

Shape Head() {
    const Shape horn = Tube({{1.8f, 2.2f, 0}, {3.2f, 2.8f, 0}, {3.4f, 4.4f, 0.4f}}, {0.7f, 0.5f, 0.08f}, gold);
    const Shape quiff = Cone(0.6f, 1.8f, snow).Glowing(0.12f).At(0, 2.5f, 0);
    return Fur({2.7f, 2.4f, 2.4f}).At(0, 1.2f, 0) + Ellipsoid({2, 1.65f, 1.1f}, hide).At(0, 1, 1.6f) + horn.Mirrored() +
           (quiff + quiff.Turned(0, 0, 20).Mirrored()).At(0, 1.3f, 0.4f) +
           Eyes(0.45f, 0.75f, orange).At(0, 1.6f, 2.5f) + Brows(0.6f, 0.8f, white, 24).At(0, 2.2f, 2.6f) +
           Ellipsoid({0.4f, 0.25f, 0.25f}, navy).At(0, 1.05f, 2.7f);
}

// The origin is the shoulder. The knuckles start at x 0.7 and repeat by 0.8, giving 0.7, 1.5 and
// 2.3, centred on the fist at 1.5.
Shape Arm() {
    return Fur({1.7f, 3.4f, 1.7f}).Turned(0, 0, 14).At(0.8f, -2.2f, 0) + Tufts(1.1f, 6).At(1.4f, -4.4f, 0) +
           Ball(1.6f, hide).At(1.5f, -5.8f, 0.2f) + Ball(0.55f, hide).At(0.7f, -6.8f, 1).Repeated(3, {0.8f, 0, 0});
}

// The sole lies 3 + 0.8 = 3.8 below the hip, exactly the height at which BuildYeti mounts it, so
// the feet stand on the ground. Changing one means changing the other.
Shape Leg() {
    return Fur({1.6f, 2, 1.6f}).At(0, -1.2f, 0) + Ellipsoid({1.5f, 0.8f, 2.3f}, hide).At(0, -3, 0.8f) +
           Ball(0.45f, white).At(-0.8f, -3.2f, 2.8f).Repeated(3, {0.8f, 0, 0});
}

// The profile starts and ends on the axis, which closes the block. At 17.5 high it clears the
// horns, whose tips lie near 3.2 + 7 + 4.4 = 14.6.
Shape Iceberg() {
    const Shape spike = Cone(2.2f, 8, ice).Detail(0.3f).Turned(18, 0, 0).At(0, 3, 6.8f);
    return (Lathe({{0, 0}, {7.6f, 0}, {8.2f, 9}, {6, 15.5f}, {0, 17.5f}}, ice, 7) + spike.Around(5))
        .Faceted()
        .Glowing(0.4f);
}

void Moves(AnimatorController& moves) {
    // A pose without a length, shared by the waiting state and "break", so the arms and mouth do
    // not jump when the ice starts to shake.
    const Clip frozen = Clip().Keep("RightArm", {}, {-130, 0, 10}).BothSides().Size("Mouth", {1, 1.5f, 1});
    moves.Rest(Clip(2).Pulse("Body", {0.02f, 0.03f, 0.02f}).Sway("RightArm", {0, 0, 5}).BothSides());
    moves.While("moving", Clip(0.7f)
                              .Sway("RightLeg", {38, 0, 0})
                              .Sway("RightArm", {-35, 0, 0})
                              .BothSides(0.5f)
                              .Bob("Body", {0, 0.35f, 0}, 2)
                              .Sway("Body", {0, 8, 5})
                              .Event(0.25f, "Step")
                              .Event(0.75f, "Step"));
    moves.While(Equals("walking", 0), frozen);
    const float free = Yeti::shatterTime / Yeti::breakOutTime;
    moves
        .On("break", Clip(Yeti::shatterTime)
                         .With(frozen)
                         .Sway("Head", {0, 22, 0}, 3)
                         .Sway("Body", {0, 0, 4}, 14)
                         .Sway("Ice", {1, 0, 2}, 22)
                         .Event(free / 4, "Crack")
                         .Event(free, "Crack")
                         .Event(free * 1.7f, "Crack"))
        .Then("roar");
    // Lasts for what remains after "break", so the two together take breakOutTime; that constant
    // has to stay larger than shatterTime. The three late "Step" events come while the arms are
    // held in front of the body, reusing the footstep cue as thumps.
    moves.State("roar", Clip(Yeti::breakOutTime - Yeti::shatterTime)
                            .Turn("RightArm",
                                  {{0.1f, -20, 0, 125}, {0.4f, -20, 0, 125}, {0.5f, -70, -45, 0}, {0.9f, -70, -45, 0}})
                            .Sway("RightArm", {18, 0, 0}, 10)
                            .BothSides(0.05f)
                            .Turn("Body", {{0.12f, -20, 0, 0}, {0.4f, -20, 0, 0}})
                            .Scale("Mouth", {{0.1f, 1.2f, 2.2f, 1}, {0.45f, 1.2f, 2.2f, 1}})
                            .Event(0.6f, "Step")
                            .Event(0.7f, "Step")
                            .Event(0.8f, "Step"));
    moves.On("swing", Clip(0.9f)
                          .Turn("RightArm", {{0.4f, -175, 0, 10}, {0.6f, -45, -20, 0}, {0.8f, -45, -20, 0}})
                          .BothSides()
                          .Turn("Body", {{0.4f, -16, 0, 0}, {0.6f, 34, 0, 0}})
                          .Event(0.58f, "Step"));
    // The snowball in the hand grows from nothing by 0.4, stays while the arm winds up, and is
    // gone by 0.76, just before the arm finishes its throw at 0.78. The projectile has to appear
    // at about that moment to hide the exchange.
    moves.On("hitSnowball",
             Clip(1)
                 .Turn("RightArm", {{0.55f, -200, 0, 20}, {0.78f, -70, 0, 0}})
                 .Turn("Body", {{0.55f, -10, 28, 0}, {0.78f, 14, -22, 0}})
                 .Scale("Snowball", {{0, 0, 0, 0}, {0.4f, 1, 1, 1}, {0.72f, 1, 1, 1}, {0.76f, 0, 0, 0}}));
    AnimatorLayer& stance = moves.Layer(1);
    stance.additive = true;
    stance.Rest(Clip()).Named("upright");
    // The forward lean starts from the named "upright" state and lasts until "swing", whose own
    // bend of the body would otherwise be added on top of it.
    stance.On("run", Clip(1).Turn("Body", {{0.2f, 16, 0, 0}, {0.8f, 16, 0, 0}})).From("upright").Until("swing");
    AddFlinch(moves.Layer(2), "Body");
}

// Uses the same Fluff(2, snow) as the ball in the hand, so the two look alike when one replaces
// the other.
void BuildSnowball(SceneObject& root) {
    BuildBullet(root, 7, 80, sounds::HeavyWhoosh,
                {.shape = Fluff(2, snow),
                 .color = snow,
                 .trailWidth = 3,
                 .impact = effects::Puff().Scaled(2.5f),
                 .sound = &sounds::Splat},
                2);
}

} // namespace

void BuildYeti(SceneObject& root) {
    auto& yeti = AddCreature<Yeti>(root, {.height = 14,
                                          .radius = 4,
                                          .health = 220,
                                          .speed = 16,
                                          .reach = 8,
                                          .senseRadius = 70,
                                          .size = AgentSize::Large,
                                          .dieEffect = effects::Feathers().With(effects::Puff()).Scaled(4),
                                          .dieSound = &sounds::Groan});
    yeti.ui->SetActive(false);
    // Looked up after AddCreature, since nothing in this function adds a trigger itself. The next
    // line uses the result at once, so one must already exist under root.
    yeti.botTrigger = root.GetInChildren<BotTrigger>(Search::All);
    yeti.botTrigger->object.SetActive(false);
    yeti.maxAttackCool = 4;

    SceneObject& figure = AddCreatureFigure(yeti);
    AddPartPair(figure, "Leg", {2.1f, 3.8f, 0}, Leg());
    SceneObject& body = AddPart(figure, "Body", {0, 3.2f, 0}, Torso());
    AddPartPair(body, "Arm", {3.8f, 6, 0}, Arm());
    // Hangs below the fist, whose underside is at -5.8 - 1.6 = -7.4. Scale zero keeps it out of
    // sight until "hitSnowball" scales it up.
    AddPart(*body.Find("RightArm"), "Snowball", {1.5f, -8, 0}, Fluff(2, snow)).SetLocalScale(0);
    SceneObject& head = AddPart(body, "Head", {0, 7, 1}, Head());
    const Shape tusks = Cone(0.24f, 0.8f, white).At(0.65f, -0.2f, 0.15f).Mirrored();
    AddPart(head, "Mouth", {0, 0.55f, 2.55f}, Ellipsoid({1.1f, 0.42f, 0.2f}, berry * 0.6f).At(0, -0.2f, 0) + tusks);
    yeti.ice = AddPart(figure, "Ice", {}, Iceberg(), finish::glass);
    yeti.shatter = figure.AddChild("Shatter");
    // Two entrances share one parent, so activating "Shatter" once sets off the burst of ice at
    // height 8 and the ring with the roar on the ground. It is switched off below, after both are
    // in place.
    AddEntrance(*yeti.shatter, {0, 8, 0}, effects::Shards(ice).Denser(3).With(effects::Puff()).Scaled(4),
                sounds::Shatter, 0.7f);
    AddEntrance(*yeti.shatter, {}, effects::ShockRing(ice).Scaled(3), sounds::Roar);
    yeti.shatter->SetActive(false);
    Animator& anim = Animate(figure, Moves);
    AddCue(anim, "Step", sounds::GiantStep, effects::Dust().Scaled(2));
    AddCue(anim, "Crack", sounds::Freeze, effects::Shards(ice).Scaled(3), 0.6f);

    yeti.swingDamage = AddStrike(root, {0, -3, 7}, 7, 5);
    // Attached to root and not to the arm, so the throwing point stays steady while the arm
    // swings.
    yeti.snowballPos = root.AddChild("Throw", {3, 4, 5});
    yeti.snowballPool = Template("YetiSnowball", BuildSnowball);
    yeti.basicAttack = {
        .name = "Swing", .attackRange = 12, .isMelee = true, .sound = AddSound(root, sounds::Grumble, {.pitch = 0.8f})};
    // Carries just a name and a range; the throwing point and the template are set on the yeti
    // itself, above.
    yeti.extraAttacks = {{.name = "Ball", .attackRange = 90}};
}

} // namespace tolvenar
