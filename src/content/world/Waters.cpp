/*
 * Makes two kinds of water, both trigger volumes that hang down from the surface. The drowning
 * kind has a component that is given a splash template. The shark kind gives its trigger component
 * a time, a shark and a shadow object, and lays a silhouette on the surface that takes the shadow
 * as its source. Shark body and silhouette start at scale 0, so neither is seen until something
 * scales them up; for the body, the "Bite" clip does so.
 */
#include "content/world/Waters.h"

#include "content/art/Art.h"
#include "content/art/Effects.h"
#include "content/sound/Sounds.h"
#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/world/hazards/DrownBixel.h"
#include "game/world/hazards/SharkTrigger.h"
#include "game/world/setup/Switches.h"
#include "net/client/NetworkView.h"

namespace tolvenar {
namespace {

using namespace palette;

constexpr Color sharkSkin = Color::Hex(0x5f7fa8);

// The box is centred half its height below the object, so place the object at the surface: a size
// of 10 reaches from -10 to 0.
void AddWaterVolume(SceneObject& water, Layer layer, Vec3 size) {
    water.SetLayer(layer);
    AddTrigger<BoxCollider>(water, size, Vec3::down * (size.y / 2));
}

void BuildSplash(SceneObject& splash) {
    AddPlayingEffect(splash, effects::Splash().Scaled(1.6f));
    AddSound(splash, sounds::Splash, {.playOnEnable = true});
    // The splash switches itself off after 1.5 seconds, and its sound starts on enabling, so
    // nothing else has to stop it.
    splash.Add<DisableSelf>().lifeTime = 1.5f;
}

/// Stands on height 0, swept back along -z.
Shape Fin(float size) {
    // The outline dips to -0.2 so that the foot sinks into the body: at size 6 the fin goes 1.2
    // deep.
    return Slab(Smoothed({{0.7f, -0.2f}, {0.3f, 0.7f}, {-0.75f, 1.3f}, {-0.4f, 0.4f}, {-0.7f, -0.2f}}), 0.16f,
                sharkSkin)
        .Turned(0, -90, 0)
        .Scaled(size);
}

/// Half a head: an open bowl along +z with a row of teeth on its rim.
Shape Jaw(Vec3 radii, Color color) {
    // Keeps the upper half of the ellipsoid and closes it with a disc facing down. Eleven teeth,
    // 20 degrees apart, follow the rim round the front, pointing down. The lower jaw is the same
    // shape rolled by 180 degrees.
    Shape jaw = Ellipsoid(radii, color).Cut(0, radii.y) + Disc(1, berry).Scaled(radii).Turned(0, 0, 180);
    for (float angle = -100; angle <= 100; angle += 20)
        jaw += Cone(0.6f, 1.7f, white)
                   .Detail(0.5f)
                   .Turned(180, 0, 0)
                   .At(Vec3{SinDegrees(angle), 0, CosDegrees(angle)} * radii * 0.87f + Vec3::down * 0.7f);
    return jaw.At(0, 0, radii.z * 0.35f);
}

/// It waits under the sand, and leaps at the prey twenty units ahead of it.
SceneObject& AddShark(SceneObject& water) {
    SceneObject& shark = water.AddChild("Shark", {0, -40, 0});
    const Shape trunk = Tube({{0, 0, -1}, {0, 0.3f, -8}, {0, 0, -15}, {0, 0, -21}}, {5, 5.2f, 3.2f, 1}, sharkSkin);
    const Shape fins = Fin(6).At(0, 4.4f, -8) + Fin(6).At(0, 0, -20) + Fin(4).Turned(0, 0, 180).At(0, 0, -20) +
                       Fin(5).Turned(0, 0, -110).At(4, -1.5f, -4).Mirrored();
    SceneObject& body = AddPart(
        shark, "Body", {}, trunk.Banded(white, -9, -1.6f).Banded(plum, 0.6f, 9, Vec3::forward) + fins, finish::satin);
    const Shape face = Eyes(1.1f, 2.4f, ink) + Brows(1.1f, 2.4f, navy, 28).At(0, 1.4f, 0);
    AddPart(body, "Head", {}, Jaw({5.3f, 5.4f, 8.5f}, sharkSkin) + face.Turned(-35, 0, 0).At(0, 3.5f, 8.1f),
            finish::satin);
    AddPart(body, "Jaw", {}, Jaw({4.9f, 3.8f, 7}, white).Turned(0, 0, 180), finish::satin);
    // Hidden by scale until the clip shows it.
    body.SetLocalScale(0);

    // Key times are fractions of 1.6 seconds. The mouth is held open until 0.3, about 0.48
    // seconds, and is shut at 0.38, about 0.61, while the body is still rising; then it dives nose
    // down. Keep these in step when changing one.
    Animator& anim = Animate(shark, [](AnimatorController& moves) {
        moves
            .On("Bite", Clip(1.6f)
                            .Show("Body")
                            .Move("Body", {{0, 0, -2, 0}, {0.2f, 0, 7, 11}, {0.45f, 0, 9, 17}, {1, 0, -14, 22}})
                            .Turn("Body", {{0, -35, 0, 0}, {0.3f, -15, 0, 0}, {0.6f, 20, 0, 0}, {1, 70, 0, 0}})
                            .Turn("Head", {{0.15f, -32, 0, 0}, {0.3f, -32, 0, 0}, {0.38f, 0, 0, 0}})
                            .Turn("Jaw", {{0.15f, 38, 0, 0}, {0.3f, 38, 0, 0}, {0.38f, 0, 0, 0}}))
            .Fade(0);
    });
    // Hangs on the shark and not on the body, so spray and sounds are not shrunk or moved with it.
    SceneObject& mouth = shark.AddChild("Mouth", {0, 4, 14});
    const Ref spray = AddEffect(mouth, effects::Splash().Scaled(3.5f));
    const Ref chomp = AddSound(mouth, sounds::Chomp, {.pitch = 0.7f}), splash = AddSound(mouth, sounds::Splash);
    // The references are copied into the handler, which runs after this function has returned.
    anim.OnEnter("Bite", [=] {
        spray->Play();
        chomp->Play();
        splash->Play();
    });
    return shark;
}

void AddSilhouette(SceneObject& water, SceneObject& source) {
    // Half an outline, from the nose at 13 to the tail at -18; it is mirrored and then laid flat,
    // with the nose along +z.
    const Outline2D half{{0, 13}, {4, 8}, {4.5f, 3}, {11, -2}, {4, -1.5f}, {1, -12}, {5, -18}, {0, -15}};
    const Shape shadow = Slab(Smoothed(SymmetricOutline(half)), 0.1f, night, 0).Turned(90, 0, 0);
    SceneObject& silhouette = AddPart(water, "Silhouette", {}, shadow + Fin(5));
    silhouette.SetLocalScale(0);
    silhouette.Add<SharkSilhouette>().source = source;
}

} // namespace

Template DrowningWaterOf(Vec3 size) {
    return {"DrowningWater", [=](SceneObject& root) {
                AddWaterVolume(root, layers::PickUpTrigger, size); // which meets eggs too
                root.Add<DrownBixel>().effect = Template("Splash", BuildSplash);
            }};
}

Template SharkWaterOf(Vec3 size, float seconds) {
    return {"SharkWater", [=](SceneObject& root) {
                // This layer is for characters alone, unlike the one for drowning water.
                AddWaterVolume(root, layers::HitCharacterOnly, size);
                root.Add<NetworkView>();
                auto& water = root.Add<SharkTrigger>();
                water.sharkTime = seconds;
                water.shark = AddShark(root);
                // Kept 40 below the surface; the silhouette is a separate child at the surface.
                water.sharkShadow = root.AddChild("SharkShadow", {0, -40, 0});
                AddSilhouette(root, *water.sharkShadow);
            }};
}

} // namespace tolvenar
