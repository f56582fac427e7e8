/*
 * Builds outdoor scenery from simple shapes: trees, rocks, cottages, decks, bridges and small
 * wooden props. Many functions make two things side by side, a detailed look through Put and a
 * plainer body through Post, Block or a convex collider, so a change of size has to be made in
 * both. The helpers at the top place beams and hanging lines; ropes, bridge and bunting read the
 * same curve, which is what keeps their parts together. Props are fixed to a Site, while
 * LightCampfire and Enclose add their objects to the Scene itself.
 */
#include "content/maps/Props.h"

#include "content/art/Effects.h"
#include "content/sound/Sounds.h"
#include "content/world/Zones.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"

namespace tolvenar::props {
namespace {

using namespace palette;

// The box is made along z round its own middle, so it has to be turned first and moved to the
// halfway point after; the other way round it would swing about the origin.
Shape Beam(Vec3 from, Vec3 to, float thickness, Color color) {
    return RoundedBox({thickness, thickness, Distance(from, to)}, color, 0)
        .Turned(Quat::LookRotation(to - from))
        .At(Lerp(from, to, 0.5f));
}

/// A point of a line that hangs between two others.
Vec3 Hanging(Vec3 from, Vec3 to, float sag, float t) {
    // The term is 0 at both ends and largest in the middle, where 4 * 0.25 makes the drop exactly
    // `sag`; at a quarter of the way it is three quarters of it.
    return Lerp(from, to, t) + Vec3::down * (4 * sag * (t - t * t));
}

Shape Rope(Vec3 from, Vec3 to, float sag, float radius, Color color) {
    return Tube({from, Hanging(from, to, sag, 0.25f), Hanging(from, to, sag, 0.5f), Hanging(from, to, sag, 0.75f), to},
                radius, color)
        .Detail(0.4f);
}

/// The middles of equal pieces of a line, about `spacing` long, as shares of it.
std::vector<float> Steps(Vec3 from, Vec3 to, float spacing) {
    const float count = std::max(1.f, std::round(Distance(from, to) / spacing));
    std::vector<float> steps;
    for (float i = 0.5f; i < count; ++i) steps.push_back(i / count);
    return steps;
}

// Expects a site on top of the walls, with y = 0 at their upper edge. For walls 20 wide, `half` is
// 10, the ridge is about 7.8 up, and each slope is about 12.7 long plus 2.5 of eaves.
void Roof(const Site& site, Vec3 size, const CottageLook& look) {
    constexpr float pitch = 38, eaves = 2.5f;
    const float half = size.x / 2, rise = half * SinDegrees(pitch) / CosDegrees(pitch);
    const float slope = half / CosDegrees(pitch) + eaves;
    site.Solid(Slab({{-half, 0}, {half, 0}, {0, rise}}, size.z, Lerp(look.wall, cream, 0.6f), 0), boards);
    const auto side = [&](const Shape& board) {
        // Moves the board so that its inner end passes the ridge line by 0.4, tilts it about that
        // line, then lifts it to the ridge. The overlap closes the gap between the two slopes.
        return board.At(slope / 2 - 0.4f, 0, 0).Turned(0, 0, -pitch).At(0, rise, 0);
    };
    const Shape tiles = side(RoundedBox({slope, 1.2f, size.z + 4}, look.roof, 0.4f).At(0, 0.4f, 0));
    // Each slope is solid by itself. One hull round both would also fill the space between the
    // eaves.
    for (const Shape& half : {tiles, tiles.Flipped()})
        site.Solid(half, {.pattern = Pattern::Shingles, .patternSize = 10});
    // The snow is 0.72 of the slope long and shifted up by 0.14 of it, so it starts level with the
    // tiles at the ridge and leaves the lowest 0.28 of them bare.
    if (look.snowy)
        site.Put(
            side(RoundedBox({slope * 0.72f, 1.3f, size.z + 4.6f}, snow, 0.6f).At(-slope * 0.14f, 1.1f, 0)).Mirrored());
    site.Put(LitWindow(rise * 0.2f).At(0, rise * 0.36f, size.z / 2).Around(2));
    // Halfway down the slope the roof is at half the rise. The chimney starts at 0.3 of it, hidden
    // inside, and ends at 1.1, just above the ridge.
    const Vec3 chimney{half * 0.5f, rise * 0.3f, -size.z * 0.2f};
    site.Box({3.6f, rise * 0.8f, 3.6f}, chimney, brick, {.pattern = Pattern::Bricks, .patternSize = 4}, 0);
    site.Put(RoundedBox({4.6f, 1.2f, 4.6f}, look.snowy ? snow : stone, 0.4f).At(chimney + Vec3::up * (rise * 0.8f)));
}

} // namespace

void Fir(const Site& site, float height, Color cap) {
    // Three tiers of branches, each a cone smaller and higher than the one below it, in a tree 3 tall.
    constexpr float tierRise = 1.3f;
    // Levels 0, 1 and 2 start at 0.65, 1.37 and 2.09 and have radii 1, 0.78 and 0.56. The look and
    // the canopy collider both take their numbers from here, so they stay in step.
    const auto tierBase = [](float level) { return 0.65f + 0.72f * level; };
    const auto tierSize = [](float level) { return 1 - 0.22f * level; };
    // At radius 0.68 the branches are about 0.416 high, so the cap's rim at 0.42 lies just above
    // them, and its tip is 0.1 higher than theirs. Turning it by half of one of its eight sides
    // sets its corners over the middles of the branch faces.
    const Shape tier = Lathe({{0, 0.1f}, {1, 0}, {0, tierRise}}, pine, 8).Faded(green, 1, -0.6f) +
                       Lathe({{0.68f, 0.42f}, {0, 1.4f}}, cap, 8).Turned(0, 22.5f, 0);
    Shape tree = Lathe({{0.2f, -0.4f}, {0.16f, 0.8f}}, darkWood, 6);
    Outline2D canopy{{0, tierBase(0)}};
    for (const float level : {0, 1, 2}) {
        tree += tier.Scaled(tierSize(level)).Turned(0, 17 * level, 0).At(0, tierBase(level), 0);
        canopy.push_back({tierSize(level), tierBase(level)});
    }
    canopy.push_back({0, tierBase(2) + tierRise * tierSize(2)});
    site.Put(tree.Scaled(height / 3));
    // The trunk's body is for everybody. In a tree 30 tall the lowest branches begin at 6.5, so a
    // Bixel can walk below them up to the trunk.
    site.Post(height * 0.065f, height * 0.8f);
    // A Santa's eyes are up among the branches, where the trunk alone would let them in: the branches stop him.
    SceneObject& branches = site.Object().AddChild("Branches");
    branches.SetLayer(layers::HitSantaOnly);
    branches.Add<MeshCollider>(Lathe(canopy, Color::white, 16).Scaled(height / 3).ToMesh(), MeshCollider::Form::Convex)
        .navRole = NavRole::Obstacle;
}

// The trunk leans towards +z, and the leaves and nuts are gathered round its upper end.
void Palm(const Site& site, float height) {
    const Vec3 crown{0, height, height * 0.22f};
    const Shape trunk = Tube({{0, -1, 0}, {0, height * 0.5f, height * 0.05f}, crown}, {1.7f, 1.2f, 0.9f}, wood);
    // A round tube stretched to 4.2 times its width along x becomes a flat, bending blade.
    const Shape leaf = Tube({{0, 0, 0}, {0, 2.8f, 5}, {0, 1.6f, 10}, {0, -2.5f, 13}}, {0.2f, 0.6f, 0.5f, 0.05f}, green)
                           .Detail(0.35f)
                           .Scaled(4.2f, 1, 1)
                           .Faded(lime, 3, 15, Vec3::forward);
    const Shape nuts = Ball(1.1f, cocoa).Detail(0.5f).At(0, -1, 1.3f).Around(3);
    site.Put(trunk.Detail(0.5f).Striped(paleWood, 2) +
             (leaf.Around(5) + leaf.Scaled(0.75f).Turned(-28, 36, 0).Around(3) + nuts).At(crown));
    // The body is an upright post, so it ends at 0.6 of the height, before the trunk leans far
    // from it: in a palm 30 tall the trunk is 1.5 off at half height, but 6.6 at the crown.
    site.Post(1.7f, height * 0.6f);
}

void Rock(const Site& site, Vec3 radii, Color color, Color cap) {
    const Shape lump = Lathe({{0.85f, -0.5f}, {1, 0.1f}, {0.85f, 0.6f}, {0.45f, 0.95f}, {0, 1}}, color, 7);
    // A drift over the top with a wavy edge, painted before the lumps so that it follows them.
    const auto drift = [](Vec3 p) { return p.y - 0.5f + 0.1f * std::sin(p.x * 7) * std::cos(p.z * 5); };
    // Dicing comes first, to give the drift's edge enough points to follow. The drift is measured
    // before scaling, so its edge lies between 0.4 and 0.6 of `radii.y`: with a radius of 5,
    // between 2 and 3 up.
    site.Solid(lump.Diced(0.25f).Dipped(cap, drift).Lumpy(0.14f, 0.6f).Scaled(radii).Faceted(), rough);
}

void Crag(const Site& site, float radius, float height, Color rock, Color top) {
    constexpr int sides = 12;
    constexpr float foot = -6;
    const Shape body = Lathe({{radius, foot}, {radius, height}, {0, height}}, rock, sides);
    // What is walked on is a plain prism with a level top at `height`. The lumps below are only
    // seen, so they never catch a foot.
    site.Object().AddChild("Crag").Add<MeshCollider>(body.ToMesh(), MeshCollider::Form::Convex);

    Outline2D strata;
    // Beds are at most about 6 thick: a height of 30 gives 36 / 6 = 6 layers, whose edges step in
    // and out by 0.9 in turn.
    const float layers = std::ceil((height - foot) / 6);
    for (float i = 0; i <= layers; ++i)
        strata.push_back({radius - std::fmod(i, 2.f) * 0.9f, Lerp(foot, height - 1.5f, i / layers)});
    // Paler and darker beds of rock, painted before the lumps so that they wander as real ones do.
    const Shape beds =
        Lathe(strata, rock, 2 * sides).Striped(Lerp(rock, palette::cream, 0.38f), 2.5f).Mottled(rock * 0.82f, 9);
    site.Put(beds.Lumpy(1, 5).Faceted().Faded(rock * 0.7f, height, foot), rough);
    // The lid hides the open upper end of the beds, which stop at `height - 1.5`. It gets no
    // lumps, so its surface stays level with the collider.
    const Outline2D lid{{radius - 2, height - 3}, {radius + 0.7f, height - 2}, {radius + 0.7f, height - 0.7f},
                        {radius - 0.6f, height},  {radius * 0.5f, height},     {0, height}};
    site.Put(Lathe(lid, top, sides).Mottled(top * 0.88f, 14), rough);
}

// Made lying on its back, facing up, because a lathe turns about y; the last turn stands it up to
// face +z. The bars are set slightly above the pane so that they show in front of it.
Shape LitWindow(float radius) {
    const Shape bar = RoundedBox({2 * radius, 0.3f, 0.3f}, darkWood, 0).At(0, 0.2f, 0);
    const Shape frame = Lathe({{radius + 0.5f, 0}, {radius + 0.4f, 0.5f}, {radius, 0.5f}, {radius, 0}}, white, 12);
    return (Lathe({{radius, 0.15f}, {0, 0.15f}}, candle, 12).Glowing() + frame + bar + bar.Turned(0, 90, 0))
        .Turned(90, 0, 0);
}

// The walls are one solid box, so there is no inside: door, windows and trim are only laid on its
// faces.
void Cottage(const Site& site, Vec3 size, const CottageLook& look) {
    const Vec3 half = size / 2;
    site.Box(size, {}, look.wall, boards, 0);
    const Shape corner = RoundedBox({1.4f, size.y, 1.4f}, cream, 0).At(half.x, half.y, half.z);
    const Shape lintel = RoundedBox({size.x + 0.8f, 1, size.z + 0.8f}, cream, 0).At(0, size.y, 0);
    const Shape door = Slab({{-2.6f, 0}, {2.6f, 0}, {2.6f, 6}, {1.6f, 8}, {0, 8.6f}, {-1.6f, 8}, {-2.6f, 6}}, 0.8f,
                            look.roof * 0.75f, 0);
    // The second door is wider and taller but half as thick, so it shows as a frame round the
    // first, which stands out in front of it.
    const Shape front =
        door + door.Colored(cream).Scaled(1.25f, 1.08f, 0.5f) +
        (look.snowy ? Holly(1.4f) : Torus(1, 0.3f, gold).Turned(90, 0, 0)).Detail(0.5f).At(0, 5.8f, 0.5f);
    const Shape window = LitWindow(std::min(size.x * 0.085f, 3.f)).At(0, size.y * 0.52f, 0);
    // The side windows are pushed out by `half.x` along z before the turn, since it is the turn
    // that carries them round to the x faces.
    site.Put(corner.Mirrored().Around(2) + lintel + front.At(0, 0, half.z) +
             window.At(size.x * 0.32f, 0, half.z).Mirrored().Around(2) +
             window.At(0, 0, half.x).Turned(0, 90, 0).Around(2));
    Roof(site.At(Vec3::up * size.y), size, look);
    if (look.snowy) site.Lamp({0, 6, half.z + 5}, flame, 30, 0.6f);
}

void Deck(const Site& site, Vec2 size, float height, Color color) {
    constexpr float depth = 6; // of the legs, for uneven ground
    site.Box({size.x, 1, size.y}, {0, height - 1, 0}, color, boards, 0.25f);
    // Each leg is a solid of its own, as one hull round all four would fill the space under the
    // floor.
    const Shape leg = Lathe({{0.9f, -depth}, {0.9f, height + 1.2f}, {0, height + 1.5f}}, darkWood, 7);
    for (const float x : {-1, 1})
        for (const float z : {-1, 1})
            site.At({x * (size.x / 2 - 0.5f), 0, z * (size.y / 2 - 0.5f)})
                .Solid(leg.Banded(dough, height, height + 0.7f));
    // An exact comparison: pass `crawlDeckHeight` itself to get the crawl space. The floor is 1
    // thick, so its underside is then exactly at `crawlHeight`.
    if (height == crawlDeckHeight) site.CrawlSpace(size);
}

// The ends must be apart horizontally, as `side` comes from a cross product with up, which is zero
// for a vertical line. A bridge 50 long sags by 2.
void RopeBridge(const Site& site, Vec3 from, Vec3 to, float width) {
    const float sag = Distance(from, to) * 0.04f;
    const Vec3 side = Cross(Vec3::up, to - from).Normalized() * (width / 2), rail = Vec3::up * 3.2f;
    const auto along = [&](float t) { return Hanging(from, to, sag, t); };
    Shape bridge;
    for (int i = 0; const float t : Steps(from, to, 2.2f))
        bridge += RoundedBox({width, 0.5f, 1.9f}, i++ % 3 == 0 ? wood : paleWood, 0)
                      .Turned(Quat::LookRotation(along(t + 0.01f) - along(t)))
                      .At(along(t) + Vec3::down * 0.2f);
    for (const Vec3 edge : {side, -side}) {
        // The hand ropes take the same sag as the floor, so the rail stays 3.2 above it and the
        // hangers below reach it exactly.
        bridge += Rope(from + edge + rail, to + edge + rail, sag, 0.25f, dough);
        for (const Vec3 end : {from, to})
            bridge += Lathe({{0.6f, -1}, {0.6f, 4}, {0, 4.3f}}, darkWood, 6).At(end + edge);
        for (const float t : Steps(from, to, 6))
            bridge += RoundedBox({0.2f, rail.y, 0.2f}, dough, 0).Standing().At(along(t) + edge);
    }
    site.Put(bridge);
    constexpr float piece = 0.25f;
    // Four hidden straight planks carry the walkers; the ropes and boards are only seen. A quarter
    // has no rounding error in a float, so the loop ends exactly at 1. The curve hangs below each
    // plank by no more than a sixteenth of the sag, 0.125 on a bridge 50 long.
    for (float t = 0; t < 1; t += piece)
        site.Plank(along(t), along(t + piece), width, wood).Get<MeshRenderer>()->SetEnabled(false);
}

void Fence(const Site& site, Vec3 from, Vec3 to, Color color) {
    Shape fence = Beam(from, to, 0.6f, color).At(0, 1.3f, 0).Repeated(2, {0, 1.6f, 0});
    for (const float t : Steps(from, to, 4))
        fence += Lathe({{0.6f, 0}, {0.6f, 3.6f}, {0, 4.3f}}, color * 0.85f, 5).At(Lerp(from, to, t));
    site.Put(fence);
    // One block stands in for rails and posts. It is 3.6 tall, against a Bixel's jump of 7, and is
    // turned and tilted with the line.
    site.Block({1, 3.6f, Distance(from, to)}, Lerp(from, to, 0.5f)).SetLocalRotation(Quat::LookRotation(to - from));
}

void Bunting(const Site& site, Vec3 from, Vec3 to, float sag) {
    constexpr Color colors[] = {red, yellow, teal, white};
    // Faces the flags sideways, so that their width runs along the line.
    const Quat across = Quat::LookRotation(Cross(Vec3::up, to - from));
    Shape line = Rope(from, to, sag, 0.12f, dough);
    for (int i = 0; const float t : Steps(from, to, 3.6f))
        line += Slab({{-1.2f, 0}, {1.2f, 0}, {0, -2.8f}}, 0.1f, colors[i++ % 4], 0)
                    .Turned(across)
                    .At(Hanging(from, to, sag, t));
    site.Put(line).castsShadow = false;
}

void Lantern(const Site& site, float height) {
    const Shape lamp =
        Lathe({{0.7f, 0}, {1.3f, 2.4f}}, candle, 6).Glowing() + Lathe({{0, 2.4f}, {1.9f, 2.4f}, {0, 4}}, berry, 6);
    site.Put(Lathe({{1.2f, 0}, {0.45f, 2}, {0.35f, height - 0.5f}, {0.9f, height}}, coal, 6) + lamp.At(0, height, 0));
    site.Post(0.6f, height);
    site.Lamp({0, height - 2, 0}, flame, 36, 0.7f);
}

void Crate(const Site& site, float size, Color color) {
    site.Box(Vec3::one * size, {}, color, {.pattern = Pattern::Planks, .patternSize = 6}, 0);
    const float half = size / 2, thickness = size * 0.13f;
    // One upright per face is enough, as the four turns bring one to every corner. The diagonal is
    // set 0.1 further in so that it passes behind the other beams.
    const Shape face = Beam({half, 0, half}, {half, size, half}, thickness, color * 0.72f) +
                       Beam({-half, size - 0.3f, half}, {half, size - 0.3f, half}, thickness, color * 0.72f) +
                       Beam({-half, 0.3f, half - 0.1f}, {half, size - 0.6f, half - 0.1f}, thickness, color * 0.8f);
    site.Put(face.Around(4));
}

Shape BarrelShape() {
    return Lathe({{0, 0}, {2.2f, 0}, {2.8f, 2}, {2.8f, 4}, {2.2f, 6}, {0, 6}}, wood, 12)
        .Wedged(caramel, 6)
        .Banded(coal, 1, 1.6f)
        .Banded(coal, 4.4f, 5);
}

void Barrel(const Site& site) { site.Solid(BarrelShape()); }

void Campfire(const Site& site) {
    site.Put(Ellipsoid({1.5f, 1, 1.2f}, stone).Detail(0.4f).At(0, 0.3f, 5).Around(10) + Disc(5, coal).At(0, 0.15f, 0) +
             Capsule({0, 0.5f, 3.2f}, {0, 2.4f, 0.4f}, 0.6f, darkWood).Detail(0.4f).Around(5) +
             Dome(1.8f, ember).Detail(0.5f).Glowing());
    site.Lamp({0, 5, 0}, flame, 42, 1);
}

// Nothing ties the flames to the hearth, so the caller must give the same point in the scene at
// which `Campfire` was built.
void LightCampfire(Scene& scene, Vec3 position) {
    SceneObject& fire = scene.Place(FireZoneOf({7, 6, 7}), position);
    AddPlayingEffect(fire.AddChild("Flames", {0, 2, 0}), effects::Fire().Scaled(2.2f).Filling({3, 1, 3}));
    AddSound(fire, sounds::Fireplace, {.playOnEnable = true});
}

void Enclose(Scene& scene, float radius, float height) {
    constexpr float thickness = 20, depth = 60, turn = 15; // degrees from wall to wall
    SceneObject& bounds = scene.Add("Bounds");
    bounds.SetLayer(layers::IgnoreRaycast);
    for (float yaw = 0; yaw < 360; yaw += turn)
        bounds.AddChild("Wall", {}, Quat::Yaw(yaw))
            .Add<BoxCollider>(Vec3{radius * Radians(turn) * 1.3f, height + depth, thickness},
                              Vec3{0, (height - depth) / 2, radius + thickness / 2})
            .navRole = NavRole::Obstacle;
    const float across = 2 * (radius + thickness);
    bounds.Add<BoxCollider>(Vec3{across, thickness, across}, Vec3::up * (height + thickness / 2)).navRole =
        NavRole::Ignored;
}

} // namespace tolvenar::props
