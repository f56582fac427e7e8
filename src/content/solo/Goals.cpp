/*
 * Fits goals with the trigger colliders that register a touch or a shot, and with the models,
 * lights and effects that make them easy to find. The Build functions each fill an empty root and
 * are handed out as templates, while the Make functions hold the parts that can also be put on an
 * existing object. What spins, bobs or turns to the camera sits on child objects, so the colliders
 * on the root keep still.
 */
#include "content/solo/Goals.h"

#include "content/art/Art.h"
#include "content/art/Effects.h"
#include "content/maps/ToyProps.h"
#include "content/sound/Sounds.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/match/solo/Objectives.h"
#include "game/world/motion/LookAt.h"
#include "game/world/motion/Spinners.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr float targetRadius = 3, hoopRadius = 7;
constexpr Vec3 balloonSize{1.3f, 1.6f, 1.3f};
constexpr float balloonHeight = 6.4f; // above the middle of the face

class Bob : public Component {
public:
    // The resting place is read once, at the start, so the object must already stand where it
    // belongs.
    void OnStart() override { rest = object.LocalPosition(); }
    void OnFrame() override {
        // Four radians a second make one bob last about 1.6 seconds. The offset runs from 0 to 1
        // and not below, so an arrow never dips under the height it was given.
        phase += Time::Delta() * 4;
        object.SetLocalPosition(rest + Vec3::up * (0.5f + 0.5f * std::sin(phase)));
    }

private:
    Vec3 rest;
    float phase = 0; // radians
};

// The callers model the shape in white, so that the material alone sets the hue. Light must not
// cast a shadow, hence the flag.
void AddLight(SceneObject& object, const Shape& shape, Color color, float opacity) {
    const SharedMaterial light = Share({.color = color.WithAlpha(opacity), .blend = Blend::Transparent});
    AddModel(object.AddChild("Light"), shape.Glowing(), light).castsShadow = false;
}

void BuildCheer(SceneObject& root) {
    AddPlayingEffect(root, effects::Confetti().With(effects::Stars()));
    // Not positional, so the chime is equally loud however far away the goal was reached.
    AddSound(root, sounds::Chime, {.playOnEnable = true, .positional = false});
}

void BuildTarget(SceneObject& root) {
    auto& target = root.Add<RedTarget>();
    MakeTarget(target);
    AddCheer(target);
    AddBeacon(root.AddChild("Beacon", {0, 9, 0}), red);
}

void BuildHoop(SceneObject& root) {
    auto& hoop = root.Add<TriggerObjective>();
    hoop.destroy = true;
    AddCheer(hoop);
    root.SetLayer(layers::HitCharacterOnly);
    // One unit lower than the radius, which sinks the foot of the ring into the ground so that one
    // can walk through.
    const Vec3 middle{0, hoopRadius - 1, 0};
    // The box is 11.9 wide, 13.3 high and only 2 deep, so it is met in the plane of the ring and
    // not in front of it.
    AddTrigger<BoxCollider>(root, Vec3{hoopRadius * 1.7f, hoopRadius * 1.9f, 2}, middle);
    // A torus lies flat; the quarter turn about x stands it up with its opening along z. The disc
    // of light shares this turn.
    SceneObject& upright = root.AddChild("Upright", middle, Quat::Euler(90, 0, 0));
    const Shape ring = Torus(hoopRadius, 0.7f, gold).Swirled(white, 1.6f).Glowing(0.6f);
    AddPart(upright, "Ring", {}, ring, finish::glossy).Add<Rotato>();
    AddLight(upright, Cylinder(hoopRadius, 0.1f, white, 0), yellow, 0.2f);
    AddBeacon(root.AddChild("Beacon", middle * 2.3f), yellow);
}

void BuildFinishFlag(SceneObject& root) {
    auto& finishLine = root.Add<TriggerObjective>();
    finishLine.destroy = true;
    // This also sets the layer, the trigger and the cheer, so none of them is repeated here.
    MakeRing(finishLine, 7);
    AddPart(root, "Flag", {}, props::Pennant(14, green).Glowing(0.3f)).Add<Rotato>();
    AddBeacon(root.AddChild("Beacon", {0, 15, 0}), lime);
}

} // namespace

