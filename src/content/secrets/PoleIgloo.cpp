/*
 * Builds a locked igloo and the fishing place that yields its key. The igloo's root carries a door
 * component, which receives the dome, the hinged door, the walk marks, the eskimo figure, the
 * explosion and the ruins; figure and ruins start hidden. The fishing place is set up last, with
 * the rod, its line and animation, the fish, and a key that is held back. The rod's sound cues
 * depend on event names in its clips.
 */
#include "content/secrets/PoleSecrets.h"
#include "game/match/sync/TransformSync.h"
#include "game/world/secrets/Dens.h"
#include "game/world/secrets/FishingRod.h"

namespace tolvenar::pole {
namespace {

using namespace palette;

constexpr float iglooRadius = 9, porch = 11.5f;
constexpr Vec3 rodTip{0, 22, 7.5f}; // over the middle of the hole

Shape FishShape(Color color) {
    // The outline widens along +x, and the quarter turn sends +x to -z, so the tail spreads
    // backward from z -1 to -1.9.
    const Shape tail = Slab({{0, 0}, {0.9f, 0.7f}, {0.9f, -0.7f}}, 0.15f, color * 0.85f).Turned(0, 90, 0).At(0, 0, -1);
    const Shape fin = Slab({{-0.5f, 0}, {0.5f, 0}, {0.5f, 0.6f}}, 0.12f, color * 0.85f).Turned(0, 90, 0).At(0, 0.6f, 0);
    return (Ellipsoid({0.55f, 0.75f, 1.3f}, color).Banded(white, -0.1f, 0.2f, Vec3::forward) + tail + fin)
               .Glowing(0.4f) +
           ButtonEyes(0.16f, 0.34f).At(0, 0.25f, 0.9f);
}

Shape FishKeyShape() { return KeyShape(sky, FishShape(orange).Turned(0, 90, 0).At(0.6f, 0, 0)); }

Shape SnowBlock() { return RoundedBox({3.4f, 1.9f, 1.6f}, snow, 0.35f).Detail(0.4f).Glowing(0.15f); }

Shape Igloo() {
    Shape blocks =
        Dome(iglooRadius - 0.2f, sky).Glowing(0.6f) + Dome(2.4f, snow).Scaled(1, 0.4f, 1).At(0, iglooRadius - 0.2f, 0);
    // Six rings, from 6 to 71 degrees, hold 15, 15, 13, 11, 8 and 5 blocks as the circles shrink.
    // The last turn shifts each ring's joints against its neighbours, and the flat cap covers the
    // gap on top.
    for (float slope = 6; slope < 75; slope += 13) {
        const int count = static_cast<int>(16 * CosDegrees(slope));
        blocks += SnowBlock().At(0, 0, iglooRadius - 0.3f).Turned(-slope, 0, 0).Around(count).Turned(0, slope * 7, 0);
    }
    // Three ribs at z 8.5, 10 and 11.5 make a tunnel that ends at `porch`, the constant the hinge
    // and box collider also derive from.
    const Shape arch = Torus(3.6f, 1, snow)
                           .Scaled(1, 1, 1.7f)
                           .Turned(90, 0, 0)
                           .Glowing(0.15f)
                           .At(0, 0.4f, porch - 3)
                           .Repeated(3, {0, 0, 1.5f});
    const Shape aerial = Capsule({}, {0, 5, 0}, 0.15f, steel) +
                         Torus(0.9f, 0.15f, copper).At(0, 2, 0).Repeated(3, {0, 0.9f, 0}) +
                         Ball(0.7f, yellow).Glowing().At(0, 5.3f, 0);
    return blocks + arch + aerial.At(0, iglooRadius, 0);
}

Shape Ruins() {
    Shape blocks = SnowBlock().At(0, 0.9f, iglooRadius).Around(11) + Disc(7, navy).At(0, 0.1f, 0);
    Rng rng(8);
    // Each block is pushed out 11 to 18 units and only then turned about the centre, which lands
    // it outside the ring of radius 9.
    for (int i = 0; i < 16; ++i)
        blocks += SnowBlock()
                      .Turned(rng.Range(0.f, 60.f), rng.Range(0.f, 90.f), 0)
                      .At(0, 0.5f, rng.Range(11.f, 18.f))
                      .Turned(0, rng.Range(0.f, 360.f), 0);
    return blocks;
}

Item& PlaceFishKey(Scene& scene) {
    auto& key = PlaceKey<FishKey>(scene, "FishKey", fishingHole, FishKeyShape(), sky);
    AddEntrance(key.object, {}, effects::Splash().Scaled(2), sounds::Fanfare);
    return HoldBack(key);
}

// The part names must match those added in PlaceFishing, and the events "Bite" and "Reel" fire its
// cues of the same name. Pulling up spins the reel three full turns, 1080 degrees, in one second.
void RodMoves(AnimatorController& moves) {
    moves.Rest(Clip(2).Bob("Float", {0, 0.12f, 0}));
    moves
        .On("bob",
            Clip(0.5f).Move("Float", {{0.15f, 0, -1.2f, 0}, {0.85f, 0, -1, 0}}).Show("Alarm").Event(0.02f, "Bite"))
        .Fade(0.02f);
    moves.On("Pullup", Clip(1).Spin("Reel", {-1080, 0, 0}).Event(0.02f, "Reel"));
}

/// Keeps the line between the rod's tip and the hook.
class FishingLine : public Component {
public:
    Ref<LineRenderer> line;
    Ref<SceneObject> hook;

