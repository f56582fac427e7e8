/*
 * Builds a saucer that floats on a beam of light, with a ring of emitters beneath it. AddRide
 * wires an ordinary boxed ride as tall as beam and saucer together, and the hull is then cut down
 * to the saucer alone. The saucer that is seen is a part of its own, held in the ride's `main`.
 * The speed is set on the ride itself, with no walker added.
 */
#include "content/vehicles/RideKit.h"
#include "game/vehicles/air/UFO.h"

namespace tolvenar {
namespace {

using namespace palette;

// Height of the saucer's middle above the ground, and the radius of the circle of emitters. The
// hull, beam, seat and muzzle all follow from `hover`.
constexpr float hover = 6.5f, emitterRing = 3.6f;
constexpr int emitters = 5;

Shape SaucerShape() {
    const Shape dish =
        Lathe(Curved({{0, -1.3f}, {2.6f, -1.1f}, {5.8f, -0.1f}, {5.8f, 0.2f}, {3, 1.1f}, {0, 1.2f}}, 2), silver)
            .Wedged(lilac, 8);
    // Four yellow lamps a quarter turn apart, with four rose ones 45 degrees on, between them.
    const Shape lamp = Ball(0.45f, yellow).Detail(0.7f).Glowing().At(0, 0.6f, 4.7f);
    const Shape egg =
        Dome(2.5f, mint).Scaled(1, 1.25f, 1).Banded(pink, 0.8f, 1.4f).Banded(white, 2, 2.4f).Glowing(0.3f);
    return dish + Torus(5.8f, 0.3f, purple) + lamp.Around(4) + lamp.Colored(rose).Turned(0, 45, 0).Around(4) +
           egg.At(0, 1, 0) + Cylinder(0.08f, 1.2f, silver, 0).At(0, 4.6f, 0) +
           Ball(0.35f, lime).Glowing().At(0, 5.3f, 0);
}

void AddBeams(UFO& saucer, SceneObject& model) {
    for (int index = 0; index < emitters; ++index) {
        // Five emitters stand 72 degrees apart, 1 below the saucer's middle.
        const Vec3 spot = Quat::Yaw(360.f * static_cast<float>(index) / emitters) * Vec3{0, hover - 1, emitterRing};
        SceneObject& emitter = AddPart(model, "Emitter", spot, Ball(0.55f, lime).Detail(0.7f).Glowing());
        // Each pass adds one beam and one blast, so the same index in both lists means the same
        // emitter. Both start switched off.
        saucer.ufoBeams.Add(AddLine(emitter, effects::Beam(lime, 1.6f)));
        saucer.ufoBeams.back()->SetEnabled(false);
        SceneObject& blast = emitter.AddChild("Blast");
        AddPlayingEffect(blast, effects::Sparks(lime).Scaled(2).With(effects::Glow(lime)));
        blast.SetActive(false);
        saucer.beamBlasts.Add(blast);
    }
}

void BuildSaucer(SceneObject& root) {
    // This shape is only the glowing ball under the saucer. The seat at 9.5 puts the rider's feet
    // at 7.5, level with the base of the dome.
    auto [saucer, model] = AddRide<UFO>(root, {.shape = Ball(1.3f, lime).Glowing().At(0, hover - 0.7f, 0),
                                               .size{8, hover + 2, 8},
                                               .hull = RideLook::Hull::Box,
                                               .seat{0, hover + 3, 0},
                                               .health = 60,
                                               .zoom = 2.5f,
                                               .cameraDrop = 3.5f});
    // The hull rests on its beam, which is narrow enough to stand beside.
    auto& hull = *root.Get<BoxCollider>();
    // Must follow AddRide, which made the box 8.5 high. It now spans 4.8 to 8.2 above the ground,
    // while the model's offset still comes from the full height.
    hull.SetSize({8, 3.4f, 8});
    hull.SetCenter(model.LocalPosition() + Vec3::up * hover);
    const SharedMaterial light = Share({.color = {1, 1, 1, 0.35f}, .blend = Blend::Transparent, .unlit = true});
    // The visible cone is 4 in radius at the ground, but the solid box inside it is only 1 wide.
    saucer.beam = AddPart(model, "Beam", {}, Cone(4, hover - 1, lime, 1.2f).Standing(), light);
    saucer.beam->Add<BoxCollider>(Vec3{1, hover, 1}, Vec3::up * (hover / 2));
    AddPlayingEffect(*saucer.beam, effects::Aura(lime));
    // The beam's trigger is the zone of reach, with a radius of 4 + 3 = 7.
    saucer.beamTrigger = saucer.mainCol;

    saucer.speed = 34;
    saucer.main = AddPart(model, "Saucer", {0, hover, 0}, SaucerShape(), finish::glossy);
    // Ahead of the rim, which ends at 5.8 + 0.3 = 6.1, so shots start clear of the dish.
    saucer.projectilePos = model.AddChild("Muzzle", {0, hover, 6.5f});
    saucer.sound = AddSound(root, sounds::Charge);
    AddSound(root, sounds::Saucer, {.volume = 0.4f, .playOnEnable = true});
    AddBeams(saucer, model);
    SetMachineGun(saucer, 0.22f, lime);
    // No gravity is given, so the laser flies straight, and its blast keeps the default radius of
    // 8.
    SetAttack(saucer, Vehicle::secondary, "laser", 3, &sounds::Laser).projectilePool = OrdnanceOf(
        "GiantLaser", {.shape = Ellipsoid({1.3f, 1.3f, 5}, lime).Glowing(), .color = lime, .speed = 150, .damage = 10});
    SetAttack(saucer, Vehicle::shift, "beams", 9, &sounds::Zap);
}

} // namespace

const Template rides::saucer = RideTemplate("Saucer", BuildSaucer);

} // namespace tolvenar
