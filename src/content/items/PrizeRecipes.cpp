/*
 * Builds a star item, the tree that holds stars to spawn, and a large present with its own list of
 * things to spawn. The star carries two further recipes, one for its effect and one for the star
 * it throws. The present is put together from targets that point back to it, four hinged walls and
 * a loose lid, and it keeps handles to their animators and bodies. Later steps read components
 * that earlier ones added, so the order of construction matters.
 */
#include "content/items/ItemParts.h"
#include "content/items/Items.h"
#include "content/vehicles/Rides.h"
#include "game/Layers.h"
#include "game/items/Effect.h"
#include "game/items/pickups/StarPower.h"
#include "game/items/sources/Present.h"
#include "game/items/sources/Tree.h"

namespace tolvenar {
namespace {

using namespace palette;
using namespace itemParts;

// The thickness follows the radius, so the crown's star (0.85, thickness 0.34) and the thrown one
// (1.2, thickness 0.48) have the same proportions.
Shape PlumpStar(float radius) { return Slab(StarOutline(radius), radius * 0.4f, yellow).Glowing(0.6f); }

void BuildStarBuff(SceneObject& root) {
    root.Add<Effect>().b = BuffIcons::BUFFICONS::starPower;
    AddPlayingEffect(root.AddChild("Aura", Vec3::down * 1.8f), effects::Aura(gold));
    AddSound(root, sounds::StarPower, {.volume = 0.6f, .playOnEnable = true});
}

void BuildStar(SceneObject& root) {
    // 36 degrees is half the 72 between the tips of a five-pointed star, so the orange points show
    // in the gaps of the yellow star.
    const Shape crown = (PlumpStar(0.85f) + Slab(StarOutline(0.7f), 0.2f, orange).Turned(0, 0, 36) +
                         Ellipsoid({0.22f, 0.22f, 0.3f}, rose).Glowing())
                            .At(0, 2.9f, 0);
    auto [star, model] =
        AddItem<StarPower>(root, {.shape = crown, .material = finish::glossy, .sound = &sounds::Sparkle});
    // The buff and the thrown star are handed over as recipes, so neither is built along with the
    // item.
    star.effect = {"StarBuff", BuildStarBuff};
    star.starPool = Template("ThrownStar", [](SceneObject& thrown) {
        AddShot(thrown, 6, 0.6f, 130, 160,
                {.shape = PlumpStar(1.2f),
                 .color = gold,
                 .trailWidth = 1.2f,
                 .sound = &sounds::Chime,
                 .leavesMark = false});
    });
    star.cooldown = 0.4f;
    star.botUsable = true;
    AddVanishing(star, effects::Stars(), sounds::PowerDown);
}

void BuildStarTree(SceneObject& root) {
    // These measures draw nothing themselves: they place the garland and the star's spot. With
    // boughs at 19 the hanging stars are at y = 15, and the spot is at {0, 15, -12.5}.
    constexpr float trunk = 8.5f, boughs = 19;
    const Shape garland = Slab(StarOutline(1.3f), 0.5f, gold, 0).At(0, boughs - 4, 16) +
                          Capsule({0, boughs - 3, 16}, {0, boughs + 1, 16}, 0.08f, cream).Detail(0.5f);
    auto& tree = root.Add<Tree>();
    tree.netView = root.Add<NetworkView>();
    tree.toSpawn = {items::star};
    tree.treeRenderer = AddModel(root, garland.Around(10), Share({.emission = candle, .gloss = 0.9f}));
    tree.starPower = root.AddChild("StarSpot", {0, boughs - 4, -trunk - 4});
    tree.particleSys = AddEffect(root.AddChild("Sparkles", Vec3::up * 35),
                                 effects::Glitter().Scaled(2.5f).Denser(3).Filling({44, 50, 44}));
    tree.glowEffect = AddEffect(root.AddChild("Glow", Vec3::up * 77), effects::Glow().Scaled(5));
}

/// Adds a solid thing that counts hits for the present.
template <class Target>
Target& AddTarget(Present& present, SceneObject& object, Vec3 size) {
    // The view, the collider and the target go on one object, and the link back to the present is
    // set here, so callers fill in just what is special to their target.
    object.Add<NetworkView>();
    object.Add<BoxCollider>(size);
    auto& target = object.Add<Target>();
    target.present = present;
    return target;
}

void AddYellowBook(Present& present, Vec3 at) {
    // The full size is also the collider's. The covers are centred at 0.62 above and below and are
    // 0.25 thick, so they reach 0.745, just inside the half height of 0.75.
    constexpr Vec3 size{6, 1.5f, 4.5f};
    const Shape book =
        RoundedBox(size - Vec3{0.3f, 0.5f, 0.3f}, cream, 0) +
        RoundedBox(size.WithY(0.25f), yellow).At(0, -0.62f, 0).Repeated(2, {0, 1.24f, 0}) +
        RoundedBox({size.x, size.y, 0.4f}, yellow).Striped(gold, 1.2f, Vec3::right).At(0, 0, -size.z / 2);
    AddTarget<YellowBook>(present, AddPart(present.object, "YellowBook", at, book), size);
}

void BuildMysteryPresent(SceneObject& root) {
    constexpr Vec3 size{8, 6, 8};
    auto& present = root.Add<Present>();
    present.netView = root.Add<NetworkView>();
    present.toSpawn = items::Treasures();
    present.toSpawn.Add(rides::tank);
    present.spawnSpot = root.AddChild("SpawnSpot", Vec3::up * 3);
    present.needed = 12;

    const Shape wall = RoundedBox({size.x, size.y, 0.3f}, white) + RoundedBox({1.3f, size.y + 0.05f, 0.4f}, gold, 0) +
                       Slab(StarOutline(0.8f), 0.4f, rose, 0).At(2.3f, -1.4f, 0).Repeated(2, {0, 2.4f, 0}).Mirrored();
    // The box's origin is its centre, 3 above the ground, so the collider spans 0 to 6.
    SceneObject& box = root.AddChild("Gift", Vec3::up * (size.y / 2));
    auto& gift = AddTarget<MysteryGift>(present, box, size);
    gift.sound = AddSound(box, sounds::Bonk);
    gift.toAdd = 0.07f;
    // Has to come after AddTarget, which adds the collider that is looked up here.
    present.botCollider = box.Get<Collider>();
    // A wall stands on a hinge at its foot that faces outwards, so one clip serves the four sides.
    // At yaw 0 the hinge is at {0, -2.85, 4} in the box, which is 0.15 above the ground. That is
    // half the wall's thickness, so a wall turned by 90 degrees lies flat on the ground.
    for (const float yaw : {0, 90, 180, 270}) {
        SceneObject& hinge =
            box.AddChild("Hinge", Quat::Yaw(yaw) * Vec3{0, -size.y / 2 + 0.15f, size.z / 2}, Quat::Yaw(yaw));
        SceneObject& side = AddPart(hinge, "Side", {}, wall.At(0, size.y / 2 - 0.15f, 0), finish::satin);
        Decorate(hinge, [](AnimatorController& moves) {
            // The wall stays upright until the key at 0.4 and then falls, and Hold leaves it lying
            // there.
            moves.On("Open", Clip(0.8f).Turn("Side", {{0.4f, 0, 0, 0}, {1, 90, 0, 0}})).Hold();
        });
        gift.boxes.Add(side.Get<MeshRenderer>());
        // Decorate must have run on the hinge first, since its animator is fetched here.
        present.sides.Add(hinge.Get<Animator>());
    }

    SceneObject& lid = root.AddChild("Lid", Vec3::up * size.y);
    AddPart(lid, "Cover", {}, RoundedBox({8.8f, 1.2f, 8.8f}, rose) + RibbonBow(2.6f, gold).At(0, 0.6f, 0),
            finish::satin);
    lid.SetLayer(layers::LooseItem);
    lid.Add<BoxCollider>(Vec3{8.8f, 1.2f, 8.8f});
    present.topBox = lid.Add<RigidBody>();
    // A kinematic body is not moved by forces, so the lid rests on the box and the downward force
    // set next has no effect until this is turned off.
    present.topBox->SetKinematic(true);
    present.topBox->SetConstantForce(Vec3::down * 15);
    // The clip sways the cover below the lid, which leaves the lid's own position to its rigid
    // body.
    present.anim =
        Decorate(lid, [](AnimatorController& moves) { moves.On("Open", Clip(0.33f).Sway("Cover", {0, 0, 8}, 3)); });
    // A book is 1.5 high and centred on its origin, so the four sit at 0.75, 2.25, 3.75 and 5.25,
    // touching without overlap and with the lowest on the ground.
    for (int i = 0; i < 4; ++i) AddYellowBook(present, {-13, 0.75f + 1.5f * static_cast<float>(i), 0});
}

} // namespace

// BuildStarTree reads this template when it runs, so a tree must not be built before it has been
// initialised.
const Template items::star{"StarPower", BuildStar};
const Template items::starTree{"StarTree", BuildStarTree};
const Template items::mysteryPresent{"MysteryPresent", BuildMysteryPresent};

} // namespace tolvenar
