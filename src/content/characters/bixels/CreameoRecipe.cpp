/*
 * Builds a macaron character that spews cream, throws the wafer from its back and rolls on its
 * side. A skin number picks a Flavor, and that one entry colours the swirl, the wafer, the spew,
 * the puddle and the thrown wafer alike. Moves animates parts by name, so BuildCreameo has to add
 * its swirl under the name the clips use. The skins in Look must stand in the same order as
 * `flavors`.
 */
#include "content/characters/bixels/BixelKit.h"
#include "game/characters/variants/Creameo.h"
#include "game/items/projectiles/ThrownProjectiles.h"
#include "game/world/pools/DecalPool.h"

namespace tolvenar {
namespace {

using namespace palette;

struct Flavor {
    Color shell, filling, wafer, fruit;
};
constexpr Flavor flavors[] = {{rose, cream, biscuit, red}, {cocoa, mint, dough, green}};

// Where the front of the filling lies, just inside its radius of 1.5. The eyes and mouth are
// placed from it.
constexpr float face = 1.47f;
// Shared by the spew's damage and the middle of its puddle, so that both change together.
constexpr float spewReach = 15;

/// A macaron that is mostly filling.
Shape Body(const Flavor& flavor) {
    // One half, with its ribbed foot: 26 balls on a circle of radius 1.68 stand about 0.41 apart,
    // a little more than their width of 0.34.
    const Shape shell = Dome(1.75f, flavor.shell).Scaled(1, 0.38f, 1).At(0, 0.08f, 0) +
                        Cylinder(1.72f, 0.2f, flavor.shell) +
                        Ball(0.17f, flavor.shell * 0.88f).Detail(0.5f).At(1.68f, -0.04f, 0).Around(26);
    // The upper shell tips back by 9 degrees, which lifts its front edge above the face. The lower
    // one is the same shape upside down.
    return Cylinder(1.5f, 1.9f, flavor.filling, 0.3f) + shell.Turned(-9, 0, 0).At(0, 1, -0.05f) +
           shell.Turned(180, 0, 0).At(0, -0.95f, 0) + Rosy({0.95f, -0.3f, 1.17f}, 38);
}

Shape Swirl(const Flavor& flavor) {
    // 800 degrees make a little over two turns, narrowing on the way up.
    const Shape piped =
        Tube(ArcPoints(0.55f, 0, 800, 0.85f), {0.34f, 0.34f, 0.3f}, flavor.filling).Tapered(0.65f).Detail(0.8f);
    return piped + Ball(0.3f, flavor.fruit).At(0, 1.25f, 0) +
           Tube({{0, 1.4f, 0}, {0.08f, 1.75f, 0}, {0.28f, 1.9f, 0}}, 0.04f, pine);
}

/// Lying flat.
Shape Wafer(const Flavor& flavor) {
    return Cylinder(1.15f, 0.2f, flavor.wafer).Checkered(flavor.wafer * 0.8f, 0.33f) +
           Torus(1.15f, 0.15f, flavor.shell).Detail(1.5f);
}

void Moves(AnimatorController& moves) {
    using namespace bixelMoves;
    // Key times are fractions of the clip. He stretches until 0.5 * 0.85 = 0.43, then squats at
    // 0.53, and the swirl shrinks at that same key as if it were the cream being spent.
    const Clip spew =
        Clip(0.85f)
            .Scale("Torso", {{0.5f, 0.88f, 1.3f, 0.88f}, {0.62f, 1.3f, 0.65f, 1.3f}, {0.8f, 1.1f, 0.9f, 1.1f}})
            .Turn("Torso", {{0.5f, -22, 0, 0}, {0.62f, 14, 0, 0}})
            .Move("RightHand", {{0.5f, -0.5f, 2.3f, 0}, {0.62f, -0.7f, 1.5f, 0.2f}})
            .BothSides()
            .Scale("Swirl", {{0.5f, 1, 1, 1}, {0.62f, 0.5f, 0.3f, 0.5f}})
            .With(Gasping());
    moves.Layer(attacking).On("CreamShot", spew).Fade(0.06f);
    moves.Layer(attacking).On("ThrowBack", Swing().Lasting(0.55f)).Fade(0.06f);
    // The swirl overshoots to 1.4 times its height, dips to 0.85 and then settles, which shows
    // that the cream is back.
    moves.Layer(handling).On("ReCreamed",
                             Clip(0.5f).Scale("Swirl", {{0.3f, 1.3f, 1.4f, 1.3f}, {0.6f, 0.9f, 0.85f, 0.9f}}));
    // On his side, like a wheel.
    const Clip roll = Clip(0.32f)
                          .Hide("RightHand")
                          .Hide("RightFoot")
                          .BothSides()
                          .Keep("Hips", {0.3f, -0.25f, 0}, {0, 0, 90})
                          .Keep("Torso", {})
                          .Spin("Torso", {0, -360, 0});
    moves.Layer(acting).On("StartRoll", roll).Loop().Until("EndRoll");
}

const BixelLook& Look() {
    static const BixelLook look{.skins = {{.body = Body(flavors[0]),
                                           .hand = BixelMitt(white, rose),
                                           .foot = BixelShoe(sky),
                                           .iris = blue,
                                           .brows = berry},
                                          {.name = "Mint Chip",
                                           .body = Body(flavors[1]),
                                           .hand = BixelMitt(white, mint),
                                           .foot = BixelShoe(pine),
                                           .iris = cocoa}},
                                .material = finish::satin,
                                .torso = {0, 0.3f, 0},
                                .hand = {2.3f, -0.1f, 0.4f},
                                .face = {0, 0.18f, face - 0.06f},
                                .eyeSize = 0.39f,
                                .eyeSpacing = 0.45f,
                                .mouth = {0, -0.36f, face + 0.02f},
                                .mouthWidth = 0.7f,
                                .crown = {0, 1.6f, 0},
                                .moves = Moves};
    return look;
}

void BuildFrisbee(SceneObject& root, const Flavor& flavor) {
    TriggerBixel& edge = AddDamage(root, 4, 1.9f);
    // The wafer's outer edge is (1.15 + 0.15) * 1.45 = 1.89 from its middle, which matches the
    // damage radius of 1.9. Change one with the other.
    SceneObject& model = AddBombModel(edge, Wafer(flavor).Scaled(1.45f));
    // Spins the model and not the root, so the object that carries the flight keeps its heading.
    Spin(model, 1200);
    AddTrail(model, effects::Streak(flavor.shell, 1.6f), 0.2f);
    AddSound(model, sounds::Whirl, {.volume = 0.5f, .playOnEnable = true});
    auto& flight = root.Add<Frisbee>();
    flight.speed = 80;
    flight.firstTimer = 0.7f;
    // Its settings are ready, but it doesn't fly until something enables it.
    flight.SetEnabled(false);
}

void BuildSplat(SceneObject& root, Color filling) {
    // Turned flat, the blob's 1.5 stretch runs forwards: 3 * 1.5 = 4.5 either way from the middle
    // at 7.5, so it covers roughly 3 to 12 of the spew's 15.
    const Shape blob = Slab(Smoothed(StarOutline(3, 7, 0.6f), 2), 0.2f, filling)
                           .Lumpy(0.25f, 2)
                           .Scaled(1, 1.5f, 0.5f)
                           .Turned(90, 0, 0);
    AddPart(root, "Puddle", {0, -1.92f, spewReach / 2}, blob, finish::glossy);
    Animate(root, [](AnimatorController& moves) {
        // Hidden at rest, so nothing shows before "Splat" is triggered.
        moves.Rest(Clip().Hide("Puddle"));
        // Of the clip's 5, the puddle spreads in the first 0.2, lies still until 4 and then
        // shrinks to nothing.
        moves
            .On("Splat", Clip(5).Scale("Puddle", {{0, 0.2f, 1, 0.2f}, {0.04f, 1, 1, 1}, {0.8f, 1, 1, 1}, {1, 0, 0, 0}}))
            .Fade(0.01f);
    });
}

} // namespace

void BuildCreameo(SceneObject& root) {
    const BixelRig rig = AddBixelRig(root, Look());
    auto& creameo = AddBixel<Creameo, AICreameo>(root, rig);
    creameo.thirdCamPointSpot.y = 5.2f;
    creameo.images = AttackPictures("cream", "wafer", "roll");
    creameo.SetMaxHealth(22);
    creameo.rbMove->speed = 27;
    creameo.cooldownTimes[Bixel::ATTZERO] = 1;
    creameo.cooldownTimes[Bixel::ATTONE] = 2.8f; // the wafer is back and has regrown by then
    creameo.cooldownTimes[Bixel::SHIFT] = 4;
    creameo.rollMat = {.friction = 0, .bounciness = 0.3f};

    // The name must stay "Swirl", because the clips in Moves scale the part by it.
    rig.AddProp(rig.armatureBody, "Swirl", {0, 1.7f, -0.15f}, {Swirl(flavors[0]), Swirl(flavors[1])}, finish::glossy);
    const auto worn = [](int skin) { return Wafer(flavors[skin]).Turned(90, 0, 0); };
    creameo.back = rig.AddProp(rig.armatureBody, "Wafer", {0, 0, -1.95f}, {worn(0), worn(1)}).object;
    // Reaches as far as the puddle is laid out for.
    creameo.barfDamage = AddBlow(root, "Spew", 6, spewReach);
    // A little in front of the face, so the spew starts outside the filling.
    SceneObject& mouth = root.AddChild("Spout", {0, 0, 1.6f});
    creameo.objectPools.resize(Creameo::FRISBEE_POOL + 1); // one for each pool id
    // Each pass adds one entry to all three lists, so their indexes are the skin numbers.
    for (const Flavor& flavor : flavors) {
        // The puff joins after the scaling and keeps its own size, but Toward comes last and turns
        // both, forwards and about 9 degrees up.
        creameo.barfs.Add(AddEffect(mouth, effects::Splash(flavor.filling)
                                               .Scaled(2)
                                               .Denser(2)
                                               .With(effects::Puff(flavor.filling))
                                               .Toward({0, 0.15f, 1})));
        // Capturing by reference is sound here, because `flavor` refers to an element of the
        // static array and not to a copy that ends with the loop.
        creameo.blasts.Add({"CreamSplat", [&flavor](SceneObject& splat) { BuildSplat(splat, flavor.filling); }});
        creameo.frisbees.Add({"Wafer", [&flavor](SceneObject& wafer) { BuildFrisbee(wafer, flavor); }});
    }
    creameo.rollingSound = AddSound(root, sounds::Roll, {.volume = 0.6f});
    creameo.throwSound = AddSound(root, sounds::Throw);
    creameo.barfSound = AddSound(root, sounds::Burp, {.pitch = 1.3f});
    creameo.barfSoundLiquid = AddSound(root, sounds::Splat);

    creameo.bot->kiteChance = 0.3f;
    creameo.bot->extraAttacks = {{.name = "AttackZero", .attackRange = 16, .cooldownTime = 2},
                                 {.name = "AttackOne", .attackRange = 45, .cooldownTime = 4},
                                 {.name = "ShiftMove", .attackRange = 200, .cooldownTime = Character::untilFreed}};
}

} // namespace tolvenar
