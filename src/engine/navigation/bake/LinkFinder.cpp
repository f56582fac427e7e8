/*
 * Finds leaps between parts of a mesh that walking does not join, or joins only by a long detour.
 * Polygons are grouped into islands by shared edges; then the placed links are added, the rim is
 * probed, and one-way drops into smaller islands are removed. The order matters, as probing
 * compares each candidate with the leaps already held. The mesh must have no links yet, since
 * their polygons would be taken for ground.
 */
#include "engine/navigation/bake/LinkFinder.h"

#include <DetourNavMesh.h>

#include <numeric>

namespace tolvenar {
namespace {

constexpr float probeSpacing = 3; // along the rim
constexpr float linkSpacing = 22; // between links that lead the same way
/// A leap must save a walk of this many times its length, and this much more.
constexpr float detourFactor = 2.5f, detourLength = 20;

// The whole mesh is one tile. The const view selects the overload of getTile that Detour makes
// public.
const dtMeshTile& TileOf(const NavMesh& mesh) { return *std::as_const(mesh.Polygons()).getTile(0); }

Vec3 Middle(const std::vector<Vec3>& corners) {
    return std::accumulate(corners.begin(), corners.end(), Vec3::zero) / static_cast<float>(corners.size());
}

} // namespace

// Shortens the chain to the leader on the way. That writes to the sets, so const methods need them
// to be mutable.
int LinkFinder::Islands::Find(int polygon) {
    while (leader[polygon] != polygon) polygon = leader[polygon] = leader[leader[polygon]];
    return polygon;
}

void LinkFinder::Islands::Join(int a, int b) {
    a = Find(a);
    b = Find(b);
    // A shared edge is seen from both of its polygons; without this the second call would add the
    // area twice.
    if (a == b) return;
    leader[b] = a;
    area[a] += area[b];
}

LinkFinder::LinkFinder(const NavMesh& mesh, const NavScenery& scenery)
    : mesh(mesh), settings(mesh.settings), scenery(scenery) {
    FindIslands();
    for (const auto& link : scenery.placedLinks) AddPlaced(link);
    for (int polygon = 0; polygon < TileOf(mesh).header->polyCount; ++polygon) ProbeRim(polygon);
    DropTraps();
}

int LinkFinder::IndexOf(const NavPoint& point) const {
    return static_cast<int>(mesh.Polygons().decodePolyIdPoly(point.polygon));
}

std::vector<Vec3> LinkFinder::Corners(int polygon) const {
    const dtMeshTile& tile = TileOf(mesh);
    std::vector<Vec3> corners;
    for (const int index : std::span(tile.polys[polygon].verts, tile.polys[polygon].vertCount))
        corners.emplace_back(tile.verts[index * 3], tile.verts[index * 3 + 1], tile.verts[index * 3 + 2]);
    return corners;
}

void LinkFinder::FindIslands() {
    const dtMeshTile& tile = TileOf(mesh);
    for (int polygon = 0; polygon < tile.header->polyCount; ++polygon) {
        const auto corners = Corners(polygon);
        float area = 0;
        // Fans out from the first corner, which works because the polygons are convex.
        for (std::size_t i = 2; i < corners.size(); ++i)
            area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]).Length() / 2;
        islands.leader.push_back(polygon);
        islands.area.push_back(area);
    }
    // A second pass, because a neighbour may have a higher index and needs its entry before it can
    // be joined. Detour stores neighbours as index plus one, with 0 for none.
    for (int polygon = 0; polygon < tile.header->polyCount; ++polygon) {
        for (const int neighbour : std::span(tile.polys[polygon].neis, tile.polys[polygon].vertCount))
            if (neighbour != 0) islands.Join(polygon, neighbour - 1);
    }
}

void LinkFinder::AddPlaced(const Navigation::Link& link) {
    // The mesh ends about a radius short of a ledge, so a link placed at the brink needs slack:
    // 5.4 for a radius of 1.2.
    const float reach = 3 + 2 * settings.radius;
    const auto start = mesh.Nearest(link.start, reach), end = mesh.Nearest(link.end, reach);
    if (start && end)
        leaps.push_back({*start, *end, link.twoWay, true});
    else if (settings.size == AgentSize::Small) // a large agent often has no room where a small one has
        Log::Warning("The jump link at {:.0f}, {:.0f}, {:.0f} misses the navigation mesh", link.start.x, link.start.y,
                     link.start.z);
}

void LinkFinder::ProbeRim(int polygon) {
    const dtMeshTile& tile = TileOf(mesh);
    const auto corners = Corners(polygon);
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        if (tile.polys[polygon].neis[edge] != 0) continue;
        const Vec3 from = corners[edge], to = corners[(edge + 1) % corners.size()];
        const Vec3 across = Cross(to - from, Vec3::up).Normalized();
        // Which way the cross product points depends on the winding; outward is the side facing
        // away from the polygon's middle.
        const Vec3 outward = across * Sign(Dot(across, from - Middle(corners)));
        const float probes = std::ceil(Distance(from, to) / probeSpacing);
        // Probes sit in the middle of equal parts: an edge of 7 gets 3, at 1/6, 1/2 and 5/6 of its
        // length, drawn in by 0.1.
        for (int probe = 0; static_cast<float>(probe) < probes; ++probe) {
            const NavPoint start{mesh.Polygons().getPolyRefBase(&tile) | static_cast<unsigned>(polygon),
                                 Lerp(from, to, (static_cast<float>(probe) + 0.5f) / probes) - outward * 0.1f};
            const auto end = FindLanding(start.position, outward);
            if (end && IsWorthIt(start, *end))
                leaps.push_back(
                    {start, *end, start.position.y - end->position.y <= settings.jumpHeight + 0.01f, false});
        }
    }
}

