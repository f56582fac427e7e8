/*
 * Turns a bare object with an `Item` on it into something that lies in the world and can be taken.
 * `WireItem` measures the tilted shape once, and those bounds size a prop's collider, the halo and
 * the hovering display. `AddBody` supplies the physics and `AddLure` the reach, halo and
 * turntable. The remaining functions are also open to recipes that need a single piece.
 */
#include "content/items/ItemKit.h"

#include "content/match/SpawnLists.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "engine/render/Photograph.h"
#include "game/Layers.h"
#include "game/characters/StaticStrings.h"
#include "game/items/ItemLure.h"

namespace tolvenar {
namespace {

constexpr float bodySize = 1;         // of the cube that a hand item rests on
constexpr float closeUp = 1.3f;       // more segments, as it is held before the camera
constexpr float hover = 0.9f;         // between the ground and the model
constexpr float smallestShown = 4.4f; // a smaller item is enlarged where it lies, to be seen from afar
constexpr float mostEnlarged = 2;

void AddBody(Item& item, const ItemLook& look, const Bounds& bounds) {
    SceneObject& root = item.object;
    root.SetLayer(layers::LooseItem);
    auto& body = root.Add<RigidBody>(1, look.prop ? Freeze::All : Item::parked);
    body.SetKinematic(look.prop);
    body.drag = 0.6f; // or a thrown one skids on across the map
    body.angularDrag = 2;
    // A hand item rests on a unit cube whatever its shape, while a prop's box fits its real
    // bounds.
    item.mainCol =
        look.prop ? root.Add<BoxCollider>(bounds.Size(), bounds.Center()) : root.Add<BoxCollider>(Vec3::one * bodySize);
}

void AddLure(Item& item, SceneObject& model, const ItemLook& look, const Bounds& bounds) {
    // The root of a hand item is the centre of its cube, so the ground is half a cube below. A
    // prop already stands on height 0.
    SceneObject& stand = item.object.AddChild("Lure", Vec3::down * (look.prop ? 0 : bodySize / 2));
    const Vec3 size = bounds.Size();
    AddReach(stand, look.reach, Vec3::up * 2);
    AddHalo(stand, {}, look.halo, look.prop ? std::max(size.x, size.z) * 0.75f + 0.5f : 2.5f);
    item.lure = stand.Add<ItemLure>();
    item.lure->model = model;
    if (look.prop) return;

    // The longest side decides: 3 gives about 1.47, 2 would give 2.2 but stops at 2, and 6 would
    // give 0.73 but stays at 1, so nothing shrinks.
    const float scale = std::clamp(smallestShown / std::max({size.x, size.y, size.z}), 1.f, mostEnlarged);
    // The turntable is at the model's middle, half its scaled height above the hover gap, so that
    // its lowest point rests 0.9 above the ground.
    item.lure->turntable = AddTurntable(stand, Vec3::up * (hover + size.y * scale / 2));
    // The centre was measured after the tilt, so subtracting it, scaled, puts the tilted model's
    // middle on the turning axis.
    item.lure->shown = {-bounds.Center() * scale, Quat::Euler(look.tilt), Vec3::one * scale};
    item.lure->Show(true);
}

} // namespace

SceneObject& WireItem(Item& item, const ItemLook& look) {
    SceneObject& root = item.object;
    const Shape whole = (look.shape + look.parts).Turned(Quat::Euler(look.tilt));
    const Bounds bounds = whole.ToMesh()->GetBounds();
    root.Add<NetworkView>();
    root.Add<Outline>().SetEnabled(false);
    AddBody(item, look, bounds);
    SceneObject& model = root.AddChild("Model");
    if (!look.shape.Empty()) AddModel(model, look.shape.Detail(closeUp), look.material);
    AddLure(item, model, look, bounds);
    if (look.sound) item.sound = AddSound(root, *look.sound);
    item.myIcon = ItemIcon(whole, look.material);
    // The id is looked up by the root's name, so the name has to be right before this runs.
    item.itemSpawnId = SpawnIdOf(root.name);
    return model;
}

SceneObject& AddReach(SceneObject& item, float radius, Vec3 centre) {
    SceneObject& reach = item.AddChild("Reach", centre);
    reach.tag = StaticStrings::Interact;
    reach.SetLayer(layers::PickUpTrigger);
    AddTrigger<SphereCollider>(reach, radius);
    return reach;
}

SceneObject& AddHalo(SceneObject& parent, Vec3 at, Color color, float radius) {
    static const SharedMaterial light = Share({.color = {1, 1, 1, 0.8f}, .blend = Blend::Transparent, .unlit = true});
    const Shape ring = Lathe({{radius, 0}, {radius - 0.12f, 0.14f}, {radius - 0.3f, 0.05f}}, color, 20);
    const Shape glow =
        Lathe({{radius, 0}, {radius, 1}, {radius, 3}}, color.WithAlpha(0.55f), 20).Faded(color.WithAlpha(0), -0.5f, 3);
    // The wall of light is added again inside out to show from both sides, and the lift of 0.1
    // keeps the ring from flickering against the ground.
    SceneObject& halo = AddPart(parent, "Halo", at + Vec3::up * 0.1f, ring + glow + glow.InsideOut(), light);
    halo.Add<BlobShadow>(radius * 0.7f);
    AddPlayingEffect(halo.AddChild("Glitter", {0, 2, 0}), effects::Glitter(color).Denser(0.25f).Filling({3, 3, 3}));
    return halo;
}

SceneObject& AddTurntable(SceneObject& parent, Vec3 at) {
    // The spindle keeps the offset `at`, while the clip moves only its child. The clip finds that
    // child by the name "Turntable", so rename both together.
    SceneObject& spindle = parent.AddChild("Spindle", at);
    SceneObject& turntable = spindle.AddChild("Turntable");
    Decorate(spindle, [](AnimatorController& moves) {
        moves.Rest(Clip(4).Spin("Turntable", {0, 360, 0}).Bob("Turntable", {0, 0.25f, 0}, 2));
    });
    return turntable;
}

Picture ItemIcon(const Shape& shape, SharedMaterial material) {
    const Vec3 size = shape.ToMesh()->GetBounds().Size();
    const bool seenFromTheSide = size.z > size.x * 1.3f;
    // Captured by value, as the photograph is taken after this function has returned.
    return Photograph({"Icon", [=](SceneObject& root) { AddModel(root, shape.Detail(2), material); }},
                      {.yaw = seenFromTheSide ? 65.f : 25.f, .pitch = 18});
}

void AddVanishing(Item& item, const ParticleEffect& effect, const AudioClip& sound) {
    item.destroyEffect = AddBurst(item.object.AddChild("Vanishing"), 0, 0.1f, effect, sound);
    // `WireDamage` left the collider switched off and listed it here. With the list empty, the
    // trigger no longer has it to switch on.
    item.destroyEffect->toDisable.clear(); // it touches nothing
}

} // namespace tolvenar
