/*
 * Builds two horned mounts, a unicorn and a narwhal, that share their weapons but not their
 * bodies. Each build function gets the ride and its model, adds the moving parts, starts the
 * animations that address those parts by name, and calls AddHorn. AddHorn fills in the beam, its
 * start and end effects, the sounds, the primary attack and the shield. It takes a Unicorn, so the
 * narwhal's type has to remain usable as one.
 */
#include "content/vehicles/RideKit.h"
#include "game/vehicles/air/Unicorn.h"
#include "game/world/looks/MaterialEffects.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr Color rainbow[] = {rose, orange, yellow, mint, sky, lilac};

/// The horn grows from `base`, `tilt` degrees forward of straight up.
void AddHorn(Unicorn& mount, SceneObject& model, Vec3 base, float length, float tilt, RibbonStyle beam) {
    SceneObject& root = mount.object;
    SceneObject& horn = model.AddChild("Horn", base, Quat::Euler(tilt, 0, 0));
    mount.horn =
        AddModel(horn, Cone(0.45f, length, white).Swirled(gold, 0.4f).Standing().Glowing(0.4f), finish::glossy);
    // The tip is placed in the horn's own tilted space, so it meets the point of the cone at any
    // tilt. For the unicorn, 2.4 long at 30 degrees, that is about 2.08 above the base and 1.2
    // ahead of it.
    mount.projectilePos = mount.laserToScaler = horn.AddChild("Tip", Vec3::up * length);
    mount.laser = AddLine(*mount.laserToScaler, std::move(beam));
    mount.laser->object.Add<BeamAnimate>().speed = -4;
    // The beam is off at first, or it would show before any attack.
    mount.laser->SetEnabled(false);
    mount.beamStart.particles = {AddEffect(*mount.laserToScaler, effects::Charge(yellow))};
    // The far end's effect hangs on the root and not on the horn, so it is not tied to the tip.
    mount.beamEnd.particles = {
        AddEffect(root.AddChild("LaserEnd"), effects::Sparks(pink).Scaled(2.5f).With(effects::Glow()))};
    mount.sound = AddSound(root, sounds::Charge);
    mount.laserSound = AddSound(root, sounds::Beam);
    SetAttack(mount, Vehicle::primary, "horn", 4.5f);
    SetShield(mount, Vehicle::secondary, 9, 7, pink);
}

/// Strands of all colours side by side, along the points.
Shape RainbowLocks(const std::vector<Vec3>& points, float radius, Vec3 step) {
    Shape locks;
    // Starting at -2.5 centres the six colours: with a step of 0.22 the strands run from -0.55 to
    // 0.55. Another colour in the rainbow needs another start. The three radii go with three
    // points, as the tail has.
    for (float index = -2.5f; const Color color : rainbow)
        locks += Tube(points, {radius * 0.7f, radius, radius * 0.3f}, color).Detail(0.55f).At(step * index++);
    return locks;
}

Shape UnicornShape() {
    const Shape head =
        Ellipsoid({1.25f, 1.25f, 1.45f}, white).At(0, 6.9f, 3.2f) +
        Ellipsoid({0.95f, 0.8f, 0.95f}, pink).At(0, 6.3f, 4.5f) + Eyes(0.4f, 0.68f, purple).At(0, 7.3f, 4.2f) +
        (Cone(0.35f, 1, white).At(0.8f, 8.3f, 2.7f) + Ball(0.11f, rose).At(0.35f, 6.5f, 5.35f)).Mirrored();
    Shape mane;
    // The balls fall ever faster while their way back slows, which bends the mane down the neck.
    // The first is at height 8.1 and z 2.6, the last, index 5, at about 5.3 and 1.0.
    for (float index = 0; const Color color : rainbow) {
        mane += Ball(0.7f, color)
                    .Detail(0.7f)
                    .At(0, 8.1f - index * index * 0.035f - index * 0.38f, 2.6f - std::sqrt(index) * 0.7f);
        ++index;
    }
    return Capsule({0, 3.7f, -1.3f}, {0, 3.8f, 1.3f}, 1.65f, white) +
           Capsule({0, 4.3f, 1.7f}, {0, 6.3f, 2.7f}, 1, white) + head + mane +
           Ellipsoid({1.75f, 0.9f, 1.3f}, purple).At(0, 4.65f, -0.6f);
}

void UnicornMoves(AnimatorController& moves) {
    moves.Rest(Clip(3).Sway("Tail", {0, 14, 0}).Sway("LeftWing", {0, 0, 5}).BothSides());
    // Walking takes in this clip too, so the wings go on beating while the legs swing.
    const Clip hovering = Clip(0.9f).Sway("LeftWing", {0, 0, 32}).BothSides().Sway("Tail", {10, 0, 0});
    moves.While("Fly", hovering);
    moves.While(
        Equals("Walking", 1),
        Clip(0.5f).Sway("LeftForeleg", {42, 0, 0}).Sway("LeftHindleg", {-42, 0, 0}).BothSides(0.15f).With(hovering));
}

