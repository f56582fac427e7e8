#pragma once

#include "content/art/Art.h"
#include "content/maps/MapCatalogue.h"
#include "engine/render/Atmosphere.h"

namespace tolvenar {

/// A spot in a map's fixed scenery, with its own axes, on which things are built. Whatever is built here is merged and
/// lit once, so it must never move. Solid things stop the camera too. Boxes and posts stand on the point given.
///
/// A Bixel is 4 tall, steps up 1, and jumps 7 up and 25 along. A Santa is 15 tall and 8 wide, and jumps 12 up.
class Site {
public:
    /// The map's origin.
    explicit Site(Scene& scene);

    Site At(Vec3 position, float yaw = 0) const;
    SceneObject& Object() const { return *object; }

    /// Only to be seen.
    MeshRenderer& Put(const Shape& shape, const Material& material = {}) const;
    /// Seen, and solid to its outer hull.
    SceneObject& Solid(const Shape& shape, const Material& material = {}) const;
    /// Seen, and solid triangle by triangle: hills, bowls, tunnels.
    SceneObject& Terrain(const Shape& shape, const Material& material = {}) const;
    /// Seen and solid.
    SceneObject& Box(Vec3 size, Vec3 base, Color color, const Material& material = {}, float rounding = -1) const;
    /// Solid but unseen, for giving a detailed shape a simple body.
    SceneObject& Block(Vec3 size, Vec3 base = {}) const;
    SceneObject& Post(float radius, float height, Vec3 base = {}) const;
    /// A board whose top runs from one point to the other.
    SceneObject& Plank(Vec3 from, Vec3 to, float width, Color color, const Material& material = {}) const;

    /// A striped bar along x that a Bixel grabs and springs on from. It sticks out towards +z from a wall at `at`.
    void Ledge(Vec3 at, Color color = palette::red) const;
    /// Ledges from the ground at `base` up to the top of a wall of that height.
    void Ledges(Vec3 base, float height, Color color = palette::red) const;
    /// Makes Bixels crawl below something whose underside is `crawlHeight` up; `size` is its x and z.
    void CrawlSpace(Vec2 size, Vec3 base = {}) const;
    static constexpr float crawlHeight = 3.4f;

    void Lamp(Vec3 at, Color color, float range, float intensity = 1) const;
    /// A string of glowing bulbs that sags between two points.
    void FairyLights(Vec3 from, Vec3 to, float sag = 4) const;

private:
    explicit Site(SceneObject& object) : object(&object) {}

    SceneObject* object;
};

/// The steps that end every map: its two navigation meshes. A `reach` keeps them that near the origin, along x and z.
void AddNavigationSteps(List<SceneStep>& steps, float reach = 0);

/// Seats the winners in a row across `spot`, facing `yaw`, with the end camera before them.
void PlaceWinners(MapEntry& map, Vec3 spot, float yaw);

/// The map as seen from `from`, built from `scenery` when the picture is first shown.
Picture MapPicture(List<SceneStep> scenery, const Climate& climate, Vec3 from, Vec3 at);

} // namespace tolvenar