    // The ends are read again after each frame, so the line follows when rod or hook moves. `line`
    // and `hook` must be set before the first such call.
    void OnAfterFrame() override { line->SetEnds(object.Position(), hook->Position()); }
};

void PlaceFishing(Scene& scene) {
    // The root stands 7.5 to the side of the hole and its -90 yaw points local +z back at it, so
    // the rod's tip and the hook end up over the middle.
    SceneObject& root = scene.Add("FishingRod", fishingHole + Vec3::right * rodTip.z, Quat::Yaw(-90));
    auto [rod, model] = AddItem<FishingRod>(
        root, {.shape = Cylinder(0.9f, 1.6f, wood).Standing(), .halo = sky, .prop = true, .reach = 5});
    AddPart(model, "Pole", {}, Tube({{}, {0, 9, 0.4f}, {0, 18, 2.6f}, rodTip}, {0.35f, 0.14f}, white).Swirled(red, 1));
    AddPart(model, "Reel", {0.5f, 2.4f, 0},
            Cylinder(0.7f, 0.5f, gold).Turned(0, 0, 90) + Ball(0.25f, red).At(0.5f, 0.5f, 0));
    rod.hook = model.AddChild("Hook", rodTip.WithY(0.2f));
    AddPart(*rod.hook, "Float", {0, 0.3f, 0}, Ball(0.55f, white).Banded(red, 0, 1).Glowing(0.5f));
    AddPart(*rod.hook, "Alarm", {0, 2, 0},
            (Ball(0.35f, yellow) + Cone(0.2f, 1.8f, yellow, 0.45f).At(0, 1.5f, 0)).Glowing())
        .SetLocalScale(0);
    auto& line = model.AddChild("Tip", rodTip).Add<FishingLine>();
    line.line = AddLine(line.object, effects::Band(white, 0.08f));
    line.hook = rod.hook;
    rod.anim = Animate(model, RodMoves);
    AddCue(*rod.anim, "Bite", sounds::Splash, {}, 1.6f);
    AddCue(*rod.anim, "Reel", sounds::Ratchet, {});
    rod.bixelPos = root.AddChild("Angler", {0, 2.1f, -2.6f});
    rod.lSpot = root.AddChild("Grip", {-0.3f, 2.9f, -0.3f});
    rod.rSpot = root.AddChild("Crank", {0.9f, 2.4f, -0.3f});
    rod.camPos = root.AddChild("View", {9, 10, -2}, Quat::LookRotation({-9, -8.5f, 7.5f}));
    rod.myIcon = ItemIcon(FishShape(orange));
    rod.syncPriority = 0; // a joiner must have the key before hearing who holds it
    rod.fishKey = PlaceFishKey(scene);
    AddSignpost(scene.Add("Fishing sign", fishingHole + Vec3{7, 0, -9}, Quat::Yaw(90)), {},
                "Take the rod, and strike\nthe moment it bites!", FishShape(orange).Turned(0, 90, 0));

    SceneObject& fish = scene.Add("Fish", fishingHole + Vec3{-3, 0.2f, -3});
    AddPart(fish, "Body", {0, 0, -1}, FishShape(orange), finish::glossy);
    Decorate(fish, [](AnimatorController& moves) { moves.Rest(Clip(0.5f).Sway("Body", {0, 14, 0})); });
    fish.Add<NetworkView>();
    fish.Add<TransformSync>();
    rod.f = fish.Add<Fish>();
    rod.f->f = rod;
    rod.f->moveRange = 6;
}

} // namespace

void PlaceIgloo(Scene& scene) {
    // Flattening the direction drops any height difference, so the igloo faces the hole without
    // tilting.
    SceneObject& root = scene.Add("Igloo", iglooSite, Quat::LookRotation((fishingHole - iglooSite).Flat()));
    auto& door = AddSecret<EskimoDoor>(root, 7, {0, 2, porch});
    door.electricEskimo = PlaceSleeper(scene, "ElectricEskimo", root);
    door.igloo = AddPart(root, "Dome", {}, Igloo());
    // Colliders, sparks, door and sign hang under the dome, so switching it off removes them
    // together, while the ruins and the eskimo hang on the root and are unaffected.
    AddPassingObstacle<SphereCollider>(*door.igloo, iglooRadius);
    AddPassingObstacle<BoxCollider>(*door.igloo, Vec3{8, 6, 5}, Vec3{0, 3, porch - 2});
    AddPlayingEffect(door.igloo->AddChild("Sparks", {0, iglooRadius + 5.3f, 0}), effects::Electricity());

    door.iglooDoor = door.igloo->AddChild("Hinge", {-2.8f, 0, porch + 0.3f}, Quat::Euler(door.closedRot));
    const Shape leaf = Ellipsoid({3, 5.6f, 0.4f}, teal).Striped(teal * 0.85f, 1, Vec3::right) +
                       FishShape(gold).Turned(0, 90, 0).At(0, 3, 0.3f);
    // The hinge starts at closedRot; giving the leaf the root's world rotation makes it sit
    // straight in that pose, and later turns of the hinge swing it from there. The offset of 2.8
    // centres it on the doorway, and the cut removes the half of the ellipsoid below the ground.
    AddPart(*door.iglooDoor, "Leaf", {}, leaf.Cut(0, 7).At(2.8f, 0, 0)).SetRotation(root.Rotation());
    door.eskimoStart = root.AddChild("Inside", {0, 0, porch - 5});
    door.eskimoEnd = root.AddChild("Doorstep", {0, 0, porch + 3});
    door.fakeEskimo = AddPart(root, "Eskimo", door.eskimoStart->LocalPosition(), EskimoShape().Scaled(0.8f));
    AddEntrance(*door.fakeEskimo, {0, 5, 6}, effects::Hearts(), sounds::Yum);
    AddPlayingEffect(door.fakeEskimo->AddChild("Build-up", {0, 6, -4}), effects::Electricity(yellow).Scaled(4));
    AddSound(*door.fakeEskimo, sounds::Hum, {.playOnEnable = true});
    door.fakeEskimo->SetActive(false);

    door.explosion = AddFlourish(root, {0, 4, 0},
                                 effects::Explosion(sky).Scaled(1.3f).With(effects::Crumbs(snow).Denser(3).Scaled(5)),
                                 sounds::BigExplosion);
    door.explodeIgloo = AddPart(root, "Ruins", {}, Ruins());
    door.explodeIgloo->SetActive(false);
    door.eskimoText = AddTitle(root, {0, 20, 4}, sky);
    AddSignpost(*door.igloo, {11, 0, 9}, "Locked in! A fish\nswallowed my key.", FishKeyShape().Turned(0, 90, 0));
    PlaceFishing(scene);
}

} // namespace tolvenar::pole
