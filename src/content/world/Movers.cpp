/*
 * Makes the templates for things that throw, lift, push, carry or rescue Bixels, along with a hoop
 * for show and the train's track. Each function copies its settings into a build function, which
 * adds the looks, sounds and the game component that does the work. Where Bixels must be noticed,
 * a trigger volume shares an object with the component that reacts to it. Solid parts go on child
 * objects, because an object has one layer and the volume's layer is not the solid one.
 */
#include "content/world/Movers.h"

#include "content/art/Art.h"
#include "content/art/Effects.h"
#include "content/sound/Sounds.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/match/sync/RigidbodyMovementSync.h"
#include "game/world/movers/BixelCannon.h"
#include "game/world/movers/Pads.h"
#include "game/world/movers/Platforms.h"
#include "game/world/movers/Props.h"
#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr float bixelMiddle = 2; // above its feet

// `base` is the middle of the box's floor, not of the box: the trampoline's volume, 0.8 high on a
// base of 1.4, reaches from 1.4 to 2.2. This changes the layer of the object itself, so do not use
// it on one that has to be solid.
void AddVolume(SceneObject& object, Vec3 size, Vec3 base = {}) {
    object.SetLayer(layers::HitCharacterOnly);
    AddTrigger<BoxCollider>(object, size, base + Vec3::up * (size.y / 2));
}

/// A child that is seen, and solid to the hull of `body`.
SceneObject& AddSolid(SceneObject& parent, const Shape& look, const Shape& body, SharedMaterial material) {
    SceneObject& part = AddPart(parent, "Solid", {}, look, std::move(material));
    part.SetLayer(layers::Default);
    // The convex form closes hollows, so `body` can be a plainer shape than the one that is seen.
    part.Add<MeshCollider>(body.ToMesh(), MeshCollider::Form::Convex);
    return part;
}

// Characters are placed by their middle, so a point on the ground has to be lifted by 2, or the
// feet would end up below it.
SceneObject& AddLanding(SceneObject& parent, Vec3 ground) {
    return parent.AddChild("Landing", ground + Vec3::up * bixelMiddle);
}

} // namespace

Template TrampolineOf(Color rim, float speed) {
    return {"Trampoline", [=](SceneObject& root) {
                const Shape cushion = Torus(4.7f, 0.9f, white).Swirled(rim, 1.85f, 0).At(0, 1.3f, 0);
                const Shape skirt = Cone(6, 1.2f, rim * 0.7f, 4.8f).Standing();
                // The hull is a plain cone with a flat top at 1.4, just where the trigger volume
                // begins.
                AddSolid(root, cushion + skirt, Cone(7, 1.4f, rim, 4.6f).Standing(), finish::satin);
                const Shape star = Slab(StarOutline(2.2f), 0.2f, yellow, 0).Turned(90, 0, 0).Glowing(0.4f);
                AddPart(root, "Mat", {0, 1.4f, 0}, Ellipsoid({4.2f, 0.3f, 4.2f}, navy) + star.At(0, 0.3f, 0));
                Decorate(root, [](AnimatorController& moves) {
                    // The mat jumps to 7 times its height after 0.2 of the clip, 0.09 seconds,
                    // then dips and swings up again more weakly. The keys address the part by its
                    // name, "Mat".
                    moves.On("Bounce",
                             Clip(0.45f).Scale("Mat", {{0.2f, 1, 7, 1}, {0.5f, 1, 0.5f, 1}, {0.7f, 1, 3, 1}}));
                });
                AddVolume(root, {7, 0.8f, 7}, {0, 1.4f, 0});
                auto& pad = root.Add<Trampoline>();
                pad.speed = speed;
                pad.sound = AddSound(root, sounds::Boing);
            }};
}

