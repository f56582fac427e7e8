/*
 * Builds the character Sugar, a star cookie with a minigun and a jet pack, in two skins made of
 * code-built shapes. BuildSugar makes the rig from Look() first, then the Sugar component on it,
 * and passes both on to AddMinigun and AddJetPack, which fill in the component's objects, effects
 * and sounds. The skin number ties the parts together: it indexes flavors, and the lists of
 * bodies, gun shapes, jet effects and sprinkle shots follow the same order. A new skin therefore
 * needs an entry in each of them, at the same place.
 */
#include "content/characters/bixels/BixelKit.h"
#include "game/characters/variants/SprinkleBullet.h"
#include "game/characters/variants/Sugar.h"

namespace tolvenar {
namespace {

using namespace palette;

// The colours that differ between the skins. Sprinkle colours are picked by index, so code that
// cycles through them relies on there being four.
struct Flavor {
    Color icing, trim;
    std::array<Color, 4> sprinkles;
};
// Indexed by skin, without a range check: 0 is the pink cookie, 1 the ice-blue one that Look()
// calls "Snowflake".
constexpr Flavor flavors[] = {{pink, rose, {yellow, sky, lime, white}}, {ice, blue, {white, lilac, blue, mint}}};

// Half the thickness of the icing slab, and so the z of its front surface. Sprinkles, cheeks, eyes
// and mouth are placed by it, so they move along when the icing gets thicker.
constexpr float face = 0.66f;
constexpr Vec3 gunSpot{1.45f, -0.45f, 1.1f};

Shape Sprinkle(Color color) { return Capsule(0.085f, 0.42f, color).Detail(0.6f); }

/// A five-pointed cookie, iced on both sides, with two jets on its back.
Shape Body(const Flavor& flavor) {
    // The dough star is wider than the icing but thinner, 0.95 against 1.32, so the icing stands
    // out by about 0.185 on either side while the dough shows as a rim.
    Shape star = Slab(Smoothed(StarOutline(2.75f, 5, 0.5f), 2), 0.95f, dough, 0.3f) +
                 Slab(Smoothed(StarOutline(2.4f, 5, 0.52f), 2), 2 * face, flavor.icing, 0.25f);
    for (int i = 0; i < 15; ++i) {
        // Three places within one point of the star, chosen by i % 3, while i / 3 chooses the
        // point. For i = 7 that is the second place, (-0.2, 1.3), on point 2, with sprinkle colour
        // 3.
        const float across[] = {0, -0.2f, 0.22f}, along[] = {1.68f, 1.3f, 1.22f};
        // Turning comes before placing, so each sprinkle spins about its own middle. The 67 degree
        // step keeps neighbours from lining up.
        const Shape one =
            Sprinkle(flavor.sprinkles[i % 4]).Turned(0, 0, 67.f * i).At(across[i % 3], along[i % 3], face);
        const int point = i / 3;
        // Repeated adds a twin on the back: z goes from 0.66 to 0.66 - 1.32 = -0.66. The turn
        // comes after the placing, so here the sprinkles swing about the star's centre, by 144
        // degrees for point 2.
        star += one.Repeated(2, {0, 0, -2 * face}).Turned(0, 0, 72.f * point);
    }
    const Shape jet =
        Capsule(0.36f, 1.5f, silver).Banded(flavor.trim, 0.3f, 1) + Cone(0.34f, 0.45f, steel, 0.18f).At(0, -0.85f, 0);
    // AddJetPack puts its flames at the same x of 0.62 and z of -1 as these jets, and its fuel
    // gauge on the back of the dark box between them. Move them together.
    return star + jet.At(0.62f, -0.05f, -1).Mirrored() + RoundedBox({0.55f, 1.3f, 0.3f}, coal).At(0, 0, -0.8f) +
           Rosy({0.88f, -0.25f, face}, 0, flavor.trim);
}

/// A piping gun with a jar of sprinkles on top.
Shape GunBody(const Flavor& flavor) {
    const Shape jar = Capsule(0.3f, 0.7f, flavor.sprinkles[0]).Striped(flavor.sprinkles[1], 0.12f, {1, 2, 0}) +
                      Cylinder(0.26f, 0.14f, flavor.trim).At(0, 0.36f, 0);
    // Only the capsule is turned to lie along z. The jar is added afterwards and stays upright.
    return (Capsule(0.46f, 1.6f, flavor.trim).Banded(white, -0.15f, 0.15f)).Turned(90, 0, 0) + jar.At(0, 0.6f, -0.1f);
}

// The barrels are built standing on y and then laid along z. Tubes and ring are centred on that
// axis, so the object that holds them can turn about z without wobbling.
Shape Barrels() {
    const Shape tubes = Cylinder(0.14f, 1.5f, white).Swirled(rose, 0.2f).At(0.25f, 0, 0).Around(4);
    return (tubes + Cylinder(0.45f, 0.14f, gold).At(0, 0.5f, 0)).Turned(90, 0, 0).At(0, 0, 0.7f);
}

// Built at the first call and kept for later ones, so the shapes are put together once however
// many Sugars are built.
const BixelLook& Look() {
    static const BixelLook look{.skins = {{.body = Body(flavors[0]),
                                           .hand = BixelMitt(white, rose),
                                           .foot = BixelShoe(rose),
                                           .iris = teal,
                                           .brows = berry},
                                          {.name = "Snowflake",
                                           .body = Body(flavors[1]),
                                           .hand = BixelMitt(white, blue),
                                           .foot = BixelShoe(blue),
                                           .iris = purple,
                                           .brows = navy}},
                                .material = finish::satin,
                                .torso = {0, 0.55f, 0},
                                .hand = {1.9f, -0.55f, 0.7f},
                                .face = {0, 0.2f, face},
                                .eyeSize = 0.42f,
                                .eyeSpacing = 0.47f,
                                .mouth = {0, -0.45f, face},
                                .mouthWidth = 0.75f,
                                .crown = {0, 2, 0}};
    return look;
}

// The template holds a function that builds the shot on a given root. It captures skin and charged
// by value, because it can run after this call has returned. The flavour is looked up inside;
// flavors lives as long as the program, so the reference stays valid.
Template SprinkleShot(int skin, bool charged) {
    return {"Sprinkle", [=](SceneObject& root) {
                const Flavor& flavor = flavors[skin];
                SceneObject& model = AddStraightShot(
                    root, 1, 0.4f, 150, charged ? 250 : 90,
                    {.shape = Ball(0.1f, white),
                     .color = flavor.icing,
                     .trailWidth = charged ? 1.6f : 0.35f,
                     .impact = charged ? effects::Confetti().With(effects::HitSparks(flavor.trim).Scaled(2))
                                       : effects::HitSparks(flavor.icing).Scaled(0.6f),
                     .sound = charged ? &sounds::HeavyHit : &sounds::Pop,
                     .leavesMark = charged});
                // One sprinkle part per flavour colour, listed in the flavour's order. They are
                // children of the model, so they move with it. At 3.2 times the cookie's size a
                // sprinkle is 0.27 in radius, and the turn lays it along z.
                auto& looks = root.Add<SprinkleBullet>();
                for (const Color color : flavor.sprinkles)
                    looks.sprinkles.Add(AddPart(model, "Sprinkle", {}, Sprinkle(color).Scaled(3.2f).Turned(90, 0, 0)));
            }};
}

void AddMinigun(Sugar& sugar, const BixelRig& rig) {
    // The two gun bodies stand in skin order, like flavors.
    MeshRenderer& body =
        rig.AddProp(AddGunMount(rig), "Minigun", gunSpot, {GunBody(flavors[0]), GunBody(flavors[1])}, finish::glossy);
    SceneObject& gun = body.object;
    sugar.miniGun = gun;
    // The barrels get an object of their own beside the gun body, with their own renderer, so they
    // can be turned and given another material separately. It has to exist before the next line
    // puts the model on it.
    sugar.barrel = gun.AddChild("Barrel", {0, 0, 0.6f});
    sugar.barrelMesh = AddModel(*sugar.barrel, Barrels(), finish::glossy);
    // The same finish the barrels were just given. Change the two together, or going back to this
    // material would alter their look.
    sugar.origMaterial = *finish::glossy;
    sugar.overHeatMat = {.color = coral, .emission = ember * 0.8f};
    // Hiding the body alone would leave the barrels in the air, so both renderers are listed.
    sugar.disableOnVehicle = {body, sugar.barrelMesh};
    sugar.rightHandPos = gun.AddChild("RightGrip", {0.5f, -0.1f, -0.4f});
    sugar.leftHandPos = gun.AddChild("LeftGrip", {-0.62f, -0.2f, 0.45f}, Quat::Yaw(50));

    // Just ahead of the tubes, which end at 0.6 + 0.7 + 0.75 = 2.05 in the gun's space. Shots and
    // muzzle effects share this one object, so moving it moves them all.
    SceneObject& muzzle = gun.AddChild("Muzzle", {0, 0, 2.1f});
    sugar.minigunShootPos = muzzle;
    sugar.shootEffects = {{AddEffect(muzzle, effects::MuzzleFlash(pink).Scaled(0.5f))}};
    sugar.multiShotEffects = {{AddEffect(muzzle, effects::MuzzleFlash(rose).Scaled(1.4f))}};
    sugar.chargeEffect = {{AddEffect(muzzle, effects::Charge(pink).Scaled(0.6f))}};
    sugar.overHeatEffect = {{AddEffect(muzzle, effects::Puff().Scaled(0.5f))}};
    sugar.overHeatSmoke = {{AddEffect(muzzle, effects::Smoke().Scaled(0.35f))}};
    sugar.shootSound = AddSound(gun, sounds::RapidShot, {.volume = 0.6f, .pitch = 1.5f});
    sugar.overHeatSound = AddSound(gun, sounds::PowerDown);
    sugar.chargeSound = AddSound(gun, sounds::Charge);
}

void AddJetPack(Sugar& sugar, SceneObject& torso) {
    // The turn makes the object's z point up. Its box is shifted by half its length, so it starts
    // at the object's origin and runs from y -0.55 to 0.55 on the torso. Scaling the object along
    // z thus shortens the gauge towards its lower end.
    sugar.fuelCan = torso.AddChild("FuelGauge", {0, -0.55f, -0.95f}, Quat::Euler(-90, 0, 0));
    AddModel(*sugar.fuelCan, RoundedBox({0.3f, 0.16f, 1.1f}, lime).At(0, 0, 0.55f).Glowing());
    // Each pass appends one boost and one hover set, which makes the index in both lists the skin.
    // The arrays are declared inside the loop so that a skin does not inherit the flames of the
    // one before.
    for (const Flavor& flavor : flavors) {
        BixelExtensions::ParticleArray boost, hover;
        for (const float side : {-0.62f, 0.62f}) {
            SceneObject& nozzle = torso.AddChild("Nozzle", {side, -1.15f, -1});
            const ParticleEffect flame = effects::Exhaust(flavor.trim).Toward(Vec3::down);
            // Both effects come from the same flame: boosting adds puffs in the icing's colour,
            // hovering shows it at half size.
            boost.particles.Add(AddEffect(nozzle, flame.Lasting(0.6f).With(effects::Puff(flavor.icing))));
            hover.particles.Add(AddEffect(nozzle, flame.Scaled(0.5f)));
        }
        sugar.boostEffects.Add(boost);
        sugar.hoverEffects.Add(hover);
    }
    sugar.flySound = AddSound(torso, sounds::Rocket, {.pitch = 1.3f});
    sugar.hoverSound = AddSound(torso, sounds::Jet, {.volume = 0.5f, .pitch = 1.4f});
}

} // namespace

// The order matters: the rig carries the bones, AddBixel needs the rig, and the two helpers write
// into the component it returns. The bot settings at the end go through sugar.bot, which has to be
// set by then.
void BuildSugar(SceneObject& root) {
    const BixelRig rig = AddBixelRig(root, Look());
    auto& sugar = AddBixel<Sugar, AISugar>(root, rig);
    sugar.thirdCamPointSpot.y = 4.7f;
    sugar.images = AttackPictures("sprinkles", "big-sprinkle", "jet-pack");
    sugar.cooldownTimes[Bixel::SPACE] = 0; // so that a hover can follow a jump at once
    sugar.spread = 2;
    sugar.snipeInfo = {
        .minSpeed = 20, .maxSpeed = 48, .minScale = 1.3f, .maxScale = 2.6f, .minDamage = 3, .maxDamge = 12};
    AddMinigun(sugar, rig);
    AddJetPack(sugar, rig.armatureBody);

    sugar.objectPools.resize(Sugar::snipeBulletPool + 1); // one for each pool id
    sugar.bulletMats = {finish::glossy, finish::satin, Share({.emission = white * 0.35f})};
    // Ordinary and charged shots go into separate lists but in the same order, so one skin number
    // finds both.
    for (const int skin : bothSkins) {
        sugar.basicSprinkles.Add(SprinkleShot(skin, false));
        sugar.snipeSprinkles.Add(SprinkleShot(skin, true));
    }

    sugar.bot->easiness = 2.5f; // the gun scatters by itself
    sugar.bot->extraAttacks = {
        {.name = "AttackOne", .attackRange = 90, .cooldownTime = 10},
        {.name = "AttackZero", .attackRange = 55, .cooldownTime = 4},
        {.name = "ShiftMove", .attackRange = 10, .cooldownTime = 14, .isMovement = true, .disableTime = 1.45f}};
}

} // namespace tolvenar
