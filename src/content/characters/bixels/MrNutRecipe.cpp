/*
 * Builds the gunslinging nut character, as an acorn or a pistachio, with two pistols, nut shots, a
 * patch of shells and a landing blast. BuildMrNut makes the rig and component first, lets AddGuns
 * fill in the pistols, then registers the builders of the pooled objects and creates the hidden
 * great nuts. Kernel is the base shape of both bodies and of the ammunition, so a change to it
 * shows in all of them. Skin 0 is the acorn and skin 1 the pistachio in every list picked by skin.
 */
#include "content/characters/bixels/BixelKit.h"
#include "game/characters/variants/MrNut.h"
#include "game/world/pools/DecalPool.h"

namespace tolvenar {
namespace {

using namespace palette;

// Depth at which the eyes and moustache sit. Both bodies share it, so the front of either must
// stay close to this value.
constexpr float face = 1.2f;
constexpr float landingRadius = 1.7f; // at a charge of 1
constexpr Color nutColors[] = {caramel, lime};

// Only the right half is drawn. It starts at x = 0.04 with a radius of 0.12, so the two halves
// overlap in the middle once mirrored, and its outer points fall back in z to follow the round
// body.
Shape Moustache(Color color) {
    return Tube({{0.04f, 0, 0.1f}, {0.4f, -0.1f, 0.06f}, {0.8f, 0.02f, -0.08f}, {0.92f, 0.28f, -0.14f}},
                {0.12f, 0.19f, 0.11f, 0.04f}, color)
        .Mirrored();
}

// The knot behind and the cloth in front are placed from the radius, so they stay on the ring
// whatever size a body needs.
Shape Bandana(Color color, float radius) {
    return Torus(radius, 0.17f, color) +
           Ellipsoid({0.4f, 0.16f, 0.1f}, color).Turned(0, 0, -35).At(0.35f, -0.2f, -radius - 0.15f).Mirrored() +
           Slab({{-0.55f, 0}, {0.55f, 0}, {0, -0.6f}}, 0.14f, color).Turned(12, 0, 0).At(0, 0, radius + 0.08f);
}

// The profile starts and ends on the axis, which closes the surface at both ends.
Shape Kernel(Color color) {
    return Lathe(
        Curved({{0, -1.85f}, {0.3f, -1.55f}, {0.95f, -1.05f}, {1.3f, -0.2f}, {1.28f, 0.6f}, {0.9f, 1.2f}, {0, 1.4f}}),
        color);
}

/// An acorn whose cup has grown a sheriff's brim.
Shape Acorn() {
    // The disc is diced first, because a warp can only move points that exist. The lift grows with
    // the square of x: none in the middle, about 0.55 at the rim, where x is 2.05.
    const Shape brim =
        Cylinder(2.05f, 0.16f, cocoa).Diced(0.5f).Warped([](Vec3 p) { return p.WithY(p.y + 0.13f * p.x * p.x); });
    const Shape cup = Dome(1.3f, cocoa).Scaled(1, 0.85f, 1).Striped(chocolate, 0.16f).Banded(red, 0.05f, 0.34f) +
                      Tube({{0, 1, 0}, {0.05f, 1.45f, 0}, {0.3f, 1.7f, 0}}, {0.2f, 0.13f, 0.16f}, chocolate) +
                      Slab(StarOutline(0.32f), 0.1f, gold).Turned(-14, 0, 0).At(0, 0.32f, 1.29f);
    // Brim and cup are joined before they are tilted, so they lean as one hat, and the front of
    // the brim rises by about 0.5 above the eyes.
    return Kernel(caramel).Faded(dough, -0.4f, -1.9f).Blushed(biscuit, {0, 0.1f, 1.4f}, 1.6f) +
           (brim + cup).Turned(-14, 0, 0).At(0, 1.08f, -0.08f) + Moustache(chocolate).At(0, -0.33f, face) +
           Bandana(red, 0.95f).At(0, -1.1f, 0);
}

/// A pistachio, peering out of its split shell.
Shape Pistachio() {
    const Shape half = Kernel(cream).Scaled(1.14f, 1.2f, 1.02f).Cut(0.3f, 2, Vec3::right).Faded(dough, 0, -2);
    // A slightly smaller copy turned inside out gives the cut shell an inner wall. Raising the
    // half by 2 brings its lower tip, at about -2.2, near the origin, so the 7 degree turn hinges
    // there and opens the top; the next move takes it back down. Mirroring comes last, so the
    // other half opens the opposite way.
    return Kernel(lime).Faded(plum, 0.8f, 1.8f) +
           (half + half.Scaled(0.96f).InsideOut())
               .Turned(0, 22, 0)
               .At(0, 2, 0)
               .Turned(0, 0, -7)
               .At(-0.1f, -1.7f, -0.1f)
               .Mirrored() +
           Moustache(white).At(0, -0.33f, face) + Bandana(purple, 1.05f).At(0, -1.05f, 0);
}

/// About one unit across, with its tip forward.
Shape Nut(int skin) {
    // The band is given in the kernel's own units and so has to come before the scaling. The
    // scaled nut is about 0.94 wide and 0.98 long. The skin is used as an index unchecked and must
    // be 0 or 1.
    return Kernel(nutColors[skin])
        .Banded(skin == 0 ? cocoa : cream, 0.3f, 2)
        .Scaled(0.36f, 0.3f, 0.36f)
        .Turned(-90, 0, 0);
}

Shape Pistol(Color metal) {
    // The profile flares to 0.38 and then runs back inside to a depth of 1, which makes the muzzle
    // hollow. Laid forward and moved by 0.45, its mouth is at z = 1.75, just short of the Muzzle
    // node at 1.8.
    const Shape barrel =
        Lathe({{0, 0}, {0.2f, 0}, {0.18f, 0.9f}, {0.38f, 1.3f}, {0.28f, 1.3f}, {0, 1}}, metal).Turned(90, 0, 0);
    const Shape drum = Capsule(0.34f, 0.8f, caramel).Wedged(cocoa, 4).Turned(90, 0, 0);
    return barrel.At(0, 0.45f, 0.45f) + drum.At(0, 0.42f, 0.3f) +
           Capsule({0, 0.3f, 0}, {0, -0.4f, -0.15f}, 0.17f, darkWood);
}

const BixelLook& Look() {
    static const BixelLook look{
        .skins = {{.body = Acorn(), .hand = BixelMitt(cream, cocoa), .foot = BixelShoe(darkWood, gold), .iris = green},
                  {.name = "Pistachio",
                   .body = Pistachio(),
                   .hand = BixelMitt(white, purple),
                   .foot = BixelShoe(purple),
                   .iris = plum,
                   .brows = white}},
        .material = finish::satin,
        .torso = {0, 0.55f, 0},
        .hand = {1.85f, -0.25f, 0.9f},
        .face = {0, 0.25f, face},
        .eyeSize = 0.38f,
        .eyeSpacing = 0.43f,
        .mouth = {0, -0.58f, face - 0.02f},
        .mouthWidth = 0.5f,
        .frown = 10,
        .crown = {0, 2.1f, 0}};
    return look;
}

void AddGuns(MrNut& nut, const BixelRig& rig) {
    SceneObject& both = AddGunMount(rig).AddChild("Guns", {0, -0.25f, 0});
    nut.superNut.bothGuns = both;
    // The left side comes first, so guns[0] is the left pistol. The side also shifts the pitch, to
    // 1.22 on the left and 1.38 on the right, so the two shots sound different.
    for (const float side : {-1.f, 1.f}) {
        MeshRenderer& gun =
            rig.AddProp(both, "Gun", {1.78f * side, 0, 1.05f}, {Pistol(gold), Pistol(silver)}, finish::glossy);
        SceneObject& muzzle = gun.object.AddChild("Muzzle", {0, 0.45f, 1.8f});
        nut.guns.Add({AddEffect(muzzle, effects::MuzzleFlash().Scaled(0.7f)), muzzle,
                      AddSound(muzzle, sounds::Shot, {.volume = 0.7f, .pitch = 1.3f + 0.08f * side})});
        (side < 0 ? nut.leftHandPos : nut.rightHandPos) = gun.object.AddChild("Grip", {0.07f * side, 0, -0.15f});
        nut.disableOnVehicle.Add(gun);
        // Both pistols are on the vehicle list, but only the right one is on the item list.
        if (side > 0) nut.disableOnItem.Add(gun);
    }
}

void BuildPatch(SceneObject& root) {
    // Turned on its back, because a decal shrinks in x and y.
    SceneObject& shells = root.AddChild("Shells", {0, -1.8f, 0}, Quat::Euler(90, 0, 0));
    // The last turn cancels that of the Shells node, so the nuts lie on the ground although their
    // parent is on its back.
    AddModel(shells, (Nut(0).Turned(20, 50, 0).At(1.3f, 0, 0).Around(3) + Nut(0).Turned(90, 0, 0))
                         .Scaled(0.8f)
                         .Detail(0.6f)
                         .Turned(-90, 0, 0));
    auto& decal = shells.Add<DecalHelper>();
    decal.moveAmount = 0;
    decal.shrinkDelay = 2.5f;
    decal.shrinkTime = 2.5f;
    // The trigger is on the root and not on Shells, so the shrinking of the shells does not shrink
    // it.
    auto& patch = AddDamage<BixelBasicTrigger>(root, 1, 2);
    patch.effectTime = 3;
    patch.objToDisable = {shells};
}

void BuildLanding(SceneObject& root) {
    const ParticleEffect crack =
        effects::Explosion(caramel).With(effects::ShockRing(dough)).With(effects::Shards(cocoa).Scaled(2));
    // The effect is scaled by a tenth of the radius, here 0.17, so both grow together when
    // landingRadius changes.
    AddBurst<BixelBasicTrigger>(root, 7, landingRadius, crack.Scaled(landingRadius / 10), sounds::Crumble);
}

} // namespace

void BuildMrNut(SceneObject& root) {
    const BixelRig rig = AddBixelRig(root, Look());
    auto& nut = AddBixel<MrNut, AIMrNut>(root, rig);
    nut.thirdCamPointSpot.y = 4.9f;
    nut.images = AttackPictures("nut-guns", "great-nut", "nut-sprint");
    nut.cooldownTimes[Bixel::ATTZERO] = 0.38f;
    nut.cooldownTimes[Bixel::SHIFT] = 11;
    AddGuns(nut, rig);

    // The blank entry holds index 0, which leaves the patch at 1 and the landing at 2. Reordering
    // the list changes these indices.
    nut.objectPools = {Template(), Template("NutPatch", BuildPatch), Template("NutLanding", BuildLanding)};
    for (const int skin : bothSkins) {
        nut.nuts.Add({"Nut", [skin](SceneObject& shot) {
                          AddStraightShot(
                              shot, 2, 0.6f, 170, 130,
                              {.shape = Nut(skin),
                               .material = finish::satin,
                               .color = nutColors[skin],
                               .trailWidth = 0.6f,
                               .impact = effects::Shards(nutColors[skin]).Scaled(0.6f).With(effects::HitSparks()),
                               .leavesMark = false});
                      }});
        // One great nut for each skin, built now on the character itself and hidden at once by the
        // next line, which relies on this one being the last in the list.
        nut.fakeLargeNuts.Add(AddPart(root, "GreatNut", {}, Nut(skin).Scaled(0.8f).Detail(4), finish::satin));
        nut.fakeLargeNuts.back()->SetActive(false);
    }
    // The marker is made at ten times the radius, 17, while startScale is a tenth, so their
    // product is again 1.7.
    nut.superNut.hitCircle = AddLandingMarker(root, landingRadius * 10, gold);
    nut.superNut.startScale = Vec3::one / 10;
    nut.superNut.pgravity = 70;
    nut.superNut.sound = AddSound(root, sounds::Cannon, {.pitch = 1.4f});
    nut.boost.boostTrail = AddTrail(root.AddChild("Trail", {0, -1, 0}), effects::Streak(gold, 2), 0.4f);
    // Without this the trail would draw behind the character from the moment it is built.
    nut.boost.boostTrail->emitting = false;

    nut.bot->extraAttacks = {{.name = "AttackZero", .attackRange = 70, .cooldownTime = 0.95f},
                             {.name = "ShiftMove", .attackRange = 30, .cooldownTime = 14},
                             {.name = "AttackOne", .attackRange = 80, .cooldownTime = Character::untilFreed}};
}

} // namespace tolvenar