Template AirVentOf(float height, Color rim) {
    return {"AirVent", [=](SceneObject& root) {
                const Shape grate = Torus(2.4f, 0.14f, silver) + Capsule({0, 0, 0}, {0, 0, 4}, 0.14f, silver).Around(6);
                AddModel(root,
                         Torus(4, 0.7f, rim).At(0, 0.3f, 0) + Disc(4, ink).At(0, 0.1f, 0) +
                             grate.Detail(0.5f).At(0, 0.8f, 0),
                         finish::glossy);
                const Shape blade = Ellipsoid({1, 0.1f, 1.6f}, sky).Turned(0, 0, 14).At(0, 0, 1.8f);
                AddPart(root, "Fan", {0, 0.4f, 0}, blade.Detail(0.6f).Around(4).Glowing(0.3f)).Add<Fan>();
                // Life times speed is `height`, so the visible draught ends where the trigger
                // volume ends, whatever the rise speed is.
                const Emitter draught{.facing = Emitter::Facing::Motion,
                                      .rate = 26,
                                      .life = height / AirVent::riseSpeed,
                                      .size = {1.2f, 2},
                                      .color = white,
                                      .speed = AirVent::riseSpeed,
                                      .angle = 0,
                                      .area = {3, 0, 3}};
                AddPlayingEffect(root, {.emitters = {draught}, .duration = 1, .loop = true});
                AddSound(root, sounds::Whirl, {.volume = 0.25f, .playOnEnable = true});
                AddVolume(root, {7, height, 7});
                root.Add<AirVent>();
            }};
}

Template SlideOf(Color arrows) {
    return {"Slide", [=](SceneObject& root) {
                const Outline2D chevron{{1, 0}, {-0.8f, 2.6f}, {-2, 2.6f}, {-0.3f, 0}, {-2, -2.6f}, {-0.8f, -2.6f}};
                // The arrows are laid flat and point along +x. Three of them, 2.2 apart from -1.7
                // on, reach from -3.7 to 3.7 and so lie centred on the strip.
                const Shape marks = Slab(chevron, 0.2f, arrows, 0).Turned(90, 0, 0).Repeated(3, {2.2f, 0, 0});
                AddModel(root, marks.Glowing(0.8f).At(-1.7f, 0.1f, 0)).castsShadow = false;
                AddVolume(root, {5, 2, 7});
                root.Add<Slide>().sound = AddSound(root, sounds::Dash);
            }};
}

Template MovingPlatformOf(Shape deck, Vec3 travel, float seconds, SharedMaterial material) {
    return {"MovingPlatform", [=](SceneObject& root) {
                SceneObject& solid = AddSolid(root, deck, deck, material);
                // Kinematic, so the deck goes where it is put and is not pushed about by forces or
                // gravity.
                solid.Add<RigidBody>().SetKinematic(true);
                const Vec3 size = deck.ToMesh()->GetBounds().Size();

                // A child of the deck, so that it travels along. The box reaches from 0 to 10 and
                // is centred on the origin, which fits a deck that has its top at height 0 and its
                // middle there too.
                SceneObject& aboard = solid.AddChild("Aboard");
                aboard.SetLayer(layers::PickUpTrigger); // which meets vehicles too
                AddTrigger<BoxCollider>(aboard, size.WithY(10), Vec3::up * 5);
                aboard.Add<ChildBixel>();

                // The deck goes by the master's clock, so that riders are carried alike everywhere.
                auto& platform = root.Add<MovingPlatform>();
                platform.netView = root.Add<NetworkView>();
                auto& stream = root.Add<RigidbodyMovementSyncSpecific>();
                // The moving child is what gets synced, as the root stays where it was placed.
                stream.toPos = stream.toRot = solid;
                platform.toMove = solid;
                // The root itself marks one end and a child of it the other. Moving the root
                // instead of the deck would drag both ends along.
                platform.endPos = root;
                platform.startPos = root.AddChild("Far end", travel);
                platform.time = seconds;
            }};
}

