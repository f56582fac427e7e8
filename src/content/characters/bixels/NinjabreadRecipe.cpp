/*
 * Builds the masked gingerbread character with a star in the left hand, a candy cane sword in the
 * right, and spinning star shots. BuildNinjabread makes the rig and component, sets its numbers,
 * then attaches the props, the sword's blow, the effects and the sounds. Moves, handed over
 * through the look, supplies the throwing and whirling animations, and the whirl has to agree with
 * the slice time set on the component. Two nodes are looked up by name, so they must be on the
 * root before that point.
 */
#include "content/characters/bixels/BixelKit.h"
#include "game/characters/variants/Ninjabread.h"

namespace tolvenar {
namespace {

using namespace palette;

// The head is a disc 2 * face thick, centred at headHeight, so z = face is its front. Eyes, mouth,
// mask and crest are placed from these two.
constexpr float face = 0.56f, headHeight = 0.85f;
constexpr Color starColors[] = {white, gold}; // by skin

/// A gingerbread man with a big head, in a mask whose ties fly out beside it.
Shape Body(Color bread, Color cloth, Color icing) {
    // Just one side of the body is listed: the arm reaches out to 1.65, the leg down to -2.1, and
    // the last point is the gap between the legs.
    const Outline2D trunk = Smoothed(
        SymmetricOutline(
            {{0, 0.1f}, {1.5f, -0.05f}, {1.65f, -0.75f}, {0.65f, -0.8f}, {1.2f, -2}, {0.35f, -2.1f}, {0.1f, -1.6f}}),
        2);
    // The bands are painted after the disc is stood up, so they run across the face, and before it
    // is raised, so their heights count from its middle. The cloth leaves a strip from -0.72 to
    // 0.78 bare for the eyes.
    const Shape head = Cylinder(1.25f, 2 * face, bread, 0.35f)
                           .Turned(90, 0, 0)
                           .Scaled(1.12f, 1, 1)
                           .Banded(cloth, 0.78f, 1.3f)
                           .Banded(cloth, -1.3f, -0.72f)
                           .At(0, headHeight, 0);
    // Its depth is 0.1 more than the head's, so it stands out by 0.05 in front and behind instead
    // of flickering in the same plane.
    const Shape band = RoundedBox({2.5f, 0.3f, 2 * face + 0.1f}, cloth, 0.14f).At(0, headHeight + 0.72f, 0) +
                       Ball(0.25f, cloth).At(-1.25f, headHeight + 0.75f, -0.2f);
    // Both ties start at the knot, whose height is 0.85 + 0.75 = 1.6. That height is written out
    // here, so it must be changed by hand along with headHeight.
    const Shape ties =
        Tube({{-1.25f, 1.6f, -0.2f}, {-1.8f, 2.05f, -0.4f}, {-2.5f, 2.05f, -0.7f}}, {0.1f, 0.22f, 0.05f}, cloth) +
        Tube({{-1.25f, 1.6f, -0.2f}, {-1.85f, 1.45f, -0.45f}, {-2.3f, 1, -0.7f}}, {0.1f, 0.2f, 0.05f}, cloth);
    const Shape cuff = Torus(0.34f, 0.07f, icing).Scaled(1, 1, 1.4f).Turned(0, 0, 80).At(1.15f, -0.43f, 0).Mirrored();
    const Shape belt = RoundedBox({1.75f, 0.26f, 1}, cloth).At(0, -1.25f, 0) +
                       RibbonBow(0.3f, cloth).Turned(90, 0, 0).At(0, -1.25f, 0.5f);
    // The star is on the back of the head, at -face. The ball is a button on the chest, at half
    // the trunk's thickness of 0.88.
    const Shape crest = Slab(StarOutline(0.6f, 4, 0.4f), 0.1f, icing).At(0, headHeight - 0.05f, -face) +
                        Ball(0.14f, icing).At(0, -0.75f, 0.44f);
    return Slab(trunk, 0.88f, bread, 0.26f) + head + band + ties + cuff + belt + crest;
}

/// Lying flat.
Shape ThrowingStar(int skin) {
    return (Slab(StarOutline(0.85f, 4, 0.38f), 0.16f, starColors[skin], 0.05f) + Ellipsoid({0.2f, 0.2f, 0.13f}, red))
        .Turned(90, 0, 0);
}

/// A candy cane, licked to an edge.
Shape Sword(Color stripe) {
    // One edge ends at 2.2 and the other at 2.9, which gives the slanted point. The stripes run
    // diagonally in the plane of the blade, so they are added before it is turned.
    const Shape blade = Slab({{-0.17f, 0}, {0.17f, 0}, {0.22f, 2.2f}, {-0.17f, 2.9f}}, 0.12f, white, 0.04f)
                            .Striped(stripe, 0.26f, {1, 1, 0})
                            .Turned(0, -50, 0);
    // The blade starts at 0.5, inside the upper end of the handle, and the gold guard covers the
    // joint.
    return (blade.At(0, 0.5f, 0) + Cylinder(0.36f, 0.12f, gold).At(0, 0.48f, 0) + Capsule(0.12f, 1.2f, coal))
        .Turned(48, 12, 0);
}

void Moves(AnimatorController& moves) {
    moves.Layer(bixelMoves::handling).On("RechargeChipLeft", Clip(0.35f).Move("LeftHand", {{0.4f, 1, -0.4f, -1.2f}}));
    // The first number of each key is a share of the clip. The hips wind up by 20 degrees until
    // 0.2, then swing to -360 by 0.8 and hold. As -360 is the same pose as 0, the body does not
    // have to unwind at the end.
    const Clip whirl =
        bixelMoves::Swing().Lasting(0.5f).Turn("Hips", {{0.2f, 0, 20, 0}, {0.8f, 0, -360, 0}, {1, 0, -360, 0}});
    moves.Layer(bixelMoves::attacking).On("SwordSwingRight", whirl).Fade(0.04f);
}

// Skin 0 is the gingerbread one and Midnight is skin 1. The star colours, the held stars and the
// swords follow this order.
const BixelLook& Look() {
    static const BixelLook look{.skins = {{.body = Body(ginger, red, white),
                                           .hand = BixelMitt(ginger, white),
                                           .foot = BixelShoe(coal, red),
                                           .iris = green,
                                           .brows = white},
                                          {.name = "Midnight",
                                           .body = Body(chocolate, teal, gold),
                                           .hand = BixelMitt(chocolate, gold),
                                           .foot = BixelShoe(teal, gold),
                                           .iris = orange,
                                           .brows = gold}},
                                .material = finish::baked,
                                .torso = {0, 0.6f, 0},
                                .hand = {2.05f, -0.05f, 0.35f},
                                .face = {0, headHeight, face},
                                .eyeSize = 0.36f,
                                .eyeSpacing = 0.48f,
                                .mouth = {0, headHeight - 0.48f, face},
                                .mouthWidth = 0.45f,
                                .frown = 18,
                                .crown = {0, 2, 0},
                                .moves = Moves};
    return look;
}

} // namespace

void BuildNinjabread(SceneObject& root) {
    const BixelRig rig = AddBixelRig(root, Look());
    auto& ninja = AddBixel<Ninjabread, AINinjasnap>(root, rig);
    ninja.images = AttackPictures("throwing-star", "sword", "smoke-bomb");
    ninja.SetMaxHealth(17);
    ninja.rbMove->speed = 33;
    ninja.jumpHeight = 32;
    ninja.basicAttackRange = 110;
    ninja.cooldownTimes[Bixel::ATTZERO] = 0.85f;
    ninja.cooldownTimes[Bixel::ATTONE] = 2;
    // There is no fixed wait for this move: the constant takes the place of a time, here and in
    // the bot's entry below.
    ninja.cooldownTimes[Bixel::SHIFT] = Character::untilFreed;

    // ThrowingStar already lies flat after a turn of 90 degrees; 70 more make 160, so in the hand
    // it stands within 20 degrees of upright.
    const auto held = [](int skin) { return ThrowingStar(skin).Turned(70, 0, 0).Scaled(0.75f); };
    MeshRenderer& star = rig.AddProp(rig.leftHand, "Star", {0, 0.6f, 0.3f}, {held(0), held(1)}, finish::glossy);
    MeshRenderer& sword =
        rig.AddProp(rig.rightHand, "Sword", {-0.05f, 0, 0.15f}, {Sword(red), Sword(teal)}, finish::glossy);
    ninja.ninjaStar = star.object;
    ninja.disableOnItem = ninja.disableOnVehicle = {star, sword};
    ninja.swordTrigger = AddBlow(root, "Slice", 7, 8);
    // Equal to the length of the whirl clip in Moves; change both together, or the slice and the
    // spin will not end at the same time.
    ninja.sliceTime = 0.5f;
    // The highest id is used as an index, so the list needs one entry more than that id. With just
    // STAR_POOL entries the id itself would lie past the end.
    ninja.objectPools.resize(Ninjabread::STAR_POOL + 1); // one for each pool id
    for (const int skin : bothSkins)
        ninja.stars.Add({"NinjaStar", [skin](SceneObject& shot) {
                             // The shot has to be built first, because Spin works on what
                             // AddStraightShot returns. At 1400 degrees a second the star makes
                             // almost four turns each second.
                             Spin(AddStraightShot(shot, 4, 0.7f, 180, 130,
                                                  {.shape = ThrowingStar(skin).Scaled(1.3f),
                                                   .material = finish::glossy,
                                                   .color = starColors[skin],
                                                   .trailWidth = 0.5f,
                                                   .sound = &sounds::Clang,
                                                   .leavesMark = false}),
                                  1400);
                         }});

    // One material for every character of this kind. Its alpha of 0.1 needs the transparent blend
    // to have any effect.
    static const SharedMaterial shimmer = Share({.color = {1, 1, 1, 0.1f}, .blend = Blend::Transparent, .gloss = 1});
    ninja.invisibleMat = shimmer;
    // The renderers are gathered at this point, after the props are in place. A mesh added below
    // the body later in this function would not be in the list.
    ninja.myRenders = rig.body.GetAllInChildren<MeshRenderer>(Search::All);
    // Shadow and Bar are found by name and are not created in this function, so renaming either
    // node elsewhere breaks the link.
    ninja.shadowProjector = root.Find("Shadow");
    ninja.ninjaUI = root.Find("Bar");
    ninja.smokeBomb = {{AddEffect(root, effects::Puff(cream).Scaled(2.2f).Denser(2))}};
    ninja.smokeSound = AddSound(root, sounds::Teleport);
    ninja.sliceSound = AddSound(root, sounds::Slash);
    ninja.throwSound = AddSound(root, sounds::Whoosh, {.pitch = 1.5f});
    ninja.flip = AddSound(root, sounds::Whoosh);

    // The sword is tried from 9 away, close to the 8 given to its blow, while stars are thrown
    // from up to 45.
    ninja.bot->extraAttacks = {{.name = "AttackZero", .attackRange = 45, .cooldownTime = 1.3f},
                               {.name = "AttackOne", .attackRange = 9, .cooldownTime = 3},
                               {.name = "ShiftMove", .attackRange = 200, .cooldownTime = Character::untilFreed}};
}

} // namespace tolvenar
