/*
 * Builds a snowy bay at dusk with a party round a campfire and a giant santa looming over it. The
 * shore, the party and the santa are separate entry points, so a scene can take the parts it
 * needs. One height function shapes the snow and also sets the feet of the firs, which keeps the
 * two in step. The larger props stand at height 0 and count on the ground being flat there. Object
 * names matter, because clips and other scene code look objects up by them.
 */
#include "content/stage/WinterCove.h"

#include "content/art/Art.h"
#include "content/art/Effects.h"
#include "content/characters/Figurine.h"
#include "content/characters/Roster.h"
#include "content/sound/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/crowds/Crowds.h"
#include "game/world/crowds/Faces.h"
#include "game/world/looks/MaterialEffects.h"
#include "game/world/motion/Spinners.h"
#include "game/world/setup/Parenting.h"
#include "game/world/sound/SoundComponents.h"

// Nothing here is static scenery, so nothing has to be baked before the title can show.
namespace tolvenar::cove_set {
namespace {

using namespace palette;

constexpr Climate dusk{.toSun{-0.45f, 0.55f, -0.7f},
                       .sunColor{0.4f, 0.33f, 0.3f},
                       .skyLight{0.46f, 0.5f, 0.74f},
                       .groundLight{0.5f, 0.44f, 0.6f},
                       .rimColor{0.5f, 0.62f, 0.8f},
                       .zenith = Color::Hex(0x141a42),
                       .horizon = Color::Hex(0x8a62a8),
                       .stars = 1,
                       .clouds = 0,
                       .aurora = mint,
                       .fogColor = Color::Hex(0x6f62a8),
                       .fogStart = 70,
                       .fogEnd = 520};

/// The sea lies to the left of the party, and hills rise behind it.
float GroundHeight(float x, float z) {
    // Distance from the wavy shoreline, positive on land: at the origin it is 4.
    const float inland = x + 4 - 0.1f * z + 7 * std::sin(z * 0.06f);
    // Hills need both depth and distance from the shore. They are zero up to z = 34 and reach full
    // strength at z = 124 and 60 inland, so props nearer than 34 can stand at height 0.
    const float hills = SmoothStep((z - 34) / 90) * SmoothStep(inland / 60) * (4 + 26 * Noise({x / 55, 0, z / 55}));
    // The beach climbs from -3.5 at 12 out to sea to 0 at the shoreline. Halfway, at -6, the
    // ground is at -1.75, already beneath the sea's surface at -1.2.
    return 3.5f * (SmoothStep(inland / 12 + 1) - 1) + hills;
}

Shape SnowyFir() {
    Shape tree = Cylinder(0.9f, 4, darkWood).Standing();
    for (const float tier : {0, 1, 2, 3})
        tree += Cone(6.5f - 1.35f * tier, 6.5f, pine).Faded(snow, -0.5f, 3).At(0, 6 + 3.4f * tier, 0);
    return tree;
}

void BuildLodge(SceneObject& lodge) {
    AddPart(lodge, "Walls", {},
            RoundedBox({20, 11, 15}, wood).Standing() +
                Slab({{-10, 0}, {10, 0}, {0, 8}}, 14.6f, paleWood).At(0, 10.8f, 0),
            Share({.pattern = Pattern::Planks}));
    // The roof's tilt of 38 degrees follows the gable, which rises 8 over a run of 10 (about 38.7
    // degrees). Only one half is modelled; `Mirrored` adds the other, along with its window and
    // bulbs.
    const Shape roof = RoundedBox({16, 1, 18}, berry) + RoundedBox({15.6f, 1.8f, 18.4f}, snow, 0.9f).At(0, 1.1f, 0);
    const Shape window = RoundedBox({4.2f, 4.2f, 0.5f}, white) +
                         RoundedBox({1.5f, 1.5f, 0.7f}, candle).Glowing().At(0.9f, 0.9f, 0).Around(4, Vec3::forward);
    // Each step goes 2.1 out and 1.65 down, about 38 degrees, which keeps the bulbs in line with
    // the roof's edge.
    const Shape bulbs = Ball(0.4f, candle).Glowing().At(1, 17.6f, -9.2f).Repeated(6, {2.1f, -1.65f, 0});
    AddModel(lodge, (roof.Turned(0, 0, -38).At(5.8f, 14.6f, 0) + window.At(6.2f, 6, -7.6f) + bulbs).Mirrored() +
                        RoundedBox({4.6f, 8, 1}, pine).Standing().At(0, 0, -7.5f) +
                        Torus(1.1f, 0.4f, red).Turned(90, 0, 0).At(0, 5.6f, -8.2f) +
                        RoundedBox({3, 8, 3}, brick).At(5, 18, 2));
    AddPlayingEffect(lodge.AddChild("Chimney", {5, 22, 2}), effects::Smoke(snow).Scaled(1.3f));
}

void BuildPartyTree(SceneObject& tree) {
    AddModel(tree, SnowyFir() + Slab(StarOutline(1.8f), 0.7f, yellow).Glowing().At(0, 20.5f, 0));
    const Shape bulb = Ball(0.42f, white).Glowing();
    // The two strings are separate parts because `MatChange` sits on a part, and each needs its
    // own gradient. The second is turned by 30 degrees, half the 60 between neighbours in a ring
    // of six, so its bulbs fall in the gaps.
    for (const float set : {0, 1}) {
        Shape string;
        // The lowest cone starts at 6 - 3.25 = 2.75. At a bulb's height of 3.4 it is 5.85 wide, so
        // a bulb of radius 0.42 centred at 6.1 touches the branches.
        for (const float tier : {0, 1, 2, 3})
            string += bulb.At(0, 3.4f + 3.4f * tier, 6.1f - 1.35f * tier).Around(6).Turned(0, 30 * set + 17 * tier, 0);
        auto& twinkle = AddPart(tree, "Bulbs", {}, string).Add<MatChange>();
        // Both gradients end on the colour they start with, so a repeat shows no jump.
        twinkle.grad =
            set == 0 ? Gradient{{0, rose}, {0.5f, candle}, {1, rose}} : Gradient{{0, candle}, {0.5f, sky}, {1, candle}};
    }
}

void BuildLighthouse(SceneObject& tower) {
    AddModel(tower, Ellipsoid({16, 7, 14}, steel).Lumpy(2, 6).Dusted(snow) +
                        Cone(5, 34, white, 3.2f).Standing().Striped(red, 5.7f).At(0, 5, 0) +
                        Cylinder(4.6f, 1, coal).At(0, 39, 0) + Cylinder(2.6f, 4, candle).Glowing().At(0, 41.5f, 0) +
                        Cone(4, 4, red).At(0, 45.5f, 0));
    // The cone is centred, so moving it by half its length of 70 puts the narrow, bright end at
    // the lamp. The colour fades to black at the far end, and as black adds nothing in additive
    // blending, the beam melts away without an edge. `Around(2)` adds the opposite beam.
    const Shape beam =
        Cone(7, 70, Color::black, 1).Faded(candle * 0.5f, -35, 35).Turned(-90, 0, 0).At(0, 0, 35).Around(2);
    SceneObject& lamp = AddPart(tower, "Beam", {0, 41.5f, 0}, beam, Share({.blend = Blend::Additive, .unlit = true}));
    lamp.Add<RotateY>().amount = 30;
}

void BuildCampfire(SceneObject& fire) {
    AddModel(fire, Capsule({0, 0.4f, 1.9f}, {0, 1.8f, 0}, 0.45f, darkWood).Around(5) +
                       Ball(0.7f, stone).Lumpy(0.2f, 1).At(0, 0.2f, 2.7f).Around(9));
    AddPlayingEffect(fire.AddChild("Flames", {0, 1.2f, 0}), effects::Fire().Scaled(1.2f));
    fire.AddChild("Glow", {0, 4, -2}).Add<Light>(flame, 30, 0.9f);
    auto& crackle = fire.Add<LerpSoundIn>();
    crackle.maxVolume = 0.3f;
    // Starts silent, and `LerpSoundIn` brings it up to the 0.3 set above.
    crackle.mySource = AddSound(fire, sounds::Fireplace, {.volume = 0, .playOnEnable = true});
}

/// It keeps an eye on the dancers.
void AddSnowman(SceneObject& snowman, SceneObject& watched) {
    const Shape hat =
        Cylinder(2, 0.3f, coal).At(0, 9.7f, 0) + Cylinder(1.3f, 2.2f, coal).Banded(red, -0.9f, -0.3f).At(0, 10.8f, 0);
    const Shape arms = Capsule({2.2f, 4.8f, 0}, {5, 7, 0.5f}, 0.18f, darkWood).Mirrored();
    AddModel(snowman,
             Ball(3.2f, snow).At(0, 2.8f, 0) + Ball(2.2f, snow).At(0, 7.6f, 0) + Torus(1.7f, 0.5f, red).At(0, 5.8f, 0) +
                 hat + arms + Cone(0.35f, 1.9f, orange).Aimed(Vec3::forward).At(0, 7.5f, 2.9f) +
                 Smile(1.5f).At(0, 6.7f, 1.98f) + Ball(0.3f, coal).At(0, 4.2f, 2.85f).Repeated(2, {0, -1.2f, 0.32f}));
    auto& face = snowman.Add<FaceController>();
    for (const float side : {-1, 1}) {
        const Vec3 socket{0.75f * side, 8.35f, 1.7f};
        // The pupil sits low, as the eye is turned up by the open lid's angle.
        const Vec3 pupil = Quat::Euler(70, 0, 0) * Vec3{0, 0, 0.36f};
        // The pupil reaches 0.36 + 0.3 = 0.66 from the socket, so it stands out from the white
        // (0.58) but stays under both lids (0.67 and 0.68). The lids differ by 0.01, which keeps
        // their surfaces from coinciding.
        auto& eye = AddPart(snowman, "Eye", socket, Ball(0.58f, white) + Ball(0.3f, ink).At(pupil)).Add<Eye>();
        eye.upperEyelid = AddPart(snowman, "Upper lid", socket, Dome(0.68f, snow));
        eye.lowerEyelid = AddPart(snowman, "Lower lid", socket, Dome(0.67f, snow).Turned(180, 0, 0));
        eye.upperOpenRot = {-70, 0, 0};
        eye.lowerOpenRot = {70, 0, 0};
        eye.upperSquintRot = {-20, 0, 0};
        eye.lowerSquintRot = {20, 0, 0};
        face.eyes.Add(eye);
    }
    // Comes after the loop, when both eyes are in the controller's list.
    face.ChangeLookTarget(watched);
}

void AddDancer(SceneObject& party, const Template& character, float bearing, const char* dance) {
    constexpr float ringRadius = 8.5f, crowdScale = 3; // a dancer shrinks itself to about 0.4
    SceneObject& place =
        party.AddChild("Place", Quat::Yaw(bearing) * Vec3{0, 0, ringRadius}, Quat::Yaw(195 + 40 * SinDegrees(bearing)));
    // The scale goes on the place because the dancer sets its own: 3 * 0.4 leaves it at about 1.2.
    place.SetLocalScale(crowdScale);
    auto& dancer = place.AddChild("Dancer").Add<CrowdBixel>();
    dancer.anim = AddFigurine(dancer.object, character);
    dancer.danceAnim = dance;
    dancer.waitForAlert = 0.6f;

    dancer.alert = AddPart(dancer.object, "Alert", {0, 5, 0},
                           (Capsule(0.3f, 1.6f, red).At(0, 1.4f, 0) + Ball(0.32f, red)).Glowing());
    AddSound(*dancer.alert, sounds::Notify, {.playOnEnable = true});
    auto& alert = dancer.alert->Add<Alert>();
    // Uses the animator stored above, so the figure has to be added first.
    alert.anim = dancer.anim;
    alert.bonusClip = &sounds::Scream;
    // Hidden until the dancer is alarmed; showing it plays the notification sound.
    dancer.alert->SetActive(false);
}

void AddPartyHat(Animator& wearer) {
    SceneObject& hat = AddPart(wearer.object, "Party hat", {0.3f, 1.8f, 0}, StockingCap(0.8f).Turned(0, 0, -10));
    hat.Add<ChildToBodyPart>();
}

// Shared by the stand and the full scene, so the santa faces the same way in both.
const Quat santaFacing = Quat::Yaw(192);

// Puts a scaled child under the spot and returns it, ready for a figure. The animator stays on the
// spot and moves the child by its name, "Santa", so the spot itself keeps still and other code can
// switch the sway off there.
SceneObject& Loom(SceneObject& spot) {
    SceneObject& santa = spot.AddChild("Santa");
    santa.SetLocalScale(3.2f);
    Decorate(spot, [](AnimatorController& moves) { moves.Rest(Clip(9).Sway("Santa", {0, 9, 2})); });
    return santa;
}

} // namespace

void BuildShore(Scene& scene) {
    SceneObject& sky = scene.Add("Sky");
    sky.Add<Atmosphere>(dusk);
    AddPlayingEffect(sky, effects::Snowfall());

    // The field's own coordinates are centred on its object, at (90, 60), so they are shifted back
    // to world ones: its (-90, -60) is the world's origin. The shift must match the position
    // below.
    const auto ground = [](float x, float z) { return GroundHeight(x + 90, z + 60); };
    AddModel(scene.Add("Snow", {90, 0, 60}), HeightField({240, 240}, 5, ground, snow),
             Share({.pattern = Pattern::Snow, .patternSize = 24}))
        .castsShadow = false;
    AddModel(scene.Add("Sea", {0, -1.2f, 0}), Disc(700, navy),
             Share({.gloss = 1, .pattern = Pattern::Water, .patternSize = 30, .patternColor = lilac}))
        .castsShadow = false;

    // A fixed seed grows the same forest each time.
    Rng rng(3);
    SceneObject& forest = scene.Add("Forest");
    for (int i = 0; i < 46; ++i) {
        // z is drawn first because it widens the range of x: up to about 86 at z = 44, and 162 at
        // z = 170.
        const float z = rng.Range(44.f, 170.f), x = rng.Range(20.f, 60 + z * 0.6f);
        // Leaves a clearing around the santa and in front of him. A skipped fir draws no scale, so
        // altering this test shifts the random numbers of all the firs after it.
        if (std::abs(x - santaSpot.x) < 14 && z < santaSpot.z + 12) continue;
        // Sunk by 0.5 so that the trunk's foot does not show on a slope.
        AddPart(forest, "Fir", {x, GroundHeight(x, z) - 0.5f, z}, SnowyFir().Detail(0.6f))
            .SetLocalScale(rng.Range(0.8f, 1.4f));
    }
    // Floes are 1.4 thick and centred on the sea's surface, so half of that stands clear of the
    // water.
    for (const Vec3 floe : {Vec3{-22, -1.2f, 12}, {-48, -1.2f, 52}, {-14, -1.2f, 74}})
        AddModel(scene.Add("Floe", floe), Cylinder(5, 1.4f, snow).Detail(0.4f).Scaled(1.3f, 1, 1).Faceted());

    scene.Place({"Lodge", BuildLodge}, {46, 0, 30}, Quat::Yaw(28));
    scene.Place({"Tree", BuildPartyTree}, {12, 0, 22});
    scene.Place({"Lighthouse", BuildLighthouse}, {-2, -2, 200});
    scene.Place({"Campfire", BuildCampfire}, campfire);
    const Shape gifts = WrappedPresent({3, 2.6f, 3}, rose, white).Standing() +
                        WrappedPresent({2.2f, 3.6f, 2.2f}, teal, gold).Standing().At(3.4f, 0, 1);
    AddModel(scene.Add("Gifts", {9, 0, 15}, Quat::Yaw(20)), gifts + CandyCane(7).At(-4, 0, 1), finish::satin);
}

void BuildParty(Scene& scene) {
    SceneObject& party = scene.Add("Party", campfire);
    const List<RosterEntry> roster = BixelRoster();
    constexpr std::pair<float, const char*> guests[] = {
        {225, "Wave"}, {135, "Dance"}, {285, "Dance"}, {75, "Cheer"}, {345, "Dance"}};
    for (int i = 0; const auto& [bearing, dance] : guests)
        AddDancer(party, roster[i++ % roster.Count()].character, bearing, dance);
    AddPartyHat(*party.GetInChildren<CrowdBixel>()->anim);
    // The snowman watches the place of the first guest in the list, so reordering the guests
    // changes whom he looks at.
    AddSnowman(scene.Add("Snowman", {33, 0, 6}, Quat::Yaw(215)), party.Child(0));
}

// Gives the spot without a figure, for a caller that brings its own. Here it hangs under a parent,
// whereas `BuildGatecrasher` makes it a root, which the cut scene's lookup by name requires.
SceneObject& AddGatecrasherStand(SceneObject& parent) {
    return Loom(parent.AddChild("Gatecrasher", santaSpot, santaFacing));
}

void BuildGatecrasher(Scene& scene) {
    AddFigurine(Loom(scene.Add("Gatecrasher", santaSpot, santaFacing)), SantaRoster()[0].character);
}

} // namespace tolvenar::cove_set