void AddPointer(SceneObject& object, float height, float size) {
    // Half an outline, mirrored. The tip is at the origin, so scaling leaves it in place and the
    // part's height is the height of the tip. Help cards find the arrow by the name "Pointer".
    const Outline2D arrow = SymmetricOutline({{0, 0}, {1.6f, 1.9f}, {0.65f, 1.9f}, {0.65f, 3.6f}});
    SceneObject& pointer = AddPart(object, "Pointer", Vec3::up * height,
                                   Slab(arrow, 0.8f, orange).Glowing(0.7f).Scaled(size), finish::glossy);
    pointer.Add<Bob>();
    pointer.Add<LookAtCam>();
}

void AddBeacon(SceneObject& object, Color color) {
    constexpr float height = 110;
    // Starts as a point, is widest 5 units up and thins out to nothing at the top.
    AddLight(object, Lathe({{0, 0}, {1.1f, 5}, {0, height}}, white, 8), color, 0.6f);
}

void AddCheer(Goal& goal) { goal.cheer = {"Cheer", BuildCheer}; }

void MakeRing(TriggerObjective& place, float radius) {
    constexpr float height = 3;
    SceneObject& root = place.object;
    root.SetLayer(layers::HitCharacterOnly);
    // A square stands in for the circle: at radius 7 its sides are 5.25 from the middle and its
    // corners 7.4, just past the ring. It reaches from 0.2 to 3.2 above the ground.
    AddTrigger<BoxCollider>(root, Vec3{radius * 1.5f, height, radius * 1.5f}, Vec3::up * (height / 2 + 0.2f));
    AddPart(root, "Ring", {0, 0.3f, 0}, Torus(radius, 0.35f, orange).Swirled(yellow, 1.5f).Glowing()).Add<Rotato>();
    AddLight(root, Cylinder(radius, 0.3f, white, 0).At(0, 0.15f, 0), yellow, 0.45f);
    AddPlayingEffect(root, effects::Glitter().Filling({radius * 1.5f, height, radius * 1.5f}));
    AddCheer(place);
}

void MakeTarget(Health& target) {
    SceneObject& root = target.object;
    root.Add<NetworkView>();
    // On a scenery layer, so that they catch aim and shots: the face, the balloon that one aims at from afar, and the
    // bow and string between them, where aim would otherwise pass through to whatever lies far behind.
    AddTrigger<SphereCollider>(root, targetRadius);
    // Uses the balloon's longest half-axis, so the sphere is a little wider than the balloon at
    // its sides.
    AddTrigger<SphereCollider>(root, balloonSize.y, Vec3::up * balloonHeight);
    // From 2 to 5.6 up, which overlaps both spheres and leaves no gap for a shot between them.
    const float stringFrom = targetRadius - 1, stringTo = balloonHeight - balloonSize.y / 2;
    AddTrigger<CapsuleCollider>(root, 1, stringTo - stringFrom, Vec3::up * ((stringFrom + stringTo) / 2));
    Shape face;
    // Discs of radius 3, 2.4, 1.8, 1.2 and 0.6, red at the rim and at the heart. Each is thicker
    // than the one around it, so it stands out from it and the surfaces don't flicker against each
    // other.
    for (int ring = 0; ring < 5; ++ring) {
        const float inward = static_cast<float>(ring);
        face += Cylinder(targetRadius * (1 - inward / 5), 0.6f + inward * 0.1f, ring % 2 == 0 ? red : white, 0.1f);
    }
    const Shape balloon =
        Ellipsoid(balloonSize, sky).At(0, balloonHeight, 0) + Capsule({0, 3, 0}, {0, 5, 0}, 0.07f, cream);
    const Shape bow = RibbonBow(0.9f, gold).At(0, targetRadius - 0.1f, 0);
    // Only the face turns to the camera; the colliders are on the root and lie on its vertical
    // axis, so they fit from any side.
    AddPart(root, "Face", {}, (face.Turned(90, 0, 0) + bow + balloon).Glowing(0.35f), finish::satin).Add<LookAtCam>();
}

Template TargetTemplate() { return {"RedTarget", BuildTarget}; }

Template HoopTemplate() { return {"Hoop", BuildHoop}; }

Template FinishFlagTemplate() { return {"FinishFlag", BuildFinishFlag}; }

} // namespace tolvenar
