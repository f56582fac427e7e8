/*
 * Builds the tutorial's clearing as a list of scene steps. BuildGlade lays the ground and the
 * biscuit path, then sets woods, course, village and tree on it; the other steps name the map, add
 * sky and sound, place the lessons and end with navigation. The goal positions are shared with the
 * lessons, so the present and the tower are sized to end exactly at those points.
 */
#include "content/art/Effects.h"
#include "content/characters/santas/SantaProps.h"
#include "content/maps/ToyProps.h"
#include "content/maps/tutorial/TutorialScene.h"
#include "content/sound/Sounds.h"
#include "game/match/GameManager.h"
#include "game/match/modes/Map.h"
#include "game/world/setup/SceneSetup.h"

namespace tolvenar::tutorial {
namespace {

using namespace palette;
using namespace props;

constexpr Climate sunrise{.toSun{0.6f, 0.55f, -0.55f},
                          .sunColor{0.52f, 0.4f, 0.24f},
                          .skyLight{0.56f, 0.61f, 0.8f},
                          .zenith = Color::Hex(0x5b96e6),
                          .horizon = Color::Hex(0xffd9c7),
                          .fogColor = Color::Hex(0xf6dcd8),
                          .fogStart = 90,
                          .fogEnd = 800};
constexpr Vec3 villageGreen{0, 0, 36};
// The code below counts on five colours, by `% 5` and by a loop to 5, so change those along with
// the list.
constexpr Color festive[] = {red, gold, sky, pink, mint};

float GroundHeight(float x, float z) {
    // Zero up to 116 from the middle, then a slope that starts from nothing, so the edge has no
    // step. At a distance of 216 the ground is 10 high plus 40 times the noise.
    const float beyond = std::max(0.f, Vec2{x, z}.Length() - gladeRadius - 4);
    return beyond * (0.1f + 0.4f * Noise({x / 70, 0, z / 70}));
}

void Ground(const Site& glade) {
    glade.Terrain(HeightField(
                      {520, 520}, 10, [](float x, float z) { return GroundHeight(x, z); }, snow)
                      .Mottled(ice, 40),
                  {.pattern = Pattern::Snow, .patternSize = 26});
    // A path of iced biscuits shows the way.
    const Vec3 bars = towerTop + Quat::Yaw(towerYaw) * Vec3::forward * 14;
    const Vec3 way[] = {bixelSpawn, gateway, parcelTop, bars, crossroads, crawlway, villageGreen};
    // `stone` runs on from leg to leg, so the colours keep their cycle across the corners.
    for (int leg = 1, stone = 0; leg < std::ssize(way); ++leg) {
        const Vec3 from = way[leg - 1].Flat(), to = way[leg].Flat();
        // About one stone every 6, spread evenly: the first leg, 26 long, gets 4 of them 6.5
        // apart. The loop stops short of the leg's end, because the next leg lays its first stone
        // there.
        const float stones = std::round(Distance(from, to) / 6);
        for (float i = 0; i < stones; ++i)
            glade.Put(
                (Cylinder(2.3f, 0.2f, biscuit, 0) + Disc(1.6f, Lerp(festive[stone++ % 5], white, 0.4f)).At(0, 0.13f, 0))
                    .At(Lerp(from, to, i / stones)));
    }
    const Shape peppermint = Lathe({{20, 0}, {19.6f, 0.2f}, {0, 0.2f}}, white, 32).Wedged(coral, 8);
    glade.Put((peppermint + Torus(20, 0.3f, red)).At(villageGreen), polished);
}

void Woods(const Site& glade) {
    Rng rng(5);
    // 72 firs stand 114 to 156 from the middle, outside the bounds at 112. Each takes the height
    // of the slope under it, or it would float or sink.
    for (float yaw = 0; yaw < 360; yaw += 5) {
        const Vec3 at = Quat::Yaw(yaw) * Vec3{0, 0, gladeRadius + rng.Range(2.f, 44.f)};
        Fir(glade.At(at.WithY(GroundHeight(at.x, at.z)), yaw * 3), rng.Range(26.f, 46.f));
    }
    for (const Vec2 at : firs) Fir(glade.At({at.x, 0, at.y}, at.x), rng.Range(24.f, 34.f));
    for (const Vec2 at : {Vec2{-22, -88}, {26, -44}, {-48, -22}, {62, -10}, {-88, 52}})
        Rock(glade.At({at.x, 0, at.y}, at.y * 9), {rng.Range(4.f, 6.f), 4, 4}, steel, snow);
}

void Parcel(const Site& site, Vec3 size, Color paper, Color ribbon) {
    // Two crossing bands, 1.8 wide, make the ribbon. Standing puts the base on the ground, so
    // size.y is also the height of the top.
    const Shape box = RoundedBox(size, paper, 0.4f).Banded(ribbon, -0.9f, 0.9f, Vec3::right);
    site.Solid(box.Banded(ribbon, -0.9f, 0.9f, Vec3::forward).Standing(), {.gloss = 0.4f});
}

void Course(const Site& glade) {
    const Site gate = glade.At(gateway + Vec3::back * 8);
    gate.Put(CandyCane(17).At(-11, 0, 0).Mirrored(), polished);
    Bunting(gate, {-11, 13, 0}, {11, 13, 0});
    for (const float side : {-1.f, 1.f}) {
        gate.Post(1, 15, {side * 11, 0, 0});
        Fence(gate, {side * 13, 0, 0}, {side * 34, 0, 4});
        Lantern(glade.At({side * 15, 0, -50}));
    }
    // As tall as parcelTop.y, so the lid is where the jump lesson puts its ring.
    Parcel(glade.At(parcelTop.Flat()), {14, parcelTop.y, 14}, teal, cream);

    // The whole site is turned, so in what follows +z is the face with the bars and -z the back.
    const Site tower = glade.At(towerTop.Flat(), towerYaw);
    // The body is 13 high and the cap 1, which together reach towerTop.y = 14.
    tower.Box({16, towerTop.y - 1, 16}, {}, ginger, rough);
    tower.Box({16.4f, 1, 16.4f}, {0, towerTop.y - 1, 0}, white, polished, 0.45f);
    // Placed at z = 8 and then turned, which carries the window round to a side face. Mirroring
    // gives the other side its own.
    tower.Put(LitWindow(2.2f).At(0, 7, 8).Turned(0, 90, 0).Mirrored());
    // Sweets on the back: the face with the bars is all bars.
    tower.Put((Ball(0.8f, red).At(-6, 0, -8) + Ball(0.8f, mint).At(-6, 2.5f, -8))
                  .Repeated(2, {0, 5, 0})
                  .At(0, 2.5f, 0)
                  .Mirrored(),
              polished);
    tower.Put(Pennant(9, red).At(7, towerTop.y, -7));
    // Bars across the whole face, so that a climber who slides along the wall as it leaps still meets one.
    for (const float across : {-5.4f, 0.f, 5.4f}) tower.Ledges({across, 0, 8}, towerTop.y);

    const Site stall = glade.At(crawlway);
    Deck(stall, {16, 16}, crawlDeckHeight);
    stall.Solid(WrappedPresent({4, 4, 4}, purple, gold).At(4, crawlDeckHeight + 2, 4));
}

void Village(const Site& glade) {
    Cottage(glade.At({-72, 0, 36}, 90), {28, 18, 24}, {cream, red, true});
    Cottage(glade.At({74, 0, 34}, -90), {26, 17, 24}, {pink, teal, true});
    Cottage(glade.At({62, 0, 74}, -130), {22, 15, 20}, {sky, navy, true});
    Cottage(glade.At({-62, 0, 76}, 130), {22, 16, 20}, {dough, pine, true});
    for (const float side : {-1.f, 1.f}) {
        Lantern(glade.At({side * 50, 0, 18}), 20);
        Lantern(glade.At({side * 24, 0, 84}), 20);
        Barrel(glade.At({side * 60, 0, 56}));
        // One end meets the lantern at the same spot, which is 20 high too.
        glade.FairyLights({side * 24, 20, 84}, {side * 58, 19, 44});
    }
}

void ChristmasTree(const Site& site) {
    constexpr float height = 46;
    Fir(site, height);
    site.Put(Slab(StarOutline(4), 1.4f, yellow).Glowing().At(0, height + 2, 0));
    // Baubles wind up the tree, drawing in as they rise. Steps of 137 degrees keep neighbours from
    // lining up in columns. Number 18, halfway, hangs at height 25, 8.25 from the trunk, at 18 *
    // 137 = 2466, or 306 degrees.
    for (int i = 0; i < 36; ++i) {
        const float up = static_cast<float>(i) / 36;
        const Vec3 at = Quat::Yaw(static_cast<float>(i) * 137) * Vec3{0, Lerp(9.f, 41.f, up), Lerp(13.5f, 3.f, up)};
        site.Put(Ball(1.1f, festive[i % 5]).Glowing(0.6f).Detail(0.6f).At(at), polished);
    }
    for (int i = 0; i < 5; ++i)
        site.At({}, static_cast<float>(i) * 72).Put(WrappedPresent({4, 4, 4}, festive[i], white).At(0, 2, 9));
}

void AddAir(Scene& scene) {
    SceneObject& air = scene.Add("Air");
    air.Add<Atmosphere>(sunrise);
    AddPlayingEffect(air, effects::Snowfall().Denser(0.4f));
    AddAmbience(air, sounds::Birds, 0.5f);
    // The bounds lie inside the level ground, which ends at 116, so the slopes are only scenery.
    Enclose(scene, gladeRadius, 100);
    scene.Place(TreeVolumeOf(26), tree + Vec3::up * 6);
}

/// No lobby chooses the glade, so it names itself to the match manager: the scoreboard shows its name, and whatever
/// asks for a spawn point gets one of the tutorial's own. The record goes with the scene.
void NameMap(Scene& scene) {
    SceneObject& holder = scene.Add("Map");
    Map& map = holder.Add<Map>();
    map.name = GameManager::TUTORIAL_SCENE;
    map.displayName = "Tutorial";
    map.spawns = {{.blueSpawns = {bixelSpawn}, .redSpawns = {santaSpawn}}};
    // Without a match manager the map keeps the effects it was made with, so the glade can be
    // built on its own.
    if (GameManager::instance) map.effects = GameManager::instance->mainMapEffects;
    holder.Add<SetMapDynamic>().map = map;
}

} // namespace

void BuildGlade(Scene& scene) {
    const Site glade(scene);
    Ground(glade);
    Woods(glade);
    Course(glade);
    Village(glade);
    ChristmasTree(glade.At(tree));
}

List<SceneStep> Steps() {
    // Navigation steps are added after the ones that build solid things, and take the glade's
    // radius to leave out the woods beyond.
    List<SceneStep> steps{NameMap, BuildGlade, AddAir, BuildLessons};
    AddNavigationSteps(steps, gladeRadius);
    return steps;
}

} // namespace tolvenar::tutorial
