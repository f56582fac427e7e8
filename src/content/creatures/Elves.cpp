/*
 * Builds four elves from shared parts: a melee one with two canes and three that shoot. Each build
 * function first adds the bot with its numbers, then the figure with the elf model, and then fixes
 * weapons to the hands or body that the model hands back. Muzzles, projectile templates and attack
 * settings end up in fields of the bot, which this code fills but does not act on. Clips find
 * bones and parts by name, so a renamed part needs the same change in its clip.
 */
#include "content/creatures/CreatureRecipe.h"
#include "content/creatures/Creatures.h"
#include "content/creatures/ElfModel.h"
#include "engine/physics/RigidBody.h"
#include "game/bots/creatures/RangedElves.h"
#include "game/items/projectiles/FlyingProjectiles.h"

namespace tolvenar {
namespace {

using namespace palette;

// Size, side and death effects are the same for all four elves. The killer elf passes 20, 28 and 3
// for health, speed and reach; the shooters share 12, 18 and 15.
template <class Elf>
Elf& AddElf(SceneObject& root, int health, float speed, float reach) {
    return AddCreature<Elf>(root, {.height = elfHeight,
                                   .radius = 1.2f,
                                   .health = health,
                                   .speed = speed,
                                   .reach = reach,
                                   .santaSide = true,
                                   .dieEffect = effects::Puff().With(effects::Confetti()),
                                   .dieSound = &sounds::Squeak});
}

// Common start for the three shooters. It leaves rightShootPos and miniSantaBullet unset, so the
// caller has to fill in both afterwards.
template <class Elf>
Elf& AddRangedElf(SceneObject& root, float range, float cooldown, const AudioClip& windUp) {
    Elf& elf = AddElf<Elf>(root, 12, 18, 15);
    elf.kiteChance = 0.5f;
    // Assigning the whole struct puts the fields not named here back to their defaults, so any
    // change to basicAttack belongs after this call.
    elf.basicAttack = {
        .name = "attack", .attackRange = range, .cooldownTime = cooldown, .sound = AddSound(root, windUp)};
    return elf;
}

void BuildCork(SceneObject& root) {
    root.Add<RigidBody>().SetUseGravity(false);
    auto& cork = AddDamage<ShotGunBullet>(root, 6, 0.7f);
    cork.speed = 160;
    cork.destroy = true;
    cork.objToDisable = {AddPart(root, "Model", {}, Cone(0.25f, 0.6f, paleWood, 0.35f).Turned(90, 0, 0))};
    root.Add<AddToPoolTimer>().myDmg = cork;
    AddTrail(root, effects::Streak(candle, 1), 0.15f);
    AddSound(root, sounds::Shot, {.playOnEnable = true});
}

/// Lies along +z, from its nock.
Shape Arrow() {
    // One feather is drawn and set three times round the shaft while the arrow still stands
    // upright; the last turn then lays everything down together.
    const Shape feathers = Slab({{0, 0.1f}, {0.25f, 0}, {0.25f, 0.4f}, {0, 0.6f}}, 0.05f, red, 0).Around(3);
    return (Capsule({}, {0, 2, 0}, 0.06f, paleWood) + Cone(0.2f, 0.5f, silver).At(0, 2.2f, 0) + feathers)
        .Turned(90, 0, 0);
}

// The arms are held on layer 1 to grip the gun, while "shoot" moves head and body on the base
// layer, so the grip lasts through the shot. Key times are shares of the clip, not seconds: the
// recoil runs from 0.79 to 0.83 of 2.2, or less than 0.1 in clip time.
void RangerMoves(AnimatorController& moves) {
    moves.Layer(1).Rest(Clip().Keep("RightShoulder", {}, {-60, -25, 0}).Keep("LeftShoulder", {}, {-75, 50, 0}));
    moves.On("shoot", Clip(2.2f)
                          .Turn("Head", {{0.1f, 0, 0, -14}, {0.8f, 0, 0, -14}})
                          .Turn("Body", {{0.79f, 0, 0, 0}, {0.83f, -16, 0, 0}}));
}

// Rest and shot share layer 1 because both pose the left shoulder. The drawing hand lets go after
// 0.75 of a clip of 2, which is 1.5, the full length of the bow's own clip; change the two lengths
// together.
void RobinMoves(AnimatorController& moves) {
    moves.Layer(1).Rest(Clip().Keep("LeftShoulder", {}, {-85, 10, 0}));
    moves.Layer(1).On("shoot", Clip(2)
                                   .Keep("LeftShoulder", {}, {-90, 25, 0})
                                   .Keep("RightShoulder", {}, {-90, -50, 0})
                                   .Move("RightShoulder", {{0.7f, 0, 0, -0.6f}, {0.75f, 0, 0, -0.6f}}));
}

// Stretching the limbs by 1.7 along z pulls the string from -0.6 back to -1.02 and bends the bow
// with it. The very short fade lets it snap straight.
void BowMoves(AnimatorController& moves) {
    moves
        .On("shoot", Clip(1.5f)
                         .Show("Arrow")
                         .Move("Arrow", {{0.8f, 0, 0, -0.7f}, {1, 0, 0, -0.7f}})
                         .Scale("Limbs", {{0.8f, 1, 0.88f, 1.7f}, {1, 1, 0.88f, 1.7f}}))
        .Fade(0.02f);
}

// The first key repeats the resting pose of the right arm, so the swing starts without a jump: up
// to -125 at 0.55, then down to -35 at 0.7.
void WizardMoves(AnimatorController& moves) {
    moves.Layer(1).Rest(Clip().Keep("RightShoulder", {}, {-70, 15, 0}));
    moves.Layer(1).On("shoot", Clip(1.5f)
                                   .Turn("RightShoulder", {{0, -70, 15, 0}, {0.55f, -125, 15, 0}, {0.7f, -35, 0, 0}})
                                   .Keep("LeftShoulder", {}, {-110, -30, 0}));
}

} // namespace

void BuildKillerElf(SceneObject& root) {
    auto& elf = AddElf<KillerElf>(root, 20, 28, 3);
    const ElfModel model =
        AddElfModel(AddCreatureFigure(elf), {.tunic = red, .trim = white, .hat = ElfCap(red, white)});
    const Shape club = CandyCane(2.4f, green).Turned(180, 90, 0).At(0, 0.4f, 0).Detail(0.7f);
    // The model's members are references, which an initializer list can't hold, hence the
    // pointers. Each strike hangs on its hand, so the damage travels with the cane.
    for (SceneObject* hand : {&model.rightHand, &model.leftHand}) {
        AddModel(*hand, club, finish::glossy);
        elf.damage.Add(AddStrike(*hand, {0, -1, 0}, 2, 1.8f));
    }
    // One cane is raised to chop while the other comes up from below.
    model.rightArm.SetLocalEuler({-170, 0, 25});
    model.leftArm.SetLocalEuler({-25, 0, -15});
    elf.rightArm = model.rightArm;
    elf.leftArm = model.leftArm;
    elf.easiness = 0.5f;
    elf.basicAttack = {.name = "attack",
                       .attackRange = 5,
                       .isMelee = true,
                       .cooldownTime = 1.4f,
                       .sound = AddSound(root, sounds::Giggle, {.pitch = 1.3f})};
}

void BuildRangerElf(SceneObject& root) {
    auto& elf = AddRangedElf<RangerElf>(root, 80, 5.5f, sounds::Reload);
    const Shape helmet = Dome(1.2f, navy).Scaled(1, 0.8f, 1) + Torus(1.2f, 0.12f, sky) +
                         Torus(0.26f, 0.1f, gold).Turned(65, 0, 0).At(0.36f, 0.4f, 1.02f).Mirrored();
    const ElfModel model =
        AddElfModel(AddCreatureFigure(elf), {.tunic = navy, .trim = sky, .hat = helmet, .moves = RangerMoves});
    // The barrel is 2.4 long round z 1.3, so it ends at 2.5, and the flared tip reaches 2.8, where
    // the muzzle is put below.
    const Shape popgun = Cylinder(0.17f, 2.4f, white).Striped(red, 0.3f).Turned(90, 0, 0).At(0, 0.1f, 1.3f) +
                         RoundedBox({0.36f, 0.55f, 1.3f}, wood) +
                         Cone(0.17f, 0.4f, gold, 0.32f).Turned(90, 0, 0).At(0, 0.1f, 2.6f) +
                         Cylinder(0.14f, 0.7f, coal).Turned(90, 0, 0).At(0, 0.45f, 0.5f);
    // The gun hangs on the body, not on a hand, so it kicks back with the body's recoil and takes
    // the muzzle along.
    elf.gun = AddPart(model.body, "Gun", {0.4f, 0.85f, 0.9f}, popgun, finish::satin);
    elf.rightShootPos = elf.gun->AddChild("Muzzle", {0, 0.1f, 2.8f});
    elf.line = AddLine(root, effects::Beam(red, 0.25f));
    elf.line->SetEnabled(false);
    elf.miniSantaBullet = Template("Cork", BuildCork);
}

void BuildRobinElf(SceneObject& root) {
    auto& elf = AddRangedElf<RobinElf>(root, 60, 3.5f, sounds::BowDraw);
    const Shape cap = Cone(1.15f, 1.1f, pine).Scaled(0.95f, 1, 1.45f).At(0, 0.5f, 0.15f) +
                      Ellipsoid({0.06f, 0.9f, 0.24f}, red).Turned(-35, 0, -20).At(0.85f, 1, -0.4f);
    // Arrow() points along +z, and a further 90 degrees about x points it down, so the feathers
    // stick out of the top.
    const Shape quiver =
        Cylinder(0.36f, 1.5f, wood) + Arrow().Turned(90, 0, 0).At(0.14f, 1.5f, 0).Scaled(1, 0.9f, 1).Around(3);
    const ElfModel model = AddElfModel(AddCreatureFigure(elf), {.trim = yellow,
                                                                .hat = cap,
                                                                .back = quiver.Turned(0, 0, -25).At(0.2f, 2.3f, -1),
                                                                .frown = 10,
                                                                .moves = RobinMoves});
    // The 90 degrees cancel the -90 by which the left shoulder lifts the arm in a shot, which
    // leaves the bow upright and facing forward.
    SceneObject& bow = model.leftHand.AddChild("Bow", {}, Quat::Euler(90, 0, 0));
    AddPart(bow, "Limbs", {},
            Tube({{0, -1.7f, -0.6f}, {0, -0.9f, -0.1f}, {}, {0, 0.9f, -0.1f}, {0, 1.7f, -0.6f}}, {0.06f, 0.15f, 0.06f},
                 wood) +
                Capsule({0, -1.7f, -0.6f}, {0, 1.7f, -0.6f}, 0.03f, cream));
    // Scale 0 hides the nocked arrow until the "shoot" clip of the bow shows it.
    AddPart(bow, "Arrow", {0, 0, -0.6f}, Arrow()).SetLocalScale(0);
    elf.bowAnim = Animate(bow, BowMoves);
    elf.rightShootPos = bow.AddChild("Muzzle", {0, 0, 1});
    // Shifting the arrow back by 2 puts the projectile's origin close behind the tip instead of at
    // the nock.
    elf.miniSantaBullet = Template("ElfArrow", [](SceneObject& arrow) {
        BuildBullet(arrow, 4, 90, sounds::BowShot,
                    {.shape = Arrow().At(0, 0, -2), .color = white, .trailWidth = 0.4f, .leavesMark = false});
    });
}

void BuildWizardElf(SceneObject& root) {
    auto& elf = AddRangedElf<WizardElf>(root, 50, 4, sounds::Charge);
    const Shape star = Slab(StarOutline(0.5f), 0.2f, yellow).Glowing(0.8f);
    const Shape hat = Cone(1, 2.6f, purple).At(0, 1.3f, 0).Bent(-10) + Cylinder(1.8f, 0.12f, purple) +
                      star.Scaled(0.7f).Turned(-25, 0, 0).At(0, 0.7f, 0.75f);
    const Shape cloak = Cone(1.35f, 2.2f, plum, 0.6f).Scaled(1, 1, 0.6f).At(0, 1.8f, -0.5f);
    const ElfModel model = AddElfModel(
        AddCreatureFigure(elf), {.tunic = purple, .trim = lilac, .hat = hat, .back = cloak, .moves = WizardMoves});
    SceneObject& staff = AddPart(model.rightHand, "Staff", {}, Capsule(0.1f, 4, darkWood) + star.At(0, 2.3f, 0));
    // Almost undoes the -70 of the resting right shoulder, so the staff stands nearly upright.
    staff.SetLocalEuler({75, 0, 0});
    elf.rightShootPos = staff.AddChild("Muzzle", {0, 2.3f, 0});
    // Dereferences rightShootPos, so the muzzle has to be set first.
    elf.effect = AddEffect(*elf.rightShootPos, effects::Charge(lilac).Scaled(0.6f));
    elf.miniSantaBullet = Template("ElfSpell", [](SceneObject& spell) {
        BuildBullet(spell, 4, 50, sounds::Magic,
                    {.shape = Ball(0.7f, lilac).Glowing(),
                     .color = purple,
                     .impact = effects::Stars(lilac),
                     .sound = &sounds::Zap});
        // Has to follow BuildBullet, because Get looks up a damage component that is already on
        // the spell.
        auto& growth = spell.Add<IncreaseDamageOverTime>();
        growth.damage = spell.Get<TriggerBixel>();
        growth.intervalTime = 0.3f;
        growth.maxAmount = 7;
    });
}

} // namespace tolvenar