Template LaunchCannonTo(Vec3 landing, float seconds) {
    return {"LaunchCannon", [=](SceneObject& root) {
                const Quat aim = Quat::Euler(42, 0, 0);
                const Vec3 breech{0, 3.6f, -1};
                // Pairs of radius and height. The outline goes up to the mouth at 9 and back down
                // inside to 6.5, which leaves a bore 2.5 deep.
                const Outline2D profile{{0, -3.2f}, {2.2f, -2.4f}, {3.2f, 0},    {2.7f, 7}, {3.4f, 7.4f},
                                        {3.4f, 9},  {2.3f, 9},     {2.3f, 6.5f}, {0, 6.5f}};
                const Shape barrel = Lathe(profile, navy).Banded(red, 1.5f, 3.5f).Banded(gold, 7, 9.1f);
                const Shape wheel = Torus(2.6f, 0.55f, darkWood) + Ball(0.9f, gold) +
                                    Capsule({0, 0, 0}, {0, 0, 2.5f}, 0.3f, paleWood).Detail(0.5f).Around(6);
                const Shape mat =
                    Disc(3.4f, red) + Torus(3.4f, 0.25f, gold).Glowing(0.6f) +
                    Slab({{0, 2.4f}, {2, -1.4f}, {0, -0.4f}, {-2, -1.4f}}, 0.2f, yellow, 0).Turned(90, 0, 0).Glowing();
                AddModel(root,
                         barrel.Turned(aim).At(breech) + wheel.Turned(0, 0, 90).At(3.8f, 3.1f, 0).Mirrored() +
                             mat.At(0, 0.15f, -7),
                         finish::satin);
                // The volume spans z from -8.5 to -3.5 and stops half a unit short of the
                // carriage, which begins at -3.
                AddVolume(root, {5, 4, 5}, {0, 0, -6});

                auto& cannon = root.Add<BixelCannon>();
                // The 9 is the height of the mouth in the profile, so change both together. Tilted
                // by 42 degrees, the muzzle comes to about height 10.3 and z 5.
                cannon.bixelPos = root.AddChild("Muzzle", breech + aim * Vec3::up * 9, aim);
                cannon.lerpPos = AddLanding(root, landing);
                cannon.lerpTime = seconds;
                cannon.blast = AddSound(root, sounds::Cannon);
                cannon.fuse.particles = {AddEffect(root.AddChild("Fuse", {0, 6.5f, -3}), effects::Sparks().Scaled(2))};
                cannon.explode.particles = {AddEffect(*cannon.bixelPos, effects::Explosion().Scaled(0.6f)),
                                            AddEffect(*cannon.bixelPos, effects::Confetti())};

                // The carriage needs its own object for the solid layer, and is marked as an
                // obstacle for path finding.
                SceneObject& carriage = root.AddChild("Carriage");
                carriage.SetLayer(layers::Default);
                carriage.Add<BoxCollider>(Vec3{8, 6, 6}, Vec3{0, 3, 0}).navRole = NavRole::Obstacle;
            }};
}

// The cannon turns about the vertical alone and stays upright, while the landing is changed from
// world space to its own. From {10, 0, 0} to {40, 5, 0} it faces +x, and the landing becomes {0,
// 5, 30}. The two points must differ in x or z, or there is no direction to face.
SceneObject& PlaceLaunchCannon(Scene& scene, Vec3 position, Vec3 landing, float seconds) {
    const Pose pose{position, Quat::LookRotation((landing - position).Flat())};
    return scene.Place(LaunchCannonTo(pose.ToLocal(landing), seconds), position, pose.rotation);
}

Template BotRescueOf(Vec3 size, List<Vec3> spots) {
    return {"BotRescue", [=](SceneObject& root) {
                AddVolume(root, size);
                auto& rescue = root.Add<TeleportBixelBots>();
                // The spots are offsets from the box's own position, not points of the world.
                for (const Vec3 spot : spots) rescue.possibleSpots.Add(AddLanding(root, spot));
            }};
}

Template HoopOf(float radius, Color color, float speed) {
    return {"Hoop", [=](SceneObject& root) {
                // The ring is made lying flat; the quarter turn stands it up with its hole along
                // z. It gets no collider.
                const Shape ring = Torus(radius, 0.6f, white).Swirled(color, 2).Turned(90, 0, 0).Glowing(0.5f);
                AddModel(root, ring, finish::glossy);
                root.Add<HoopRotate>().speed = speed;
            }};
}

Template TrainTrack() {
    // This piece is not placed here but handed to the generator as a template. Its rails are 4.65
    // long and its sleeper 1.5, which leaves gaps between sleepers when rails meet.
    const Template piece("Track", [](SceneObject& root) {
        const Shape rails = RoundedBox({0.5f, 0.5f, 4.65f}, silver, 0).At(1.8f, 0.5f, 0).Mirrored();
        AddModel(root, RoundedBox({6, 0.3f, 1.5f}, paleWood, 0).At(0, 0.25f, 0) + rails, finish::satin);
    });
    return {"TrainTrack", [=](SceneObject& root) { root.Add<TrainTrackGenerator>().track = piece; }};
}

} // namespace tolvenar
