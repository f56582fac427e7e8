/*
 * Builds the character Tank, a horned pudding with a rolling pin and a peppermint shield, in two
 * skins. BuildTank makes the rig from Look(), adds the component, and then attaches the club, the
 * held shield, one throwable shield per skin and a blocking box. The thrown shields and the box
 * are created up front and left switched off, so that play only has to turn them on. Skin order
 * links the bodies, clubs, held shields and thrown shields, and stripes is indexed by it too.
 */
#include "content/characters/bixels/BixelKit.h"
#include "game/Layers.h"
#include "game/characters/variants/Tank.h"
#include "game/characters/variants/TankShields.h"

namespace tolvenar {
namespace {

using namespace palette;

// Depth of the face on the mound. The eyes sit at 1.65, the mouth further out at 1.87, because the
// mound widens downwards from 1.72 at height 0.2 to 1.88 at -0.8.
constexpr float face = 1.62f;
constexpr Color stripes[] = {red, purple}; // of the shield, by skin

// The outline is given as radius and height, from bottom to top. It starts and ends at radius 0,
// which closes the mound at both ends.
Shape Mound(Color color) {
    return Lathe(Curved({{0, -1.4f}, {1.6f, -1.35f}, {1.88f, -0.8f}, {1.72f, 0.2f}, {1.35f, 1.1f}, {0, 1.55f}}), color,
                 48);
}

Shape Helmet(Color metal, Color horn) {
    const Shape horns =
        Tube({{0.9f, 0.35f, 0}, {1.65f, 0.55f, 0}, {1.85f, 1.45f, 0.1f}}, {0.36f, 0.27f, 0.04f}, horn).Mirrored();
    // The tilt is applied to the assembled helmet before it is lifted, so horns and holly follow
    // the dome. Minus 8 degrees about x raises the front rim above the face.
    return (Dome(1.25f, metal).Scaled(1, 0.8f, 1) + Torus(1.25f, 0.14f, gold) + horns +
            Holly(0.55f).Turned(-30, 0, 0).At(0, 0.62f, 1))
        .Turned(-8, 0, 0)
        .At(0, 1.2f, -0.05f);
}

/// A plum pudding on its plate, with the sauce running out from under its helmet.
Shape Pudding() {
    // Both rings start at the back and have odd counts, so none of their currants lands in the
    // middle of the front. The ring of three, for example, sits at 180, 300 and 60 degrees from
    // the face.
    const Shape currants = Ball(0.15f, berry).Detail(0.5f).At(0, -0.75f, -1.84f).Around(7) +
                           Ball(0.13f, orange).Detail(0.5f).At(0, -0.3f, -1.8f).Around(3);
    // The level passed to Drips rises with z: 0.95 at z = 1.6 but 0.15 at z = -1.6. The cream thus
    // ends high over the face and runs further down the back.
    return Mound(cocoa)
               .Mottled(chocolate, 0.5f)
               .Dipped(cream, [](Vec3 p) { return Drips(p, 0.55f + 0.25f * p.z, 0.25f, 9); }) +
           currants + Cylinder(2.05f, 0.22f, silver).At(0, -1.38f, 0) + Helmet(silver, cream);
}

Shape Jelly() {
    // The flutes reach no further back than z = -2, so the limit of -3 has no effect and only the
    // one at 1.15 trims them. That leaves the smooth mound in front, where the face goes.
    const Shape flutes =
        Capsule({0, -1, 1.5f}, {0, 0.55f, 1.15f}, 0.5f, green).Detail(0.7f).Around(11).Cut(-3, 1.15f, Vec3::forward);
    // Fade and glow apply to mound and flutes alone, since plate and helmet are added after them.
    return (Mound(green) + flutes).Faded(lime, -1, 1.4f).Glowing(0.15f) +
           Cylinder(2.15f, 0.22f, gold).At(0, -1.38f, 0) + Helmet(gold, purple);
}

/// A peppermint that faces +z.
Shape Shield(int skin) {
    // Made lying flat, with its thin side along y, then stood up by the turn about x. The skin
    // indexes stripes directly and must be 0 or 1.
    return (Ellipsoid({1.1f, 0.26f, 1.1f}, white).Wedged(stripes[skin], 6) + Torus(1.1f, 0.13f, silver) +
            Ellipsoid({0.28f, 0.38f, 0.28f}, gold))
        .Detail(1.5f)
        .Turned(90, 0, 0);
}

Shape RollingPin(Color color) {
    // The origin lies in the lower handle, between the rod's end at -0.4 and the roller's start at
    // 0.5, so the pin tilts about the place where it is held. The bands are set before the roller
    // is moved up, so their heights count from its middle.
    return (Cylinder(0.46f, 2, color, 0.15f)
                .Banded(silver, 0.55f, 0.75f)
                .Banded(silver, -0.75f, -0.55f)
                .At(0, 1.5f, 0) +
            Capsule({0, -0.4f, 0}, {0, 2.9f, 0}, 0.16f, darkWood))
        .Turned(35, 15, 0);
}

// "LeftHandUp" holds its pose for as long as it is on; the other moves are started once by name.
// These names, like the bone names, must match what the game code and the rig use.
void Moves(AnimatorController& moves) {
    using namespace bixelMoves;
    moves.Layer(handling).While("LeftHandUp", Clip().Keep("LeftHand", {2.3f, 0.3f, 1.4f}).With(Scowling()));
    moves.Layer(attacking).On("SwordSwingRight", Swing().Lasting(0.7f)).Fade(0.06f);
    // Key times are fractions of the clip. The hand is furthest back at 0.42 of 0.95 s, about 0.4
    // s in, and furthest forward at 0.58, about 0.55 s in. The torso turns the same way and
    // arrives slightly later.
    const Clip hurl =
        Clip(0.95f)
            .Move("LeftHand", {{0.42f, -0.3f, 1, -1.9f}, {0.58f, 0.9f, 0.7f, 1.6f}, {0.9f, 0.8f, 0.5f, 1.4f}})
            .Turn("Torso", {{0.42f, -8, -35, 0}, {0.6f, 10, 25, 0}})
            .With(Scowling());
    moves.Layer(attacking).On("ShieldThrow", hurl);
    moves.Layer(attacking).On(
        "ShieldPull", Clip(0.3f).Move("LeftHand", {{0.3f, -0.2f, 0.3f, -1}}).Turn("Torso", {{0.3f, -8, -14, 0}}));
}

const BixelLook& Look() {
    static const BixelLook look{.skins = {{.body = Pudding(),
                                           .hand = BixelMitt(silver, steel),
                                           .foot = BixelShoe(steel, silver),
                                           .iris = blue,
                                           .brows = ink},
                                          {.name = "Jelly",
                                           .body = Jelly(),
                                           .hand = BixelMitt(gold, purple),
                                           .foot = BixelShoe(purple, gold),
                                           .iris = purple,
                                           .brows = pine}},
                                .material = finish::satin,
                                .torso = {0, 0.25f, 0},
                                .hand = {2.5f, -0.1f, 0.6f},
                                .foot = {0.9f, -2, 0.1f},
                                .face = {0, 0.15f, face + 0.03f},
                                .eyeSize = 0.38f,
                                .eyeSpacing = 0.46f,
                                .mouth = {0, -0.5f, face + 0.25f},
                                .frown = 16,
                                .crown = {0, 2.1f, 0},
                                .moves = Moves};
    return look;
}

// Makes the flying twin of the held shield, 1.2 times its size, with a link back to its tank and a
// chain. It is fully wired before it is switched off, and it stays owned by the tank's object; the
// caller only gets a reference.
TankThrownShield& AddThrownShield(Tank& tank, int skin) {
    SceneObject& object = AddPart(tank.object, "ThrownShield", {}, Shield(skin).Scaled(1.2f), finish::glossy);
    auto& shield = AddDamage<TankThrownShield>(object, 3, 1.8f);
    shield.myBixel = tank;
    shield.speed = 150;
    shield.rotSpeed = 1200;
    shield.chain = AddLine(object, effects::Chain(silver, 0.6f));
    object.SetActive(false);
    return shield;
}

} // namespace

void BuildTank(SceneObject& root) {
    const BixelRig rig = AddBixelRig(root, Look());
    auto& tank = AddBixel<Tank, AITank>(root, rig);
    tank.thirdCamPointSpot.y = 4.5f;
    tank.images = AttackPictures("rolling-pin", "shield-throw", "block");
    tank.SetMaxHealth(28);
    tank.rbMove->speed = 26;
    tank.cooldownTimes[Bixel::ATTZERO] = 0.8f;
    tank.cooldownTimes[Bixel::ATTONE] = 4;

    MeshRenderer& club =
        rig.AddProp(rig.rightHand, "Club", {-0.05f, 0, 0.15f}, {RollingPin(paleWood), RollingPin(lilac)});
    // Held and thrown shields both take their stripes from the skin number, so the shield keeps
    // its colours when it leaves the hand.
    MeshRenderer& shield = rig.AddProp(rig.leftHand, "Shield", {0, 0, 0.6f}, {Shield(0), Shield(1)}, finish::glossy);
    tank.shield = shield.object;
    // An item hides just the club, while a vehicle hides the shield as well.
    tank.disableOnItem = {club};
    tank.disableOnVehicle = {club, shield};
    tank.clubTrigger = AddBlow(root, "Swing", 6, 8);
    tank.skinShields = {AddThrownShield(tank, 0), AddThrownShield(tank, 1)};

    // Ahead of the body, and thick enough that no shot gets through between two steps.
    SceneObject& guard = root.AddChild("Guard", {0, 0.3f, 3.2f});
    guard.SetLayer(layers::BlockDamage);
    guard.Add<TankShield>();
    tank.shieldCol = AddTrigger<BoxCollider>(guard, Vec3{5.5f, 5.5f, 2.5f});
    // The collider starts disabled, so the guard stops nothing until the block turns it on.
    tank.shieldCol->SetEnabled(false);

    tank.swooshSound = AddSound(root, sounds::HeavyWhoosh, {.pitch = 0.8f});
    tank.shieldThrow = AddSound(root, sounds::Throw, {.pitch = 0.7f});
    tank.chainDrag = AddSound(root, sounds::Ratchet);
    tank.hitPersonSound = AddSound(root, sounds::Bonk);
    tank.hitThingSound = AddSound(root, sounds::Clang);

    tank.bot->kiteChance = 0.3f;
    // The bot waits longer between attacks than the cooldowns set above, 1.6 against 0.8 and 7
    // against 4, so it does not keep asking for one that is still cooling down.
    tank.bot->extraAttacks = {{.name = "AttackZero", .attackRange = 9, .cooldownTime = 1.6f},
                              {.name = "AttackOne", .attackRange = 45, .cooldownTime = 7},
                              {.name = "ShiftMove", .attackRange = 60, .cooldownTime = 6}};
}

} // namespace tolvenar
