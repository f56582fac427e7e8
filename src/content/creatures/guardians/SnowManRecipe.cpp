/*
 * Builds a snowman boss together with its thrown hat, carrot shots, shield and blast. The body
 * shapes are modelled in the coordinates of the whole standing snowman, so the same functions
 * serve both the still shapes of the snowman namespace and the animated figure. BuildKillerSnowMan
 * shifts each shape back by its joint before hanging it there, which lets Moves turn the parts
 * about waist, neck and shoulders. The shield and the blast are attached to the creature's object
 * and not to the figure, so the clips do not move them.
 */
#include "content/creatures/guardians/GuardianKit.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "game/Layers.h"
#include "game/bots/creatures/guardians/KillerSnowMan.h"

namespace tolvenar {
namespace {

using namespace palette;

// Joints measured from the ground, not from the parent part. A child's position is the difference
// between two of them: the head hangs on the chest at neck - waist = (0, 1.5, 0).
constexpr Vec3 waist{0, 2, 0}, neck{0, 3.5f, 0}, shoulder{0.85f, 2.95f, 0};

// The fade is measured from the ball's own centre, so it has to be applied before the ball is
// moved up to `middle`. Afterwards the same range would lie near the ground instead of across the
// ball.
Shape Snowball(float radius, float middle) {
    return Ball(radius, snow).Detail(2).Faded(ice, 0, -radius * 1.3f).Glowing(0.12f).At(0, middle, 0);
}

Shape Base() { return Snowball(1.4f, 1.2f); }

Shape Chest() { return Snowball(1.05f, 2.7f) + Ball(0.14f, coal).At(0, 2.35f, 0.98f).Repeated(2, {0, 0.42f, 0.05f}); }

Shape Head() {
    Shape teeth;
    // The squares bend the row into a smile that follows the round face. The middle tooth is at
    // (0, 3.72, 0.76); the outer ones, at x = 2 and -2, are 0.14 higher and 0.06 further back.
    for (const float x : {-2, -1, 0, 1, 2})
        teeth += Ball(0.085f, coal).At(x * 0.19f, 3.72f + x * x * 0.035f, 0.76f - x * x * 0.015f);
    return Snowball(0.85f, 4.1f) + teeth;
}

Shape Twig() {
    const Shape fingers = Capsule({1.4f, 0.3f, 0.2f}, {1.75f, 0.75f, 0.2f}, 0.06f, darkWood) +
                          Capsule({1.4f, 0.3f, 0.2f}, {1.9f, 0.05f, 0.3f}, 0.06f, darkWood);
    return Tube({{}, {0.8f, 0.05f, 0.1f}, {1.4f, 0.3f, 0.2f}, {2, 0.45f, 0.2f}}, {0.13f, 0.06f}, darkWood) + fingers;
}

Shape Carrot() { return Cone(0.19f, 1.1f, orange).Detail(2).Striped(ember, 0.22f).Turned(90, 0, 0); }

void Moves(AnimatorController& moves) {
    moves.Rest(Clip(1.6f).Sway("Chest", {0, 8, 3}).Sway("RightArm", {0, 0, 10}).BothSides());
    // One cycle is one hop: the base is stretched at its highest point, halfway through, and
    // squashed at the ends. "Step" comes at 0.95, just as it lands. The chest, head and arms hang
    // from the base and ride along.
    moves.While("moving", Clip(0.55f)
                              .Sway("RightArm", {0, 28, 8})
                              .BothSides(0.5f)
                              .Move("Base", {{0.5f, 0, 0.4f, 0}})
                              .Scale("Base", {{0, 1.08f, 0.88f, 1.08f}, {0.5f, 0.97f, 1.04f, 0.97f}})
                              .Keep("Chest", {}, {10, 0, 0})
                              .Event(0.95f, "Step"));
    // A fragment without a length of its own, merged into the two clips below so that both hold
    // the arms up in the same way.
    const Clip armsUp = Clip().Keep("RightArm", {}, {0, 0, 55}).Sway("RightArm", {0, 0, 14}, 4).BothSides();
    moves.While(Equals("Walking", 0), Clip(0.8f).With(armsUp).Spin("Chest", {0, 360, 0}));
    moves.On("grow", Clip(1.6f).With(armsUp).Turn("Head", {{0.4f, -28, 0, 0}, {0.8f, -28, 0, 0}}).Event(0.6f, "Stamp"));
    // The nose swells and then shrinks to nothing between 0.45 and 0.55, while the head snaps
    // forward. It seems to leave the face as the shot flies off.
    moves.On("carrot", Clip(0.6f)
                           .Turn("Head", {{0.4f, -25, 0, 0}, {0.55f, 14, 0, 0}})
                           .Scale("Nose", {{0.45f, 1.4f, 1.4f, 1.4f}, {0.55f, 0, 0, 0}}));
    moves.On("swing", Clip(0.7f)
                          .Turn("Chest", {{0.3f, 0, 80, 0}, {0.7f, 25, -110, 0}})
                          .Turn("RightArm", {{0.3f, 0, 0, 20}, {0.7f, 0, 0, -35}})
                          .Scale("RightArm", {{0.5f, 1.6f, 1.6f, 1.6f}}));
    moves.On("hat",
             Clip(0.8f).Turn("RightArm", {{0.35f, 0, -30, 85}, {0.6f, 0, -85, 10}}).Turn("Head", {{0.35f, 20, 0, 0}}));
    AddFlinch(moves.Layer(1), "Chest");
}

void BuildThrownHat(SceneObject& root) {
    auto& brim = AddDamage<BixelBasicTrigger>(root, 7, 2.6f);
    brim.effectTime = 10; // longer than any throw, which ends by destroying it
    brim.sound = AddSound(root, sounds::HeavyWhoosh);
    root.Add<SnowyHat>();
    root.Add<Outline>(red);
    // The hat shape is built at its height on the snowman's head, so that offset is removed first
    // and the hat spins about its own brim. Scaling before the shift would enlarge the offset and
    // leave the hat off centre.
    AddPart(root, "Hat", {}, snowman::Hat().At(0, -snowman::brim, 0).Scaled(KillerSnowMan::growth), finish::satin);
    Decorate(root, [](AnimatorController& moves) { moves.Rest(Clip(0.3f).Spin("Hat", {0, 360, 0})); });
    AddTrail(root, effects::Streak(white, 3));
    // A second sphere of the same 2.6 radius as the damage, on its own child because a layer
    // belongs to a whole object.
    SceneObject& target = root.AddChild("Target");
    target.SetLayer(layers::BixelHelper);
    AddTrigger<SphereCollider>(target, 2.6f);
}

void BuildCarrot(SceneObject& root) {
    BuildBullet(root, 3, 85, sounds::Throw,
                {.shape = Carrot().Scaled(3.4f), .color = orange, .impact = effects::Crumbs(orange)}, 1);
}

void AddShield(KillerSnowMan& snowy) {
    SceneObject& ball = snowy.object.AddChild("Shield");
    // Set at 3.5, just outside the ball's 3.4, so the flakes are not buried in its surface.
    const Shape flakes = Slab(StarOutline(0.6f, 6, 0.4f), 0.1f, white).At(0, 0, 3.5f).Around(7);
    snowy.shield = AddModel(ball, (Ball(3.4f, ice.WithAlpha(0.55f)).Detail(2) + flakes).Glowing(0.5f), finish::glass);
    ball.SetLayer(layers::BlockDamage);
    // The same radius as the visible ball; change both together, or the shield will block where
    // nothing is seen.
    AddTrigger<SphereCollider>(ball, 3.4f);
    AddPlayingEffect(ball, effects::Charge(white).Scaled(1.5f));
    ball.SetActive(false);

    const ParticleEffect blizzard =
        effects::ShockRing(ice).With(effects::Shards(white)).With(effects::Puff().Scaled(2));
    // A sibling of the shield, not a child, so switching the shield on or off leaves the blast
    // alone.
    snowy.snowCol = AddBurst<BixelBasicTrigger>(snowy.object.AddChild("Blast", {0, -1.5f, 0}), 9, 8, blizzard);
    snowy.snowCol->effectTime = 1;
}

} // namespace

// Leaves out the scarf, nose and hat, so they can be added one by one. The button eyes take the
// place of the glowing ones that the creature gets.
Shape snowman::Body() {
    return Base() + Chest() + Head() + Twig().At(shoulder).Mirrored() + ButtonEyes(0.13f, 0.3f).At(0, 4.3f, 0.76f);
}

Shape snowman::Scarf() {
    const Shape tail = RoundedBox({0.42f, 1.2f, 0.14f}, red).Striped(white, 0.24f).Turned(-16, 25, 8);
    return Torus(0.7f, 0.22f, red).Detail(2).At(neck) + tail.At(0.5f, 2.95f, 0.95f);
}

Shape snowman::Nose() { return Carrot().At(0, 4.08f, 1.3f); }

Shape snowman::Hat() {
    const Shape crown = Cone(0.55f, 1.1f, coal, 0.66f).Standing().Banded(red, 0.1f, 0.36f);
    return ((crown + Cylinder(1, 0.1f, coal)).Detail(2) + Holly(0.32f).At(0.3f, 0.3f, 0.52f)).At(0, brim, 0);
}

void BuildKillerSnowMan(SceneObject& root) {
    auto& snowy = AddCreature<KillerSnowMan>(root, {.height = snowman::height,
                                                    .radius = 1.3f,
                                                    .health = 160,
                                                    .speed = 19,
                                                    .senseRadius = 22,
                                                    .size = AgentSize::Large,
                                                    .dieEffect = effects::Puff().With(effects::Crumbs(snow)).Scaled(4),
                                                    .dieSound = &sounds::Crumble});
    snowy.agent->stoppingDistance = 8;
    snowy.easiness = 1.5f;
    snowy.ui->SetLocalScale(0.5f);

    SceneObject& figure = AddCreatureFigure(snowy);
    figure.Get<BlobShadow>()->radius = 5;
    SceneObject& base = AddPart(figure, "Base", {}, Base());
    // The shape moves down by the waist and the part moves up by it, so the chest looks unmoved
    // but now turns about the waist. The head and its hat do the same with the neck.
    SceneObject& chest = AddPart(base, "Chest", waist, (Chest() + snowman::Scarf()).At(-waist));
    AddPartPair(chest, "Arm", shoulder - waist, Twig());
    // The glowing pupil reaches z 0.93 and the coal behind it 0.89, so a thin cap of the flame
    // stays visible.
    const Shape glare = Ball(0.17f, coal).At(0.3f, 4.3f, 0.72f) + Ball(0.09f, flame).Glowing().At(0.3f, 4.29f, 0.84f);
    const Shape face = glare.Mirrored() + Brows(0.2f, 0.3f, darkWood, 30).At(0, 4.53f, 0.76f);
    SceneObject& head = AddPart(chest, "Head", neck - waist, (Head() + face).At(-neck));
    // The cone is pushed forward by 0.5 so that its scaling starts near the face. Added to the
    // neck, the position gives (0, 4.08, 1.3), the same as snowman::Nose.
    SceneObject& nose = AddPart(head, "Nose", {0, 0.58f, 0.8f}, Carrot().At(0, 0, 0.5f));
    snowy.cosmeticHat = AddPart(head, "Hat", -neck, snowman::Hat(), finish::satin);
    // Both fields begin at the same point, the brim's height: 4.75 - 3.5 = 1.25 above the neck.
    snowy.hatPos = snowy.headHatPos = head.AddChild("Crown", Vec3::up * snowman::brim - neck);
    Animator& anim = Animate(figure, Moves);
    AddCue(anim, "Step", sounds::GiantStep, effects::Dust().Scaled(0.6f), 1.2f);
    AddCue(anim, "Stamp", sounds::Roar, effects::ShockRing(ice).With(effects::Dust()), 1.25f);
    AddEntrance(root, {}, effects::Puff().With(effects::Sparkle(ice)).Scaled(1.5f), sounds::Secret);
    AddShield(snowy);

    snowy.topHatPool = Template("TopHat", BuildThrownHat);
    snowy.basicAttack = {.name = "Carrot",
                         .attackRange = 60,
                         .projectilePool = Template("Carrot", BuildCarrot),
                         .projectilePos = nose,
                         .cooldownTime = 1.2f,
                         .animationTime = 0.3f};
    // The swing carries its own strike and trigger, while the other two leave those unset. The
    // shield, blast and hat template are handed over through the creature's fields above.
    snowy.extraAttacks = {
        {.name = "Swing",
         .attackRange = 12,
         .isMelee = true,
         .damageToActivate = {AddStrike(root, {0, -1, 2.2f}, 8, 2)},
         .animationTrigger = "swing",
         .animationTime = 0.6f,
         .sound = AddSound(root, sounds::HeavyWhoosh)},
        {.name = "TopHat", .attackRange = 70},
        {.name = "Snow", .attackRange = 20, .disableMovement = true, .sound = AddSound(root, sounds::Freeze)}};
}

} // namespace tolvenar
