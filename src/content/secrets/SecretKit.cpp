/*
 * Builds the scene objects from which the maps' secrets are put together: keys and their hiding
 * places, triggers, signposts, titles, flourishes and creatures. Most functions add an object, fit
 * its components and hand back a reference for the caller to wire further. WireKey is the common
 * base of a key, for PlaceKey as well as for the flying unicorn key, whose path comes from
 * AddRoute. Where a site or parent is passed, positions are local to it.
 */
#include "content/secrets/SecretKit.h"

#include "engine/ui/WorldLabels.h"
#include "game/Layers.h"
#include "game/items/ItemLure.h"
#include "game/match/sync/TransformSync.h"
#include "game/world/movers/Props.h"
#include "game/world/secrets/Dens.h"
#include "game/world/secrets/UnicornGate.h"

namespace tolvenar {

using namespace palette;

void WireSecret(Secret& secret, float radius, Vec3 centre) {
    secret.netView = secret.object.Add<NetworkView>();
    // With no radius, the default of AddSecret, the object keeps its own layer and gets no
    // trigger.
    if (radius <= 0) return;
    secret.object.SetLayer(layers::PickUpTrigger);
    AddTrigger<SphereCollider>(secret.object, radius, centre);
}

SceneObject& WireKey(KeyItem& key, const Shape& shape, Color light, Vec3 tilt) {
    static const SharedMaterial beam = Share({.blend = Blend::Additive, .unlit = true});
    SceneObject& model = WireItem(key, {.shape = shape, .halo = light, .tilt = tilt});
    // The colour runs to black at the top, and black adds nothing in an additive blend, so the
    // shaft melts into the air instead of ending in an edge.
    const Shape shaft = Lathe({{1.6f, 0}, {1.1f, 8}, {0.8f, 26}}, light * 0.4f, 10).Faded(Color::black, 0, 26);
    AddPart(key.lure->object, "Shaft", {}, shaft, beam);
    AddVanishing(key, effects::Sparkle(light), sounds::PickUp);
    return model;
}

Shape OnHead(const Shape& shape) { return shape.Standing().At(0, 0.6f, 0); }

Shape KeyShape(Color color, const Shape& bow) {
    // Two teeth, at z 2.2 and 2.75, so that both hang from the shaft, which ends at 2.9.
    const Shape teeth = RoundedBox({0.25f, 0.8f, 0.3f}, color).At(0, -0.4f, 2.2f).Repeated(2, {0, 0, 0.55f});
    return Capsule({0, 0, 0.2f}, {0, 0, 2.9f}, 0.18f, color) + teeth + bow.Turned(0, 90, 0).At(0, 0, -0.3f);
}

void PlaceUnicornKey(Scene& scene, Vec3 centre, float radius) {
    constexpr int corners = 12;
    List<Vec3> round;
    // Twelve points, 30 degrees apart. The remainder is a whole number, so the heights alternate
    // between 1.5 and 2.5 above the centre and the flight bobs.
    for (int i = 0; i < corners; ++i)
        round.Add(centre + Quat::Yaw(360.f * static_cast<float>(i) / corners) * Vec3{0, 1.5f + i % 2, radius});

    // Starts on the last point, one step before the first in the ring.
    auto& key = scene.Add("UnicornKey", round.back()).Add<UnicornKey>();
    SceneObject& model = WireKey(key, KeyShape(white, Slab(HeartOutline(1), 0.35f, white)).Scaled(1.2f), pink, {});
    AddPartPair(model, "Wing", {0.1f, 0.2f, 1}, Ellipsoid({1.3f, 0.1f, 0.6f}, white).At(1.2f, 0, 0).Glowing(0.5f));
    key.anim = Decorate(
        model, [](AnimatorController& moves) { moves.Rest(Clip(0.3f).Sway("RightWing", {0, 0, 45}).BothSides()); });
    // Physics must not push or drop the key, since its place comes from the route.
    key.object.Get<RigidBody>()->SetConstraints(Freeze::All);
    key.t = key.object.Add<TransformSync>();
    key.vis = key.object.Add<UnicornKeyVisual>();
    key.vis->keyRend = model.Get<MeshRenderer>();
    key.vis->trail = AddTrail(key.lure->object.AddChild("Trail", {0, 2, 0}), effects::Streak(white, 1.6f), 3);
    key.vis->colors = {red, orange, yellow, green, sky, blue, purple};
    key.vis->moveSpots = AddRoute(scene, round);
}

List<Ref<SceneObject>> AddRoute(Scene& scene, const List<Vec3>& points) {
    SceneObject& route = scene.Add("Route");
    for (const Vec3 point : points) route.AddChild("Point", point);
    return route.Children();
}

void Scatter(Scene& scene, List<Ref<Item>> keys, const List<Vec3>& spots) {
    // The dealer stands one unit up and the spots are its children, so a spot at (3, 0, 5) on the
    // ground becomes a place at (3, 1, 5), the height at which PlaceKey sets a key.
    SceneObject& dealer = scene.Add("Hiding places", Vec3::up);
    dealer.Add<NetworkView>();
    auto& findables = dealer.Add<MoveFindables>();
    findables.items = std::move(keys);
    for (const Vec3 spot : spots) findables.possibleMoveSpots.Add(dealer.AddChild("Spot", spot));
}

// Looks the view and the body up on the item's own object, so both must have been added before
// this call.
Item& HoldBack(Item& item) {
    // Calls reach it before it has been created.
    item.netView = item.object.Get<NetworkView>();
    item.rb = item.object.Get<RigidBody>();
    item.object.SetActive(false);
    return item;
}

SceneObject& PlaceCreature(Scene& scene, std::string_view name, const SceneObject& site, Vec3 ground) {
    SceneObject& creature = scene.Place(CreatureNamed(name), site.ToWorld(ground), site.Rotation());
    // The agent's base offset is the height of the object's origin above its feet; without the
    // lift the creature would start sunk into the ground. The named template needs both a NavAgent
    // and an AIBot, as both are used unconditionally.
    creature.Move(Vec3::up * creature.Get<NavAgent>()->baseOffset);
    creature.Get<AIBot>()->removable = false;
    return creature;
}

SceneObject& AddFlourish(SceneObject& parent, Vec3 at, const ParticleEffect& effect, const AudioClip& sound) {
    SceneObject& flourish = parent.AddChild("Flourish", at);
    AddEntrance(flourish, {}, effect, sound);
    flourish.SetActive(false);
    return flourish;
}

MechaMouseText& AddTitle(SceneObject& den, Vec3 at, Color color) {
    Text& text = AddWorldText(den, "", at, 5);
    text.color = color;
    auto& title = text.object.Add<MechaMouseText>();
    title.textMesh = text;
    return title;
}

void AddSignpost(SceneObject& site, Vec3 at, const char* riddle, const Shape& wanted) {
    const Vec3 size = wanted.ToMesh()->GetBounds().Size(), middle = wanted.ToMesh()->GetBounds().Center();
    // Centred first, so that scaling and turning work about the middle, then sized to make the
    // longest side 2.6: a shape of 2 by 5.2 by 1 is halved. The shape must have some extent, as
    // its size is the divisor.
    const Shape emblem = wanted.At(-middle).Scaled(2.6f / std::max({size.x, size.y, size.z})).Standing().Glowing(0.35f);
    const Shape board = RoundedBox({10, 3, 0.5f}, darkWood) + RoundedBox({10.5f, 3.5f, 0.3f}, paleWood);
    SceneObject& sign = AddPart(site, "Signpost", at,
                                Cylinder(0.35f, 3, wood).Standing() + board.At(0, 4.5f, 0) + emblem.At(0, 6.4f, 0));
    // The board is 0.5 thick, so its face is at z 0.25 and the words float just in front of it.
    Text& text = AddWorldText(sign, riddle, {0, 4.5f, 0.3f}, 0.78f, false);
    // Half a turn makes the words readable from the +z side.
    text.object.SetLocalEuler({0, 180, 0});
    text.color = cream;
}

} // namespace tolvenar