/// Only level and downward: a leap up is found from above, as a link for both ways. Ground across a gap is preferred
/// to the gap's bottom.
std::optional<NavPoint> LinkFinder::FindLanding(Vec3 start, Vec3 outward) const {
    const float nearest = 2 * settings.radius + 1, lift = settings.stepHeight + 0.5f;
    std::optional<NavPoint> best;
    // With the default small settings the search runs from 3.4 to 12.4 out in steps of 1, and
    // looks from 1.5 above the start down to 30 below it.
    for (int beyond = 0; static_cast<float>(beyond) <= settings.gapWidth + 1; ++beyond) {
        const Vec3 above = start + outward * (nearest + static_cast<float>(beyond)) + Vec3::up * lift;
        const auto ground = scenery.Ground(above, lift + std::max(settings.dropHeight, settings.jumpHeight));
        // Farther ground replaces a landing only when it is at least a jump higher: after a bottom
        // at -20, with a jump of 6, at -14 or above.
        if (!ground || (best && ground->y < best->position.y + settings.jumpHeight)) continue;
        const auto landing = mesh.Nearest(*ground, Vec3{0.3f, settings.stepHeight, 0.3f});
        if (!landing || !IsWayClear(start, landing->position)) continue;
        best = landing;
        if (start.y - landing->position.y <= settings.jumpHeight) break;
    }
    return best;
}

bool LinkFinder::IsWayClear(Vec3 high, Vec3 low) const {
    // The leap is tested as a level stretch at the height of the higher end and a vertical one
    // above the lower end.
    const Vec3 over = low.WithY(std::max(high.y, low.y));
    const Vec3 side = Cross(low - high, Vec3::up).Normalized() * (settings.radius * 0.8f);
    const Vec3 knee = Vec3::up * (settings.stepHeight + 0.5f), head = Vec3::up * (settings.height * 0.95f);
    return std::ranges::all_of(std::array{knee, head, head / 2 + side, head / 2 - side}, [&](Vec3 offset) {
        return scenery.IsClear(high + offset, over + offset) && scenery.IsClear(over + offset, low + offset);
    });
}

bool LinkFinder::IsWorthIt(const NavPoint& start, const NavPoint& end) {
    const auto isLike = [&](const NavPoint& a, const NavPoint& b) {
        return Distance(a.position, b.position) < linkSpacing && islands.Find(IndexOf(a)) == islands.Find(IndexOf(b));
    };
    const bool twoWay = start.position.y - end.position.y <= settings.jumpHeight;
    for (const Leap& known : leaps) {
        // A known one-way leap does not stand in for a two-way one.
        if ((known.twoWay || !twoWay) && isLike(known.start, start) && isLike(known.end, end)) return false;
        if (known.twoWay && isLike(known.end, start) && isLike(known.start, end)) return false;
    }
    if (islands.Find(IndexOf(start)) != islands.Find(IndexOf(end))) return true;
    // On one island, a leap of 8 is kept only when the walk is longer than 8 * 2.5 + 20 = 40.
    const auto walk = mesh.PathLength(start, end);
    return !walk || *walk > Distance(start.position, end.position) * detourFactor + detourLength;
}

/// A drop with no way back stays only when it leads out to wider ground.
void LinkFinder::DropTraps() {
    // Joined first, so that both ends of a two-way leap have the same area and the test below
    // keeps it.
    for (const Leap& leap : leaps)
        if (leap.twoWay) islands.Join(IndexOf(leap.start), IndexOf(leap.end));
    const auto areaAt = [&](const NavPoint& point) { return islands.area[islands.Find(IndexOf(point))]; };
    std::erase_if(leaps, [&](const Leap& leap) { return !leap.placed && areaAt(leap.end) < areaAt(leap.start); });
}

List<Navigation::Link> LinkFinder::Links() const {
    List<Navigation::Link> links;
    for (const Leap& leap : leaps) links.Add({leap.start.position, leap.end.position, leap.twoWay});
    return links;
}

std::vector<int> LinkFinder::Buried() const {
    // Needs at least one polygon. Areas of joined islands that are no longer leaders are out of
    // date, but never exceed their leader's sum.
    const float smallestHall = std::ranges::max(islands.area) / 4;
    const int count = static_cast<int>(islands.leader.size());
    std::vector<bool> open(count);
    for (const Leap& leap : leaps)
        open[islands.Find(IndexOf(leap.start))] = open[islands.Find(IndexOf(leap.end))] = true;
    // An island is open when a leap touches it, when its area exceeds a quarter of the largest, or
    // when one of its polygons has a clear line up past the top of the scene.
    for (int polygon = 0; polygon < count; ++polygon) {
        const int island = islands.Find(polygon);
        const Vec3 middle = Middle(Corners(polygon)) + Vec3::up * settings.stepHeight;
        if (islands.area[island] > smallestHall ||
            scenery.IsClear(middle, middle.WithY(scenery.bounds.max.y + settings.height)))
            open[island] = true;
    }
    std::vector<int> buried;
    for (int polygon = 0; polygon < count; ++polygon)
        if (!open[islands.Find(polygon)]) buried.push_back(polygon);
    return buried;
}

} // namespace tolvenar
