/*
 * Builds a winter scene out of simple shapes and photographs it under different effects and light,
 * next to sheets of the surface patterns. The Build functions fill a parent object with parts
 * through Put(), and templates turn them into things that can be placed repeatedly. TakeClearing()
 * changes one live scene from picture to picture, so the order of its steps matters: a setting
 * lasts until a later step replaces it.
 */
#include "Gallery.h"
#include "content/art/Art.h"
#include "content/art/Effects.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/StaticScenery.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/WorldLabels.h"

namespace tolvenar {
namespace {

using namespace palette;

// Returns the new part, so that callers can scale it, light it or hang further parts on it.
SceneObject& Put(SceneObject& parent, const Shape& shape, Vec3 at = {}, const Material& material = {}) {
    return AddPart(parent, "Part", at, shape, Share(material));
}

void BuildSnowman(SceneObject& snowman) {
    // Mirrored() binds to the ball alone, before the sum is formed, so the nose is not mirrored.
    const Shape face = Ball(0.14f, ink).At(0.32f, 3.3f, 0.8f).Mirrored() +
                       Cone(0.16f, 0.8f, orange).Aimed(Vec3::forward).At(0, 3.05f, 1.2f);
    const Shape hat = Cylinder(0.9f, 0.14f, coal).At(0, 3.8f, 0) +
                      Cylinder(0.58f, 0.9f, coal).Banded(red, -0.4f, -0.1f).At(0, 4.25f, 0);
    Put(snowman, Ball(1.3f, white).At(0, 1.2f, 0) + Ball(0.9f, white).At(0, 3.05f, 0) + face + hat);
    // A part of its own, because a material covers the whole part and only the scarf is knitted.
    Put(snowman, Torus(0.78f, 0.24f, red).At(0, 2.35f, 0), {}, {.pattern = Pattern::Knit, .patternSize = 2});
    snowman.Add<BlobShadow>(1.8f);
}

const Template snowman("Snowman", BuildSnowman);

void BuildCabin(SceneObject& cabin) {
    Put(cabin, RoundedBox({22, 12, 16}, wood).Standing(), {}, {.pattern = Pattern::Planks});
    // Starts at 11.8, a little below the top of the 12 high walls, and is 0.4 less deep than they
    // are, so that the two overlap without sharing a face.
    Put(cabin, Slab({{-11, 0}, {11, 0}, {0, 8}}, 15.6f, paleWood), {0, 11.8f, 0}, {.pattern = Pattern::Planks});
    // The gable rises 8 over a run of 11, which is a slope of about 36 degrees, hence the turn.
    // Change one and the other has to follow.
    Put(cabin, RoundedBox({17, 1.2f, 20}, red).Turned(0, 0, -36).At(6.5f, 15.6f, 0).Mirrored(), {},
        {.pattern = Pattern::Shingles});
    Put(cabin, RoundedBox({4, 24, 4}, brick).Standing(), {-11, 0, 0},
        {.pattern = Pattern::Bricks, .patternSize = 4, .patternColor = cream});
    Put(cabin,
        RoundedBox({5, 8, 1}, pine).Standing() +
            RoundedBox({3.5f, 3.5f, 0.6f}, candle).Glowing().At(6.5f, 6, 0).Mirrored(),
        {0, 0, -8});
    cabin.AddChild("Porch light", {0, 6, -12}).Add<Light>(flame, 18, 0.8f);
}

void PlantForest(SceneObject& scenery) {
    Shape tree = Cylinder(1, 4, darkWood).Standing();
    // The tiers narrow from 7 to 5.6, 4.2 and 2.8. They sit 3.6 apart but are 7 high, so they
    // overlap and leave no gaps.
    for (const float tier : {0, 1, 2, 3})
        tree += Cone(7 - 1.4f * tier, 7, pine).Faded(snow, 0, 3).At(0, 6 + 3.6f * tier, 0);
    const Shape bulbs = Ball(0.35f, candle).Glowing().At(6.2f, 3.6f, 0).Around(7) +
                        Ball(0.35f, rose).Glowing().At(4.8f, 7.2f, 0).Around(5);
    // The fixed seed plants the same forest on every run, which keeps pictures comparable. One
    // more draw inside the loop would move the trees that come after it.
    Rng rng(7);
    for (int i = 0; i < 260; ++i) {
        // The ring from 55 to 195 leaves the clearing open. Even a tree at 195, scaled by 1.6 to a
        // radius of 11.2, ends at about 206, inside the ground's edge at 210.
        const Vec3 at = Quat::Yaw(rng.Range(0.f, 360.f)) * Vec3{0, 0, rng.Range(55.f, 195.f)};
        Put(scenery, tree + bulbs, at).SetLocalScale(rng.Range(0.8f, 1.6f));
    }
}

void BuildScenery(SceneObject& scenery) {
    scenery.Add<StaticScenery>();
    // Two units thick and centred one below zero, so that its surface lies at height 0.
    Put(scenery, RoundedBox({420, 2, 420}, snow), {0, -1, 0}, {.pattern = Pattern::Snow, .patternSize = 24});
    Put(scenery, Cylinder(13, 0.3f, stone), {0, 0, 0}, {.pattern = Pattern::Cobbles, .patternColor = snow});
    Put(scenery, Disc(11, water), {-26, 0.4f, 2}, {.gloss = 1, .pattern = Pattern::Water, .patternSize = 16});
    // Has the pond's radius of 11, so it hides the edge of the water.
    Put(scenery, Torus(11, 1, snow).Lumpy(0.5f, 3), {-26, 0.2f, 2});
    Put(scenery, Tube({{0, 0, 0}, {0, 5, 0}, {0, 9, 0}, {-1.5f, 11, 0}, {-3, 9, 0}}, 0.6f, white), {16, 0, 6},
        {.gloss = 1, .pattern = Pattern::Stripes, .patternSize = 2, .patternColor = red});
    Put(scenery, RoundedBox({5, 4, 5}, teal).Standing(), {19, 0, 0},
        {.pattern = Pattern::Dots, .patternSize = 2.5f, .patternColor = cream});
    scenery.Place(Template("Cabin", BuildCabin), {4, 0, 28}, Quat::Yaw(12));
    PlantForest(scenery);
}

/// A winter clearing with something of everything that the renderer draws.
void BuildClearing(SceneObject& clearing) {
    BuildScenery(clearing.AddChild("Scenery"));
    // The outer two stand on the cobbles, whose top is at half of 0.3, and the middle one hangs in
    // the air. Snowmen face forward, so a yaw near 180 turns them to the camera: 156, 180 and 204
    // degrees.
    for (const float x : {-6, 0, 6}) clearing.Place(snowman, {x, x == 0 ? 3 : 0.15f, -4}, Quat::Yaw(180 + 4 * x));
    clearing.Place(snowman, {12, 0, -7}, Quat::Yaw(210)).Add<Outline>();
    Put(clearing, Ball(3.4f, sky), {-6, 2.4f, -4},
        {.color = Color::white.WithAlpha(0.3f), .blend = Blend::Transparent, .gloss = 1});
    SceneObject& orb = Put(clearing, Ball(0.7f, plum), {-13, 2.5f, -8}, {.emission = rose});
    orb.Add<Light>(rose, 9, 0.6f);
    Put(orb, Torus(1.4f, 0.12f, rose).Turned(30, 0, 20), {}, {.blend = Blend::Additive, .unlit = true});
    AddLine(orb, effects::Beam(rose, 0.8f)).SetEnds(orb.Position(), {-24, 9, 8});
    AddPlayingEffect(clearing.AddChild("Fire", {-3, 0.3f, -11}), effects::Fire());
    AddPlayingEffect(clearing.AddChild("Snowfall"), effects::Snowfall());
    AddWorldBar(clearing, {6, 5.6f, -4}, 4);
    AddWorldText(clearing, "Frosty", {6, 6.8f, -4}, 1.2f);
}

Climate Night() {
    return {.toSun{0.4f, 0.5f, 0.75f},
            .sunColor{0.22f, 0.27f, 0.36f},
            .skyLight{0.36f, 0.42f, 0.68f},
            .groundLight{0.34f, 0.33f, 0.52f},
            .rimColor{0.4f, 0.55f, 0.8f},
            .zenith = Color::Hex(0x0d1238),
            .horizon = Color::Hex(0x34468c),
            .stars = 1,
            .clouds = 0,
            .aurora = Color::Hex(0x3cf0a0),
            .fogColor = Color::Hex(0x3a4c90)};
}

// Fire, snowfall and the floating number need simulated time before they show, hence the runs
// ahead of the first picture.
void TakeClearing(Gallery& gallery) {
    Template("Clearing", BuildClearing).Create();
    Atmosphere& atmosphere = SceneObject::Create("Weather").Add<Atmosphere>();
    Camera& camera = gallery.Look({0, 9, -30}, {0, 7, 0});
    EffectsProfile& profile = *camera.object.Add<ScreenEffects>(std::make_shared<EffectsProfile>()).profile;
    gallery.Run(3);
    FloatingText::Show({.text = "12", .position = {12, 2, -7}});
    gallery.Run(0.2f);

    Renderer::shadows = false;
    gallery.Snap("plain");
    Renderer::shadows = true;
    // Assigning a whole profile puts the fields not named here back to their defaults, so nothing
    // carries over from the picture before.
    profile = {.antiAliasing = true, .bloom = true, .ambientOcclusion = true};
    gallery.Snap("effects");
    atmosphere.climate = Night();
    gallery.Snap("night");

    // An empty climate brings back the default one after the night.
    atmosphere.climate = {};
    profile = {.motionBlur = true};
    // Motion blur works from the change between two views, so the camera turns after the last
    // picture and before the next frame.
    camera.object.Rotate({0, 3, 0});
    gallery.Run(0);
    gallery.Snap("turning");
    profile = {};
    gallery.Look({90, 110, -170}, {0, 0, 0});
    gallery.Snap("from above");
}

// Covers the pattern numbers from 1 up to Water's. A pattern declared after Water would be left
// out until this bound is moved.
void TakePatterns(Gallery& gallery) {
    std::vector<Pixels> swatches;
    for (int i = 1; i <= static_cast<int>(Pattern::Water); ++i) {
        SceneObject& swatch = SceneObject::Create("Swatch");
        Put(swatch, RoundedBox({10, 10, 10}, i % 2 ? caramel : teal) + Ball(4, red).At(-8, -2, 4), {},
            {.pattern = static_cast<Pattern>(i), .patternColor = cream});
        swatches.push_back(PhotographNow(swatch, {.width = 360, .height = 260, .pitch = 25}));
        // The swatches share one place, so the old one has to go before the next is made.
        swatch.DestroyNow();
    }
    gallery.Sheet("patterns", swatches, 4);
}

const GalleryFamily drawing("drawing", [](Gallery& gallery) {
    gallery.Studio(snowman);
    if (gallery.Wants("patterns")) TakePatterns(gallery);
    // Must match the names that TakeClearing() snaps. The views share one scene, so wanting any of
    // them builds it, and wanting none saves the work.
    constexpr std::array views{"plain", "effects", "night", "turning", "from above"};
    if (std::ranges::any_of(views, [&](const char* view) { return gallery.Wants(view); })) TakeClearing(gallery);
});

} // namespace
} // namespace tolvenar
