#pragma once

#include "content/creatures/guardians/GuardianKit.h"
#include "content/items/ItemKit.h"
#include "content/maps/MapKit.h"
#include "content/secrets/Secrets.h"
#include "game/world/secrets/Keys.h"
#include "game/world/secrets/Secret.h"

namespace tolvenar {

class MechaMouseText;

/// The look of a piece that has yet to be brought.
inline const SharedMaterial missingPiece =
    Share({.color = {0.5f, 0.8f, 1, 0.35f}, .emission = {0.2f, 0.4f, 0.6f}, .blend = Blend::Transparent});

/// Gives a secret its view and, with a `radius`, the volume that its keys must touch.
void WireSecret(Secret& secret, float radius, Vec3 centre);

template <class T>
T& AddSecret(SceneObject& root, float radius = 0, Vec3 centre = {}) {
    T& secret = root.Add<T>();
    WireSecret(secret, radius, centre);
    return secret;
}

/// A key lies under a shaft of light, to be seen from afar. Returns its model.
SceneObject& WireKey(KeyItem& key, const Shape& shape, Color light, Vec3 tilt);

/// `shape` is given as it is carried.
template <class T>
T& PlaceKey(Scene& scene, std::string name, Vec3 ground, const Shape& shape, Color light, Vec3 tilt = {}) {
    T& key = scene.Add(std::move(name), ground + Vec3::up).Add<T>();
    WireKey(key, shape, light, tilt);
    return key;
}

/// Lifts a shape to ride on a Bixel's head.
Shape OnHead(const Shape& shape);
/// An old key along +z, from its grip.
Shape KeyShape(Color color, const Shape& bow);
/// The key that flies round `centre`, for the unicorn or the narwhal.
void PlaceUnicornKey(Scene& scene, Vec3 centre, float radius);
/// Deals the keys out over the points on the ground, afresh for each match.
void Scatter(Scene& scene, List<Ref<Item>> keys, const List<Vec3>& spots);
/// Takes an item out of play until its secret activates it.
Item& HoldBack(Item& item);

/// Stands a creature on `ground`, in the space of `site`.
SceneObject& PlaceCreature(Scene& scene, std::string_view name, const SceneObject& site, Vec3 ground = {});

/// The same, inactive.
template <class T = AIBot>
T& PlaceSleeper(Scene& scene, std::string_view name, const SceneObject& site, Vec3 ground = {}) {
    SceneObject& creature = PlaceCreature(scene, name, site, ground);
    creature.SetActive(false);
    return *creature.Get<T>();
}

/// Points for something to follow, as children of a new object.
List<Ref<SceneObject>> AddRoute(Scene& scene, const List<Vec3>& points);
/// An inactive child that bursts and sounds when it is activated.
SceneObject& AddFlourish(SceneObject& parent, Vec3 at, const ParticleEffect& effect,
                         const AudioClip& sound = sounds::Chime);
MechaMouseText& AddTitle(SceneObject& den, Vec3 at, Color color);
/// A board with a riddle of two short lines, and the thing that is wanted on top. It faces +z of `site`.
void AddSignpost(SceneObject& site, Vec3 at, const char* riddle, const Shape& wanted);
/// Blocks characters, but not the navigation meshes: for what will be gone, or out of the way.
template <class T, class... Args>
void AddPassingObstacle(SceneObject& parent, Args... args) {
    SceneObject& body = parent.AddChild("Obstacle");
    body.SetLayer({});
    body.Add<T>(args...).navRole = NavRole::Ignored;
}

} // namespace tolvenar
