#pragma once

#include "content/items/DamageKit.h"
#include "game/items/Item.h"

namespace tolvenar {

/// What sets one item's body apart from another's.
struct ItemLook {
    /// Given as it is held: round the grip, pointing along +z. A prop's stands on height 0.
    Shape shape;
    SharedMaterial material = finish::satin;
    /// The moving parts that the recipe adds to the model itself, for the icon and for centring.
    Shape parts;
    const AudioClip* sound = nullptr; // of a use
    Color halo = palette::gold;
    /// How it is turned where it lies, and on its icon.
    Vec3 tilt;
    /// A prop is used where it stands: its body is frozen and it does not hover.
    bool prop = false;
    float reach = 3.5f;
};

/// Gives an item its view, body, "Interact" reach, outline, sounds, icon and `itemSpawnId`. While it can be taken it
/// hovers and turns over a halo. Returns the model, which is where moving parts, muzzles and hand spots belong.
SceneObject& WireItem(Item& item, const ItemLook& look);

/// `auto [bow, model] = AddItem<BixelBow>(root, {.shape = ...});`
template <class T>
std::pair<T&, SceneObject&> AddItem(SceneObject& root, const ItemLook& look) {
    T& item = root.Add<T>();
    return {item, WireItem(item, look)};
}

/// The reach alone, for a ride or anything else with a body of its own making.
SceneObject& AddReach(SceneObject& item, float radius, Vec3 centre = {});
/// A soft ring of light on the ground.
SceneObject& AddHalo(SceneObject& parent, Vec3 at, Color color, float radius = 2);
/// Returns a child that bobs and turns.
SceneObject& AddTurntable(SceneObject& parent, Vec3 at);
/// A shape, photographed when the picture is first shown.
Picture ItemIcon(const Shape& shape, SharedMaterial material = {});
/// The harmless puff in which a spent item goes.
void AddVanishing(Item& item, const ParticleEffect& effect = effects::Puff(), const AudioClip& sound = sounds::Pop);

} // namespace tolvenar
