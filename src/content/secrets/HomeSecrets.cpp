/*
 * Builds two secrets for the home map: a mouse hole that is opened with cheese and a gingerbread
 * house that wants three gum drops. Each is a root object with a secret component, drawn parts,
 * and links for the component to use later; pieces for a later stage are built now and switched
 * off. The keys are created at listed spots and then handed to Scatter with the full list.
 */
#include "content/maps/home/ChristmasHome.h"
#include "content/secrets/SecretKit.h"
#include "engine/ui/WorldLabels.h"
#include "game/bots/creatures/guardians/GingerbreadMan.h"
#include "game/world/secrets/Collections.h"
#include "game/world/secrets/Dens.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr Vec3 mouseHoleSite{-102, 0, home::halfDepth - 1}, houseSite{62, 0, -109};
constexpr Color flavours[] = {red, green, purple};

Shape Cheese() {
    const Shape holes = Ball(0.32f, caramel).At(-0.4f, 0.45f, 0.62f) + Ball(0.24f, caramel).At(0.6f, -0.2f, 0.66f) +
                        Ball(0.3f, caramel).At(-0.7f, -0.25f, -0.62f);
    return Slab({{-1.4f, -0.8f}, {1.6f, -0.8f}, {1.6f, -0.4f}, {-1.4f, 1.1f}}, 1.6f, yellow).Glowing(0.25f) + holes;
}

/// A doorway's outline, standing on height 0.
Outline2D Arch(float halfWidth, float height) {
    // Five points trace a quarter circle from the crown to the side, one more drops to the floor,
    // and mirroring closes the arch. Arch(4.2, 7.8) runs from (0, 7.8) to (4.2, 3.6) to (4.2, 0).
    // A height below halfWidth would put the curve's end under the floor.
    Outline2D half;
    for (float angle = 0; angle <= 90; angle += 22.5f)
        half.push_back({halfWidth * SinDegrees(angle), height - halfWidth + halfWidth * CosDegrees(angle)});
    half.push_back({halfWidth, 0});
    return SymmetricOutline(half);
}

Shape BrokenWall() {
    Shape rubble;
    Rng rng(3);
    for (int i = 0; i < 14; ++i)
        rubble += RoundedBox({rng.Range(2.f, 5.f), 0.6f, 1.4f}, i % 3 == 0 ? wood : cream, 0)
                      .Turned(0, rng.Range(0.f, 180.f), rng.Range(-12.f, 12.f))
                      .At(rng.Range(-13.f, 13.f), 0.4f, rng.Range(2.f, 12.f));
    const Shape lamps = Ball(0.5f, red).Glowing().At(-4, 12, 0.8f).Repeated(3, {4, 0, 0});
    return (Slab(StarOutline(13, 11, 0.72f), 0.6f, wood, 0) + Slab(StarOutline(11, 11, 0.76f), 1, ink, 0))
               .At(0, 7, 0.4f) +
           lamps + rubble;
}

void MouseMoves(AnimatorController& moves) {
    // Times are fractions of the clip, so the mouse is out from 0.9 to 2.1 seconds of the three.
    // The clip finds its part by the name "Mouse".
    moves.Rest(Clip(3).Move("Mouse", {{0.3f, 0, 0, 1.3f}, {0.7f, 0, 0, 1.3f}}).Sway("Mouse", {0, 9, 0}, 5));
}

void PlaceMouseHole(Scene& scene) {
    SceneObject& root = scene.Add("MouseHole", mouseHoleSite, Quat::Yaw(180));
    auto& hole = AddSecret<MouseHole>(root, 6, {0, 2, 3});
    hole.mechaMouse = PlaceSleeper(scene, "MechaMouse", root, {0, 0, 9});
    auto& look = root.Add<MouseHoleOpen>();
    hole.mouseHole = look;
    look.mouseText = AddTitle(root, {0, 18, 12}, yellow);
    AddSound(root, sounds::BigExplosion);
    SceneObject& blast = root.AddChild("Blast", {0, 6, 3});
    look.particles = {AddEffect(blast, effects::Explosion().Scaled(1.2f)),
                      AddEffect(blast, effects::Crumbs(cream).Denser(3).Scaled(3).Toward(Vec3::forward))};

    const Shape mat = Cylinder(2.6f, 0.2f, white).Banded(red, -0.4f, 0.4f, Vec3::right).At(0, 0.1f, 6);
    const Shape wreath = Holly(1.4f).At(0, 8.4f, 0.8f);
    SceneObject& door = AddPart(root, "Doorway", {},
                                Slab(Arch(4.2f, 7.8f), 1, wood, 0) + Slab(Arch(3.4f, 7), 1.2f, ink, 0) + mat + wreath);
    look.mouse = root.AddChild("Burrow", {0, 0, -3.6f});
    AddPart(*look.mouse, "Mouse", {0, 0, 1.2f}, ToyMouseShape());
    Decorate(*look.mouse, MouseMoves);
    look.cheese = root.AddChild("Cheese", {0, 0, 4});
    AddPart(*look.cheese, "Wedge", {0, 1, 3.4f}, Cheese());
    AddEntrance(*look.cheese, {0, 1, 3}, effects::Hearts(), sounds::MouseSqueak);
    AddSound(*look.cheese, sounds::WindUpTune, {.playOnEnable = true});
    // Its tune plays on enable, so the cheese stays hidden and silent until it is switched on.
    look.cheese->SetActive(false);
    look.toDeactivate = {door, look.mouse, look.cheese};
    look.toActivate = {AddPart(root, "Breach", {}, BrokenWall())};
    // The broken wall is the counterpart of the parts in toDeactivate, so it starts hidden while
    // the doorway shows.
    SetAllActive(look.toActivate, false);
    AddSignpost(root, {12, 0, 3}, "Not a creature is stirring.\nLeave cheese to change that.", Cheese());

    const List<Vec3> larder{{104, 0, 44}, {138, 0, -78}, {90, 0, 86}, {104, 18.5f, -70}};
    // One key for four spots: it is created at the first, and the whole list goes to Scatter.
    Scatter(scene, {PlaceKey<MouseCheese>(scene, "Cheese", larder[0], OnHead(Cheese()), yellow)}, larder);
}

