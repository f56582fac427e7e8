/*
 * Builds templates for two trigger boxes that grant buffs, one of fire and one of ice. Both set up
 * their box through the same helper, then add a zone component and hand it a second template with
 * the look and sound of the buff. The builders run later than the calls that return them, so each
 * lambda holds its own copy of the size.
 */
#include "content/world/Zones.h"

#include "content/art/Art.h"
#include "content/art/Effects.h"
#include "content/sound/Sounds.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/items/Effect.h"
#include "game/world/zones/ShieldZones.h"
#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

void AddZoneVolume(SceneObject& zone, Vec3 size) {
    zone.SetLayer(layers::HitCharacterOnly);
    zone.Add<NetworkView>();
    // Lifting the box by half its height stands it on the zone's position: a height of 4 has its
    // centre at 2 and spans 0 to 4.
    AddTrigger<BoxCollider>(zone, size, Vec3::up * (size.y / 2));
}

void BuildFireShield(SceneObject& shield) {
    AddPlayingEffect(shield.AddChild("Flames", {0, -1.5f, 0}), effects::Fire().Filling({3, 1, 3}));
    AddSound(shield, sounds::Ignite, {.playOnEnable = true});
}

void BuildIceCoat(SceneObject& coat) {
    coat.Add<Effect>().b = BuffIcons::BUFFICONS::iceShield;
    AddPart(coat, "Ice", {}, RoundedBox({1.25f, 1.25f, 1}, palette::ice, 0.25f).Faceted(), finish::glass)
        .Add<IceBlock>();
    AddPlayingEffect(coat, effects::Frost());
    AddSound(coat, sounds::Freeze, {.playOnEnable = true});
}

} // namespace

Template FireZoneOf(Vec3 size) {
    return {"FireZone", [size](SceneObject& root) {
                AddZoneVolume(root, size);
                auto& zone = root.Add<FireZone>();
                zone.fireShield = Template("FireShield", BuildFireShield);
                zone.buffDuration = 15;
            }};
}

Template FreezerZoneOf(Vec3 size) {
    return {"FreezerZone", [size](SceneObject& root) {
                AddZoneVolume(root, size);
                root.Add<FreezeZone>();
                auto& zone = root.Add<BuffZone>();
                zone.b = BuffZone::Buff::ice;
                zone.effect = Template("IceCoat", BuildIceCoat);
                // The mist fills a height of 2 however tall the box is; only width and depth
                // follow the zone.
                AddPlayingEffect(root.AddChild("Mist", {0, 2, 0}), effects::Frost().Scaled(2).Filling(size.WithY(2)));
            }};
}

} // namespace tolvenar