void BuildUnicorn(SceneObject& root) {
    auto [unicorn, model] = AddRide<Unicorn>(
        root,
        {.shape = UnicornShape(), .size{3.6f, 6, 6}, .hull = RideLook::Hull::Box, .seat{0, 6.7f, -0.7f}, .health = 50});
    unicorn.speed = 32;
    unicorn.lerpSpeed = 4;
    // The leg is moved down from its origin, so it swings from the hip and not about its middle.
    const Shape leg = Capsule(0.55f, 3.2f, white).Banded(gold, -2, -0.95f).At(0, -1.2f, 0);
    AddPartPair(model, "Foreleg", {0.9f, 2.8f, 1.6f}, leg, finish::satin);
    AddPartPair(model, "Hindleg", {0.9f, 2.8f, -1.7f}, leg, finish::satin);
    Shape wing;
    // Length and offset shrink together, so each feather starts at -0.2, by the shoulder. The
    // turns of 0, 18, 36 and 54 degrees then spread them backwards like a fan.
    for (const float feather : {0, 1, 2, 3})
        wing += Ellipsoid({2.2f - feather * 0.3f, 0.18f, 0.55f}, white)
                    .Detail(0.7f)
                    .At(2 - feather * 0.3f, 0, 0)
                    .Turned(0, 18 * feather, 0);
    AddPartPair(model, "Wing", {1.3f, 4.6f, 1}, wing.Faded(sky, 1.2f, 4, Vec3::right).Turned(0, 0, 22));
    AddPart(model, "Tail", {0, 4.4f, -2.7f},
            RainbowLocks({{0, 0, 0}, {0, 0.3f, -1.4f}, {0, -2, -2.6f}}, 0.4f, {0.22f, 0, 0}));
    AddGrips(unicorn, model, {0.9f, 6.2f, 1});
    unicorn.anim = Animate(model, UnicornMoves);
    AddHorn(unicorn, model, {0, 7.9f, 3.7f}, 2.4f, 30, effects::Rainbow(1.8f));

    // The trail starts inactive and is handed to the boost attack as its effect, so it does not
    // show from the start.
    SceneObject& wake = model.AddChild("Rainbow", {0, 3, -3});
    AddTrail(wake, effects::Rainbow(3), 0.6f);
    wake.SetActive(false);
    SetAttack(unicorn, Vehicle::shift, "boost", 8, &sounds::Neigh).staticEffect = wake;
}

void NarwhalMoves(AnimatorController& moves) {
    const Clip swimming = Clip(2).Sway("Tail", {16, 0, 0}).Sway("LeftFlipper", {0, 0, 20}).BothSides();
    moves.Rest(swimming);
    // The same strokes in 0.5 seconds instead of 2, so four times as quick.
    moves.While(Equals("Walking", 1), swimming.Lasting(0.5f));
}

void BuildNarwhal(SceneObject& root) {
    const Shape antler = Tube({{0.8f, 4.2f, 2}, {1.6f, 5.4f, 1.9f}, {1.7f, 6.5f, 1.6f}}, 0.2f, cocoa) +
                         Capsule({1.5f, 5.3f, 1.9f}, {2.4f, 5.8f, 2.1f}, 0.17f, cocoa);
    const Shape body = Ellipsoid({2.4f, 2.2f, 4.2f}, sky).Mottled(blue, 0.9f).Banded(snow, -3, -0.7f).At(0, 2.3f, 0) +
                       Eyes(0.5f, 1.05f, navy).At(0, 2.9f, 3.6f) + Ball(0.5f, red).Glowing(0.7f).At(0, 2.2f, 4.25f) +
                       antler.Mirrored() + Ellipsoid({1.7f, 0.6f, 1.5f}, red).At(0, 4.1f, -0.6f);
    auto [narwhal, model] = AddRide<Nardolph>(root, {.shape = body,
                                                     .material = finish::glossy,
                                                     .size{4.4f, 4.4f, 7},
                                                     .hull = RideLook::Hull::Box,
                                                     .seat{0, 5.9f, -0.6f},
                                                     .health = 50});
    narwhal.speed = 38;
    narwhal.lerpSpeed = 4;
    // The fluke is given in the tail's space, just past the tube's end at -3.2, so it swings with
    // the tail.
    const Shape fluke = Ellipsoid({1.5f, 0.22f, 0.75f}, blue).Turned(0, 30, 0).At(1.1f, 1.1f, -3.6f).Mirrored();
    AddPart(model, "Tail", {0, 2.3f, -2.6f},
            Tube({{0, 0, 0}, {0, 0.3f, -1.8f}, {0, 1, -3.2f}}, {1.6f, 0.9f, 0.4f}, sky) + fluke, finish::glossy);
    AddPartPair(model, "Flipper", {2.1f, 1.7f, 1}, Ellipsoid({1.3f, 0.2f, 0.7f}, blue).At(1, 0, 0).Turned(0, 25, -15),
                finish::glossy);
    AddGrips(narwhal, model, {1.2f, 5.4f, 1.2f});
    narwhal.anim = Animate(model, NarwhalMoves);
    // The low tilt makes a lance: the tip is about 4 units ahead of the base and 1.9 above it.
    AddHorn(narwhal, model, {0, 3.7f, 3}, 4.4f, 65, effects::Beam(ice, 1.8f));
    MakeFlippable(narwhal, model);
}

} // namespace

const Template rides::unicorn = RideTemplate("Unicorn", BuildUnicorn);
const Template rides::narwhal = RideTemplate("Narwhal", BuildNarwhal);

} // namespace tolvenar