Shape Cottage() {
    const Shape walls = Slab(SymmetricOutline({{0, 15}, {8, 8}, {8, 0}}), 12, ginger);
    const Shape slope = RoundedBox({13, 1.2f, 14.5f}, chocolate).Striped(cocoa, 1.6f, Vec3::right) +
                        Ball(0.85f, white).Detail(0.6f).At(-5.6f, -0.1f, 7.2f).Repeated(9, {1.45f, 0, 0});
    const Shape window = Slab(HeartOutline(1.6f), 0.5f, white) + Slab(HeartOutline(1.2f), 0.7f, candle).Glowing();
    const Shape door = Slab(Arch(2.6f, 6.6f), 0.5f, white) + Slab(Arch(2.1f, 6.1f), 0.8f, berry) +
                       Ball(0.3f, gold).At(1.2f, 2.8f, 0.5f);
    const Shape post = Cylinder(0.7f, 8, white).Swirled(red, 0.9f).Standing().At(8, 0, 6);
    const Shape path = Cylinder(1.3f, 0.25f, white).Wedged(red, 4).At(0, 0.1f, 8.5f).Repeated(3, {0, 0, 3});
    // The gable drops 7 over a run of 8, which is about 41 degrees, so the roof slab takes that
    // turn; change one and the other must follow. Mirroring adds the second slope, window and
    // post.
    return walls + (slope.Turned(0, 0, -41).At(4.7f, 11.7f, 0) + window.At(5.2f, 4.4f, 6) + post).Mirrored() +
           door.At(0, 0, 6) + path + Capsule({0, 15.8f, -7}, {0, 15.8f, 7}, 0.9f, white) +
           RoundedBox({2.6f, 5, 2.6f}, pink).Banded(white, 1.6f, 3).At(-4.5f, 14.5f, -2);
}

void PlaceGingerbreadHouse(Scene& scene) {
    const Site walls = Site(scene).At(houseSite);
    // A wide low block and a narrow tall one together approximate the gabled outline, whose peak
    // is at 15.
    walls.Block({16, 9, 12});
    walls.Block({7, 14, 12});
    SceneObject& root = scene.Add("GingerbreadHouse", houseSite);
    auto& house = AddSecret<GingerbreadHouse>(root, 11, {0, 2, 1});
    walls.Object().Add<NetworkView>();
    house.walls = walls.Object().Add<GingerbreadWalls>();
    house.walls->house = house;
    AddModel(root, Cottage());
    const WorldBar bar = AddWorldBar(root, {0, 20, 0}, 10);
    // Hidden before the confetti and the play-on-enable sound are added, so they wait for the bar
    // to appear.
    bar.root.SetActive(false);
    house.myHealth = bar.fill;
    AddPlayingEffect(bar.root.AddChild("Confetti"), effects::Confetti().Scaled(2));
    AddSound(bar.root, sounds::Secret, {.playOnEnable = true});
    AddSignpost(root, {-14, 0, 5}, "Three gum drops short\nof a housewarming.", GumDropShape(red));

    const List<Vec3> floor{{36, 0, -30}, {-66, 0, 86}, {-12, 0, 64}, {-76, 0, -84}, {-120, 0, 12}};
    List<Ref<Item>> keys;
    for (int id = 0; const Color color : flavours) {
        // Ids 0, 1 and 2 give x -3.2, 0 and 3.2, with the middle socket raised from 8 to 10.2.
        const Vec3 socket{3.2f * static_cast<float>(id - 1), id == 1 ? 10.2f : 8, 6.4f};
        const Shape drop = GumDropShape(color).Scaled(1.3f);
        // At 0.95 of the size, the socket disappears inside the gum drop that later shows at the
        // same place.
        AddPart(root, "Socket", socket, drop.Scaled(0.95f), missingPiece);
        house.gumDrops.Add(AddPart(root, "GumDrop", socket, drop, finish::glossy));
        house.flourishes.Add(AddFlourish(root, socket, effects::Stars(color).Scaled(1.5f)));
        auto& key = PlaceKey<GumDrop>(scene, "GumDrop", floor[id], OnHead(GumDropShape(color)), color);
        // The id equals this drop's index in gumDrops and flourishes, and it is raised only after
        // the socket and floor spot have used it.
        key.id = id++;
        keys.Add(key);
    }
    SetAllActive(house.gumDrops, false);
    Scatter(scene, keys, floor);

    for (const Vec3 spot : {Vec3{-7, 0, 12}, {-4, 0, 17}, {1, 0, 20}, {5, 0, 16}, {7, 0, 11}})
        house.myGingers.Add(PlaceCreature(scene, "GingerbreadMan", root, spot).Get<GingerbreadMan>());
}

} // namespace

void PlaceHomeSecrets(Scene& scene) {
    PlaceMouseHole(scene);
    PlaceGingerbreadHouse(scene);
}

} // namespace tolvenar
