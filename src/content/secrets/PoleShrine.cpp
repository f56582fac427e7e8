/*
 * Builds a shrine wall with a gate, two rows of symbol slots, floor pads, and a narwhal ride
 * waiting in its pool with its mount locked. The shrine component takes the upper row and refers
 * to the panel component, which starts disabled and holds the lower row, the landing mark and the
 * narwhal. Both use the same list of symbol icons, whose index is the digit of the matching pad.
 * Wall and scene objects share one site and heading so that they line up.
 */
#include "content/secrets/PoleSecrets.h"
#include "content/vehicles/Rides.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WorldLabels.h"
#include "game/Layers.h"
#include "game/vehicles/Vehicle.h"
#include "game/world/secrets/NarwhalShrine.h"
#include "game/world/secrets/UnicornGate.h"

namespace tolvenar::pole {
namespace {

using namespace palette;

constexpr float wall = -8; // the face of the shrine, along z
constexpr float slotWidth = 3.6f;
constexpr float narwhalDraught = 2.4f;

/// A digit's sign, a unit in radius, facing +z.
Shape Symbol(int digit) {
    // Both tables have four entries, so `digit` must be 0 to 3, and NarwhalPoints::digits may not
    // exceed 4 without new entries here.
    const Outline2D outlines[] = {
        StarOutline(1.1f), HeartOutline(1), {{0, 1.1f}, {0.8f, 0}, {0, -1.1f}, {-0.8f, 0}}, CircleOutline(0.9f)};
    constexpr Color colors[] = {yellow, red, green, purple};
    return Slab(outlines[digit], 0.3f, colors[digit]).Glowing(0.5f);
}

// Places 0 to 3 lie at x 5.4, 1.8, -1.8 and -5.4. The 1.5 centres a row of exactly four, matching
// the four recesses in BuildShrine.
Vec3 Slot(int place, float height) { return {slotWidth * (1.5f - static_cast<float>(place)), height, wall + 0.45f}; }

List<Ref<Image>> AddSlots(SceneObject& parent, float height) {
    List<Ref<Image>> slots;
    for (int place = 0; place < NarwhalPoints::codeLength; ++place) {
        auto& canvas = parent.AddChild("Slot", Slot(place, height), Quat::Yaw(180)).Add<WorldCanvas>();
        canvas.size = {100, 100};
        // With 100 canvas units across, this gives 0.036 per unit and fills the slot's width.
        canvas.unit = slotWidth / canvas.size.x;
        canvas.faceCamera = false;
        slots.Add(AddPicture(canvas.object, "Symbol", place::Fill()));
    }
    return slots;
}

void BuildShrine(const Site& site) {
    site.Box({20, 13, 3}, {0, 0, wall - 1.5f}, sky, frozen, 0.8f);
    const Shape tusk = Cone(1.3f, 19, white).Swirled(lilac, 1.4f).Glowing(0.3f).Standing().At(10.5f, 0, wall);
    const Shape recess = RoundedBox({3.3f, 3.3f, 0.6f}, night).At(Slot(3, 4).x, 4, wall).Repeated(4, {slotWidth, 0, 0});
    const Shape whale = Ellipsoid({4, 2.2f, 1.4f}, ice) + Cone(0.4f, 5, white).Turned(0, 0, 60).At(-5.6f, 1.8f, 0) +
                        Ellipsoid({0.8f, 1.8f, 0.5f}, ice).Turned(0, 0, -30).At(4.2f, 1.4f, 0) +
                        Ball(0.3f, ink).At(-2.2f, 0.5f, 1.1f);
    site.Put(tusk.Mirrored() + recess.Repeated(2, {0, 5, 0}) + whale.Glowing(0.3f).At(0, 14.8f, wall - 1.5f),
             {.gloss = 0.8f});
    site.Lamp({0, 8, 0}, lilac, 30, 0.7f);
}

void AddPad(SceneObject& shrine, NarwhalPoints& panel, int digit) {
    // Far enough apart to walk between.
    const Shape pad =
        Cylinder(2.4f, 0.3f, white) + Symbol(digit).Scaled(1.7f, 1.7f, 1).Turned(-90, 0, 0).At(0, 0.1f, 0);
    SceneObject& plate = AddPart(shrine, "Pad", {8.4f * (1.5f - static_cast<float>(digit)), 0.15f, 8}, pad);
    plate.SetLayer(layers::HitCharacterOnly);
    // The trigger is 2.2 wide on a pad 4.8 across, so a step near the rim does not touch it.
    AddTrigger<BoxCollider>(plate, Vec3{2.2f, 1, 2.2f}, Vec3::up * 0.5f);
    auto& point = plate.Add<NarwhalPoint>();
    point.n = panel;
    point.id = std::to_string(digit);
}

} // namespace

void PlaceNarwhalShrine(Scene& scene) {
    constexpr float facing = 35;
    BuildShrine(Site(scene).At(narwhalShrine, facing));
    SceneObject& root = scene.Add("NarwhalShrine", narwhalShrine, Quat::Yaw(facing));
    auto& shrine = AddSecret<NarwhalShrine>(root, 8, {0, 2, wall});
    const Shape lock = Slab(HeartOutline(2.4f), 1.8f, rose).Glowing(0.4f) + Slab(CircleOutline(0.55f), 2, ink, 0);
    // Spanning heights 1.15 to 11.65 and depths -8.1 to -7.1, the closed gate covers both slot
    // rows at z -7.55.
    shrine.narwhalegate =
        AddPart(root, "Gate", {0, 6.4f, wall + 0.4f},
                RoundedBox({16, 10.5f, 1}, ice).Striped(white, 1.6f, Vec3::right) + lock, finish::glossy);
    shrine.effect = AddFlourish(root, {0, 6, wall + 1},
                                effects::Shards(ice).Denser(2).With(effects::Sparkle(pink)).Scaled(3), sounds::Shatter);
    shrine.pics = AddSlots(root, 9);
    AddSignpost(root, {-17, 0, -3}, "Catch the flying key.\nThen step what you see.",
                KeyShape(pink, Slab(HeartOutline(1), 0.35f, pink)).Turned(0, 90, 0));

    auto& panel = AddSecret<NarwhalPoints>(root.AddChild("Panel"));
    panel.SetEnabled(false);
    shrine.np = panel;
    panel.pics = AddSlots(panel.object, 4);
    panel.stepSound = AddSound(panel.object, sounds::Chime);
    panel.wrongSound = AddSound(panel.object, sounds::Denied);
    for (int digit = 0; digit < NarwhalPoints::digits; ++digit) {
        shrine.possible.Add(ItemIcon(Symbol(digit)));
        AddPad(root, panel, digit);
    }
    // Assigned after the loop, when the list is complete.
    panel.possible = shrine.possible;

    const float ashore = Quat::LookRotation(narwhalLanding - narwhalPool).EulerAngles().y;
    // The ride is first placed ashore so that the landing mark can take its position and rotation;
    // only then is it moved to the pool and sunk by its draught. Swapping these steps would put
    // the landing in the water.
    SceneObject& narwhal = PlaceRide(scene, rides::narwhal, narwhalLanding, ashore);
    panel.landPos = scene.Add("Landing", narwhal.Position() + Vec3::up * 0.5f, narwhal.Rotation());
    narwhal.Move(narwhalPool - narwhalLanding + Vec3::down * narwhalDraught);
    panel.narwhal = narwhal.Get<Vehicle>();
    SetMountLocked(*panel.narwhal, true);
    panel.flourish = AddFlourish(scene.Add("Narwhal pool", narwhalPool), {}, effects::Splash().Denser(2).Scaled(4),
                                 sounds::WhaleSong);
    AddSound(*panel.flourish, sounds::Secret, {.playOnEnable = true});
    PlaceUnicornKey(scene, {}, 24);
}

} // namespace tolvenar::pole
