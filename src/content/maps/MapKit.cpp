/*
 * Gives map builders their tools. A Site wraps a scene object and adds models, colliders, volumes
 * and lights beneath it, in that object's own coordinates; sites made from a scene share one
 * scenery root, which is found or made on demand. The functions at the end add navigation steps,
 * line up the winners and prepare a map's picture, which builds the scenery afresh in a scene of
 * its own.
 */
#include "content/maps/MapKit.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Photograph.h"
#include "engine/render/StaticScenery.h"
#include "game/Layers.h"
#include "game/characters/StaticStrings.h"
#include "game/world/movers/Props.h"

namespace tolvenar {
namespace {

constexpr float ledgeWidth = 5, ledgeReach = 1.8f, ledgeSpacing = 6.5f;

// The root is recognised by its StaticScenery component and not by its name, so later calls find
// the one made by the first.
SceneObject& SceneryOf(Scene& scene) {
    for (const auto& root : scene.Roots())
        if (root->Get<StaticScenery>()) return *root;
    SceneObject& scenery = scene.Add("Scenery");
    scenery.SetLayer(layers::CamZoom);
    scenery.Add<StaticScenery>();
    return scenery;
}

/// Equal materials are one, so that their meshes merge.
SharedMaterial Intern(const Material& material) {
    // The list lasts as long as the program and only grows, so materials are shared between maps
    // too. It is searched from end to end, which suits a modest number of different materials.
    static List<SharedMaterial> known;
    for (const SharedMaterial& old : known)
        if (*old == material) return old;
    return known.emplace_back(Share(material));
}

SceneObject& AddVolume(SceneObject& parent, const char* tag, Vec3 middle, Vec3 size) {
    SceneObject& volume = parent.AddChild(tag, middle);
    volume.tag = tag;
    volume.SetLayer(layers::HitCharacterOnly);
    AddTrigger<BoxCollider>(volume, size);
    return volume;
}

} // namespace

Site::Site(Scene& scene) : object(&SceneryOf(scene)) {}

// Sites nest: the position and yaw are relative to this site, so a group built on one can be moved
// or turned as a whole.
Site Site::At(Vec3 position, float yaw) const { return Site(object->AddChild("Site", position, Quat::Yaw(yaw))); }

MeshRenderer& Site::Put(const Shape& shape, const Material& material) const {
    return AddModel(object->AddChild("Part"), shape, Intern(material));
}

// The collider is the convex hull, so hollows and openings in the shape are filled in for physics.
// Terrain keeps the mesh as it is.
SceneObject& Site::Solid(const Shape& shape, const Material& material) const {
    SceneObject& part = Put(shape, material).object;
    part.Add<MeshCollider>(shape.ToMesh(), MeshCollider::Form::Convex);
    return part;
}

SceneObject& Site::Terrain(const Shape& shape, const Material& material) const {
    SceneObject& part = Put(shape, material).object;
    part.Add<MeshCollider>(shape.ToMesh());
    return part;
}

// The collider is the plain box, so rounded corners are only for the eye.
SceneObject& Site::Box(Vec3 size, Vec3 base, Color color, const Material& material, float rounding) const {
    SceneObject& block = Block(size, base);
    AddModel(block, RoundedBox(size, color, rounding), Intern(material));
    return block;
}

// The base is the middle of the underside: a block 4 high on base 0 has its centre at 2.
SceneObject& Site::Block(Vec3 size, Vec3 base) const {
    SceneObject& block = object->AddChild("Block", base + Vec3::up * (size.y / 2));
    block.Add<BoxCollider>(size);
    return block;
}

// Only a collider, with nothing to see; the twelve-sided column stands in for a round one.
SceneObject& Site::Post(float radius, float height, Vec3 base) const {
    SceneObject& post = object->AddChild("Post", base);
    post.Add<MeshCollider>(Lathe({{radius, 0}, {radius, height}}, Color::white, 12).ToMesh(),
                           MeshCollider::Form::Convex);
    return post;
}

SceneObject& Site::Plank(Vec3 from, Vec3 to, float width, Color color, const Material& material) const {
    constexpr float thickness = 1;
    const Quat slope = Quat::LookRotation(to - from);
    SceneObject& plank = Box({width, thickness, Distance(from, to)}, {}, color, material, 0.3f);
    // This replaces the position Box gave. Moving down half the thickness, along the plank's own
    // tilt, puts its upper face on the line between the two points, so they can be given as the
    // places where feet go.
    plank.SetLocalPose({Lerp(from, to, 0.5f) + slope * Vec3::down * (thickness / 2), slope});
    return plank;
}

void Site::Ledge(Vec3 at, Color color) const {
    const Shape bar = Capsule({-ledgeWidth / 2, 0, ledgeReach}, {ledgeWidth / 2, 0, ledgeReach}, 0.42f, palette::white);
    const Shape brackets = Capsule({2.1f, -0.6f, 0}, {2.1f, 0, ledgeReach}, 0.22f, palette::gold).Mirrored();
    Put((bar.Striped(color, 0.7f, Vec3::right).Glowing(0.3f) + brackets).Detail(0.6f).At(at), {.gloss = 0.8f});
    // The volume is centred on the bar, 1.8 in front of the given point, and not on the wall.
    AddVolume(*object, StaticStrings::Climbable, at + Vec3::forward * ledgeReach, {ledgeWidth, 1, 1.6f}).Add<Climb>();
}

void Site::Ledges(Vec3 base, float height, Color color) const {
    const float lowest = 8, highest = height - 1;
    // Rounding up keeps neighbours at most 6.5 apart. A height of 21 gives 20 and 8 as the ends
    // and two gaps, so ledges at 20, 14 and 8.
    const int gaps = static_cast<int>(std::ceil((highest - lowest) / ledgeSpacing));
    for (int i = 0; i <= gaps; ++i)
        Ledge(base + Vec3::up * Lerp(highest, lowest, InverseLerp(0, static_cast<float>(gaps), static_cast<float>(i))),
              color);
}

void Site::CrawlSpace(Vec2 size, Vec3 base) const {
    constexpr float margin = 2; // a Bixel ducks before it reaches the edge
    // The margin is shared by both sides: a size of 10 by 6 becomes 12 by 8, one unit more all
    // round. The volume reaches from the base to 2 above it.
    AddVolume(*object, StaticStrings::Crawlable, base + Vec3::up, {size.x + margin, 2, size.y + margin});
}

void Site::Lamp(Vec3 at, Color color, float range, float intensity) const {
    object->AddChild("Lamp", at).Add<Light>(color, range, intensity);
}

void Site::FairyLights(Vec3 from, Vec3 to, float sag) const {
    constexpr float spacing = 5;
    constexpr Color colors[] = {palette::candle, palette::rose, palette::mint, palette::sky, palette::orange};
    const int bulbs = std::max(2, static_cast<int>(Distance(from, to) / spacing));
    // The bracket is 0 at both ends and a quarter in the middle, so the factor of 4 makes sag the
    // drop at mid-string; a quarter of the way along the drop is 0.75 of it.
    const auto along = [&](float t) { return Lerp(from, to, t) + Vec3::down * (4 * sag * (t - t * t)); };
    Shape string =
        Tube({along(0), along(0.25f), along(0.5f), along(0.75f), along(1)}, 0.15f, palette::pine).Detail(0.4f);
    for (int i = 0; i < bulbs; ++i) {
        const Shape bulb = Lathe({{0, -1.7f}, {0.6f, -0.8f}, {0.2f, 0}}, colors[i % std::size(colors)], 5);
        // The half puts each bulb in the middle of its share of the string: four bulbs hang at
        // 0.125, 0.375, 0.625 and 0.875, none at the very ends.
        string += bulb.Glowing().At(along((static_cast<float>(i) + 0.5f) / static_cast<float>(bulbs)));
    }
    Put(string).castsShadow = false;
}

void AddNavigationSteps(List<SceneStep>& steps, float reach) {
    // Small and large characters each get their own bake. The settings are copies, so a change for
    // one does not carry over to the other.
    for (NavSettings settings : {NavSettings::Small(), NavSettings::Large()}) {
        if (settings.size == AgentSize::Small) settings.layers = ~LayerMask{layers::HitSantaOnly}; // Bixels pass it
        // A reach of zero or less leaves the region as the settings have it.
        if (reach > 0) settings.region = {{-reach, -20, -reach}, {reach, 80, reach}};
        steps.Add(Navigation::BakeStep(settings));
    }
}

void PlaceWinners(MapEntry& map, Vec3 spot, float yaw) {
    const Pose stage{spot, Quat::Yaw(yaw)};
    // The order fills the middle first and then alternates sides outwards, so fewer winners still
    // stand centred. Place 2 is 11 to the side and 3 back, which makes a shallow wedge.
    for (const float place : {0, 1, -1, 2, -2, 3, -3})
        map.winnerPositions.Add({stage.ToWorld(Vec3{place * 5.5f, 0, -std::abs(place) * 1.5f}), stage.rotation});
    // Near and low enough that the winners fill the picture under the banner, rather than the floor before them.
    map.endGameCamPos = {stage.ToWorld(Vec3{0, 4.5f, 18}), Quat::Euler(4, yaw + 180, 0)};
}

Picture MapPicture(List<SceneStep> scenery, const Climate& climate, Vec3 from, Vec3 at) {
    // Everything is captured by copy because the picture may be drawn long after this call has
    // returned.
    return Picture([=] {
        Scene scene;
        for (const SceneStep& step : scenery) step(scene);
        const Pose view{from, Quat::LookRotation(at - from)};
        Pixels pixels = PhotographNow(
            SceneryOf(scene), {.width = 960, .height = 540, .fieldOfView = 55, .climate = climate, .from = view});
        for (const auto& root : scene.Roots()) root->DestroyNow();
        return pixels;
    });
}

} // namespace tolvenar
