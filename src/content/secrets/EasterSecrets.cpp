/*
 * Builds a rainbow gate of two mirrored wings, with its flourish, a signpost, a key and a unicorn
 * that starts with its mount locked. One wing shape is drawn from its hinge, flipped for the right
 * side and given a collider; the placing function then hangs both on hinges and hands the parts to
 * the gate component.
 */
#include "content/maps/easter/EasterLand.h"
#include "content/secrets/SecretKit.h"
#include "content/vehicles/Rides.h"
#include "game/world/secrets/UnicornGate.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr float wingWidth = easter::unicornGateWidth / 2, wingHeight = 11;

/// From its hinge along +x.
Shape Wing() {
    Shape wing = Capsule({0, 1.5f, 0}, {wingWidth, 1.5f, 0}, 0.3f, gold) +
                 Tube({{0, 7, 0}, {4, 8, 0}, {wingWidth, 10, 0}}, 0.3f, gold);
    for (float x = 1; const Color color : {red, orange, yellow, green, sky}) {
        const float top = 8.2f + x * x * 0.045f;
        wing += Capsule({x, 0.5f, 0}, {x, top, 0}, 0.22f, white) + Ball(0.5f, color).Glowing(0.4f).At(x, top, 0);
        x += 1.5f;
    }
    const Shape lock = Slab(HeartOutline(2), 0.9f, rose) + Slab(CircleOutline(0.45f), 1, ink, 0);
    // Cutting at x 0 leaves half a heart on the wing's free edge; the mirrored wing supplies the
    // other half.
    return wing + lock.Cut(-3, 0, Vec3::right).At(wingWidth, 4.5f, 0);
}

/// `side` is 1 for the left wing and -1 for the right.
void AddWing(SceneObject& hinge, float side) {
    SceneObject& wing = AddPart(hinge, "Wing", {}, Wing().Scaled(side, 1, 1), finish::glossy);
    // The left hinge starts with a quarter turn about x; clearing the wing's world rotation keeps
    // it upright.
    wing.SetRotation({});
    wing.SetLayer({});
    // Only the shape was mirrored, so the box needs `side` too: on the right it spans 0 to
    // -wingWidth.
    wing.Add<BoxCollider>(Vec3{wingWidth, wingHeight, 0.8f}, Vec3{side * wingWidth / 2, wingHeight / 2, 0});
}

} // namespace

void PlaceEasterSecrets(Scene& scene) {
    SceneObject& root = scene.Add("UnicornGate", easter::unicornGate);
    auto& gate = AddSecret<UnicornGate>(root, 9, {0, 2, 0});
    gate.leftGate = root.AddChild("LeftGate", {-wingWidth, 0, 0}, Quat::Euler(-90, 0, 0));
    gate.rightGate = root.AddChild("RightGate", {wingWidth, 0, 0});
    AddWing(*gate.leftGate, 1);
    AddWing(*gate.rightGate, -1);
    gate.flourish = AddFlourish(root, {0, 6, 0}, effects::Confetti().With(effects::Hearts()).Scaled(2), sounds::Secret);
    AddEntrance(*gate.flourish, {0, 14, 12}, effects::Firework(pink), sounds::Neigh);
    gate.unicorn = PlaceRide(scene, rides::unicorn, easter::unicornStall, 180).Get<Item>();
    SetMountLocked(*gate.unicorn, true);
    AddSignpost(root.AddChild("Front", {}, Quat::Yaw(180)), {-15, 0, 3}, "The key has flown off.\nFollow its rainbow!",
                KeyShape(pink, Slab(HeartOutline(1), 0.35f, pink)).Turned(0, 90, 0));
    PlaceUnicornKey(scene, {}, 36);
}

} // namespace tolvenar
