/*
 * Builds the square around the pole, the workshop, the houses to the east, and the airfield with
 * its hangar and tower. BuildVillage hands each part a Site, and coordinates are relative to it;
 * the workshop's is turned by 180, so in Workshop and Gatehouse +z points south and +x west, while
 * the other three parts work in valley coordinates. Some models are paired with a simple post or
 * block of matching size, and the two must be changed together. SackShape also serves the moving
 * sledge.
 */
#include "content/maps/Props.h"
#include "content/maps/pole/NorthPole.h"

namespace tolvenar::pole {
namespace {

using namespace palette;
using namespace props;

constexpr Color paving = Color::Hex(0xc9b2b4);
const Material cobbles{.pattern = Pattern::Cobbles, .patternSize = 11, .patternColor = snow};
const Material masonry{.pattern = Pattern::Bricks, .patternSize = 9, .patternColor = dough};

void Lane(const Site& site, Vec3 from, Vec3 to) {
    site.At(Lerp(from, to, 0.5f))
        .Put(RoundedBox({15, 0.2f, Distance(from, to)}, paving, 0).Turned(Quat::LookRotation(to - from)), cobbles)
        .castsShadow = false;
}

void Square(const Site& site) {
    // The flat layers overlap at different heights: lanes reach 0.1, this disc 0.18 and the star
    // 0.25, so none lies in another's plane.
    site.Put(Cylinder(30, 0.36f, paving, 0), cobbles).castsShadow = false;
    site.Put(Slab(StarOutline(24, 8, 0.45f), 0.5f, berry, 0).Turned(90, 0, 0), cobbles).castsShadow = false;
    site.Solid(Cone(9, 3, snow, 7.5f).Standing(), powder);
    site.Put(Cylinder(2.6f, 46, white).Swirled(red, 3.2f).Standing().Glowing(0.25f) +
                 Torus(3, 1, gold).At(0, 3.4f, 0).Repeated(2, {0, 43, 0}),
             polished);
    site.Put(Ball(4.6f, candle).Glowing().At(orb)); // for the map's picture: in play a living orb covers it
    site.Post(2.7f, 48);
    const Outline2D arrow{{0, -1.2f}, {8, -1.2f}, {10, 0}, {8, 1.2f}, {0, 1.2f}};
    // The offset comes before the turn, so each arrow starts 2 from the middle, inside the pole,
    // and swings around it: heights 19, 22 and 25 at yaws 0, 125 and 250.
    for (float i = 0; const Color color : {green, gold, blue})
        site.Put(Slab(arrow, 0.6f, color).At(2, 19 + 3 * i, 0).Turned(0, 125 * i, 0), boards), ++i;
    for (const float yaw : {45, 135, 225, 315}) {
        const Vec3 post = Quat::Yaw(yaw) * Vec3{0, 0, 32};
        Lantern(site.At(post), 17);
        site.FairyLights({0, 44, 0}, post.WithY(20), 4);
    }
    Lane(site, {0, 0, 28}, {0, 0, 146});
    Lane(site, {28, 0, 0}, {84, 0, 3});
}

void Parcels(const Site& site, Color big, Color small) {
    const auto parcel = [&](Vec3 at, float yaw, Vec3 size, Color paper, Color ribbon) {
        site.At(at, yaw).Put(WrappedPresent(size, paper, ribbon).Detail(0.5f).At(0, size.y / 2, 0), polished);
        site.At(at, yaw).Block(size);
    };
    parcel({}, 0, {10, 11, 10}, big, gold);
    parcel({9, 0, -3}, 18, {8, 5.5f, 8}, small, white);
}

/// A gatehouse that a Santa can walk through, and its clock tower.
void Gatehouse(const Site& site) {
    // Walls 5 wide at 14.5 leave a passage 24 wide, and 20 high under the block that rests on
    // them.
    for (const float side : {-1, 1}) site.Box({5, 20, 40}, {side * 14.5f, 0, 0}, brick, masonry, 0);
    site.Box({34, 14, 40}, {0, 20, 0}, brick, masonry, 0);
    site.Box({37, 1.6f, 43}, {0, 34, 0}, snow, powder, 0.7f);
    site.Box({17, 22, 17}, {0, 35, 0}, cream, masonry, 0);
    site.Solid(Lathe({{0, 0}, {15, 0}, {6, 9}, {0, 24}}, pine, 8).Turned(0, 22.5f, 0).Banded(snow, 9, 24).At(0, 57, 0),
               {.pattern = Pattern::Shingles, .patternSize = 9});
    const Shape hands = RoundedBox({0.6f, 4.6f, 0.3f}, ink, 0).At(0, 2, 0).Turned(0, 0, -25) +
                        RoundedBox({0.8f, 3.2f, 0.3f}, ink, 0).At(0, 1.3f, 0).Turned(0, 0, 8);
    const Shape dial = Disc(5.6f, candle).Glowing() + Torus(5.8f, 0.6f, gold) +
                       RoundedBox({0.4f, 0.3f, 1}, berry, 0).At(0, 0, 4.6f).Around(12);
    // The tower's walls are 8.5 from its middle, so 8.7 sets the dial just proud of the front, and
    // Around repeats it on the other three.
    site.Put((dial.Turned(90, 0, 0) + hands.At(0, 0, 0.3f)).At(0, 47, 8.7f).Around(4) +
             Slab(StarOutline(4), 1.2f, yellow).Glowing().At(0, 83, 0));
    site.Put(CandyCane(21).At(-14.5f, 0, 21.5f).Mirrored(), polished);
    site.Lamp({0, 14, 0}, flame, 44, 1);
    site.Lamp({0, 30, 30}, candle, 40, 0.6f);
}

void Workshop(const Site& site) {
    Gatehouse(site);
    for (const float side : {-1, 1}) {
        Cottage(site.At({side * 37, 0, 0}), {40, 22, 36}, {red, pine, true});
        Deck(site.At({side * 37, 0, 25}), {38, 12}, balconyHeight);
        site.FairyLights({side * 18, balconyHeight, 31.4f}, {side * 56, balconyHeight, 31.4f}, 2.5f);
        site.Ledges({side * 26, 0, 31}, balconyHeight);
    }
    site.Plank({49, balconyHeight, 31}, {49, 0, 62}, 11, paleWood, boards);
    // Joins the inner edges of the two decks, which are 38 wide around 37 and so begin at 18, in
    // front of the gate.
    RopeBridge(site, {-18, balconyHeight, 27}, {18, balconyHeight, 27});
    Parcels(site.At({28, 0, 48}, 200), blue, pink);
    Crate(site.At({-26, 0, 42}, 15));
    Barrel(site.At({-33, 0, 39}));
}

void Sleigh(const Site& site) {
    const Outline2D flank{{-11, 0}, {9, 0}, {13, 4}, {13, 9}, {8, 8}, {6, 4}, {-3, 4}, {-7, 11}, {-13, 12}};
    // The quarter turn sends the outline's x to +z, so its positive end is the front, as on the
    // runner, which curls up at z 15. Mirrored later supplies the other side.
    const Shape side = Slab(Smoothed(flank), 1, red).Turned(0, -90, 0).At(5.5f, crawlDeckHeight - 1, 0);
    const Shape runner = Tube({{0, 0.5f, -13}, {0, 0.5f, 9}, {0, 3, 15}, {0, 7, 15}, {0, 7, 12.5f}}, 0.5f, gold) +
                         Cylinder(0.4f, 3.4f, gold).At(0, 2, -7).Repeated(2, {0, 0, 13});
    site.Put((side + runner.Detail(0.6f).At(5.5f, 0, 0)).Mirrored(), polished);
    site.Box({11, 3, 22}, {0, Site::crawlHeight, 0}, berry);
    site.CrawlSpace({11, 22});
    site.Solid(SackShape().Scaled(1.4f).At(0, 6, -6), {.pattern = Pattern::Knit, .patternSize = 5});
}

void Stall(const Site& site, Color color) {
    site.Box({12, 3.6f, 5}, {}, paleWood, boards);
    // One post becomes four: Mirrored adds its twin across x, and Around(2) the pair on the
    // opposite side.
    site.Put(Cylinder(0.35f, 10, white).Detail(0.5f).At(5.8f, 5, 2.2f).Mirrored().Around(2) +
             Ball(1.1f, color).Detail(0.5f).At(-3.6f, 4.5f, 0).Repeated(4, {2.4f, 0, 0}));
    site.Solid(
        Slab({{-5, 0}, {5, 0}, {0, 3}}, 14, white, 0.3f).Turned(0, 90, 0).Striped(color, 2, Vec3::right).At(0, 10, 0));
    site.Lamp({0, 8, 0}, candle, 20, 0.6f);
}

void Village(const Site& site) {
    Cottage(site.At({88, 0, 40}, 185), {24, 12, 20}, {teal, berry, true});
    Cottage(site.At({128, 0, 36}, 220), {20, 17, 20}, {gold, navy, true});
    Cottage(site.At({144, 0, -4}, 270), {26, 13, 22}, {rose, plum, true});
    Cottage(site.At({122, 0, -42}, 325), {22, 12, 20}, {blue, red, true});
    // The cottage is placed through this site, so it moves and turns with the deck; its height
    // must stay that of the deck.
    const Site stilts = site.At({80, 0, -42}, 5);
    Deck(stilts, {28, 28}, crawlDeckHeight);
    Cottage(stilts.At({0, crawlDeckHeight, -3}), {18, 11, 16}, {green, brick, true});
    site.FairyLights({88, 21, 29}, {81, 22, -36});
    site.FairyLights({121, 24, 28}, {116, 20, -33});
    site.Put(Cylinder(17, 0.3f, paving, 0).At(campfire), cobbles).castsShadow = false;
    Campfire(site.At(campfire + Vec3::up * 0.1f));
    Parcels(site.At({70, 0, 30}, 120), purple, lime);
    Parcels(site.At({142, 0, -30}, 230), green, orange);
    Stall(site.At({50, 0, 14}, 180), red);
    Stall(site.At({-34, 0, 30}, 130), green);
    Sleigh(site.At({32, 0, 46}, 200));
    Fence(site, {102, 0, 44}, {114, 0, 46}, white);
    Fence(site, {58, 0, -68}, {42, 0, -74}, white);
}

void Airfield(const Site& site) {
    const float length = Distance(runwayStart, runwayEnd);
    // The strip is not turned to follow the runway, so both runway ends must share one z. The
    // length of 160 takes dashes from -72 to 72 and lights from -80 to 80, both 16 apart.
    const Site strip = site.At(Lerp(runwayStart, runwayEnd, 0.5f));
    const Shape dashes =
        RoundedBox({8, 0.5f, 1.4f}, yellow, 0).Glowing(0.4f).At(8 - length / 2, 0, 0).Repeated(10, {16, 0, 0});
    strip.Put(RoundedBox({length, 0.2f, 26}, navy, 0).Diced(9).Mottled(steel, 16) + dashes, rough).castsShadow = false;
    const Shape lights =
        Dome(0.9f, lime).Detail(0.5f).Glowing().At(-length / 2, 0, 14).Repeated(11, {length / 10, 0, 0});
    strip.Put(lights + lights.Colored(coral).At(0, 0, -28));
    for (const float x : {-60, 0, 60}) strip.Lamp({x, 8, 0}, candle, 40, 0.4f);

    const Site hangar = site.At(runwayStart + Vec3::right * 22);
    // The profile closes on its first point, which makes a shell 2 thick. The later turn lays its
    // axis along the runway, and Cut removes what lies more than 1 below the ground.
    const Shape vault = Lathe({{20, -16}, {22, -16}, {22, 16}, {20, 16}, {20, -16}}, red, 16).Striped(white, 4);
    hangar.Terrain(vault.Turned(0, 0, 90).Cut(-1, 23), polished);
    hangar.Lamp({0, 14, 0}, candle, 36, 0.8f);
    Crate(hangar.At({-22, 0, 24}, 20));
    Barrel(hangar.At({-14, 0, 27}));

    const Site tower = site.At(helipad.Flat());
    tower.Solid(Cylinder(7, towerHeight - 1, white).Striped(red, 3.8f).Standing(), boards);
    // Centred 0.8 down and 1.6 thick, so the pad's top is exactly towerHeight, where the helipad
    // constant and the flying parcel expect it.
    tower.Solid(Cylinder(13, 1.6f, navy).At(0, towerHeight - 0.8f, 0));
    const Shape letter =
        RoundedBox({1.4f, 0.2f, 10}, white, 0).At(3, 0, 0).Mirrored() + RoundedBox({6, 0.2f, 1.4f}, white, 0);
    tower.Put((letter + Torus(10, 0.5f, yellow).Scaled(1, 0.3f, 1)).Glowing(0.6f).At(0, towerHeight, 0) +
              LitWindow(1.8f).At(0, 12, 6.9f).Around(4));
    tower.Plank({-11, towerHeight, -3}, {-50, 0, -14}, 7, paleWood, boards);
}

} // namespace

Shape SackShape() {
    return Lathe(Curved({{0, 0}, {3.4f, 0.8f}, {3.8f, 3.4f}, {1, 6.6f}, {1.9f, 8}}, 2), caramel, 10)
        .Banded(gold, 6.2f, 6.9f)
        .Lumpy(0.3f, 2.5f);
}

void BuildVillage(Scene& scene) {
    const Site valley(scene);
    Square(valley);
    // Turned to face the pole: the foot of the balcony ramp, at local (49, 0, 62), lies at (-49,
    // 0, 60) in the valley.
    Workshop(valley.At(workshop, 180));
    Village(valley);
    Airfield(valley);
}

} // namespace tolvenar::pole
