/*
 * Builds four things that stand in one place on a map: a present to unwrap, a heart that heals, a
 * toaster and a launching spring. Each builder is given a root object, models the shapes, and then
 * points the component's fields at the child objects it has just made, so a child has to exist
 * before the field that names it. The templates at the end pair each builder with a name.
 */
#include "content/items/ItemParts.h"
#include "content/items/Items.h"
#include "game/Layers.h"
#include "game/items/Effect.h"
#include "game/items/sources/HealthPickUp.h"
#include "game/items/sources/PresentPowerUp.h"
#include "game/items/tools/Launchers.h"

namespace tolvenar {
namespace {

using namespace palette;
using namespace itemParts;

void BuildPresentBox(SceneObject& root) {
    constexpr float size = 1.25f;
    const Shape query =
        Tube({{-0.4f, 0.35f, 0}, {-0.1f, 0.7f, 0}, {0.4f, 0.45f, 0}, {0, 0, 0}, {0, -0.2f, 0}}, 0.12f, white) +
        Ball(0.15f, white).At(0, -0.6f, 0);
    const Shape badge = Pipe(0.95f, -0.1f, 0.08f, berry) + query.Flipped().Detail(0.7f).Glowing().At(0, 0, 0.1f);
    // The wrapped cube reaches 1.3 from its middle, so a badge pushed out to 1.36 stands just
    // proud of the face before Around(4) repeats it on the other sides.
    const Shape box =
        WrappedPresent({2.6f, 2.6f, 2.6f}, red, gold) + badge.Detail(0.8f).Scaled(0.85f).At(0, -0.25f, 1.36f).Around(4);
    auto [present, model] = AddItem<PresentPowerUp>(
        root, {.parts = box.Scaled(size).Standing(), .sound = &sounds::Unwrap, .prop = true, .reach = 2.8f});
    AddModel(AddTurntable(model, Vec3::up * 2.5f), box.Scaled(size), finish::satin);
    // The turntable hangs from model, so switching model off takes the box away, while the
    // confetti hangs from root and can still play.
    present.thingsToDisable = {model};
    present.popEffects.particles = {
        AddEffect(root.AddChild("Pop", Vec3::up * 2), effects::Confetti().With(effects::Stars()))};
    present.powerUps = items::FromPresents().Count();
    present.isPowerUp = present.botUsable = true;
}

void BuildHealStation(SceneObject& root) {
    const Shape cross = RoundedBox({1.1f, 0.36f, 1}, white, 0.1f) + RoundedBox({0.36f, 1.1f, 1}, white, 0.1f);
    const Shape heart = Slab(HeartOutline(1.35f), 0.85f, green, 0.35f).Glowing(0.25f) + cross.Glowing(0.6f);
    AddModel(root, Lathe({{2.1f, 0}, {2.2f, 0.35f}, {1.7f, 0.2f}, {0, 0.15f}}, white, 20).Wedged(mint, 10),
             finish::glossy);
    // Heart and halo share this parent so that one entry in thingsToDisable takes both away and
    // leaves the dish standing.
    SceneObject& offer = root.AddChild("Offer");
    AddModel(AddTurntable(offer, Vec3::up * 3), heart.Scaled(1.45f), finish::glossy);
    AddHalo(offer, Vec3::up * 0.2f, green, 2.5f);

    root.SetLayer(layers::HitCharacterOnly);
    auto& station = root.Add<HealthPickUp>();
    station.netView = root.Add<NetworkView>();
    // Centred two up with a radius of two, the sphere runs from the ground to a height of four,
    // around the heart at three.
    station.mainCol = AddTrigger<SphereCollider>(root, 2, Vec3::up * 2);
    station.thingsToDisable = {offer};
    station.effect.particles = {AddEffect(root, effects::Heal())};
    station.sound = AddSound(root, sounds::Heal);
}

void BuildToasted(SceneObject& root) {
    auto& buff = root.Add<Effect>();
    buff.b = BuffIcons::BUFFICONS::fire;
    buff.lifeTime = 10;
    AddPlayingEffect(root.AddChild("Flames", Vec3::down), effects::Fire().Filling({2, 1, 2}));
}

void BuildToaster(SceneObject& root) {
    // The top of the body: a block 4 high centred at 2.4 ends at 4.4. The slot and the toast's two
    // positions are measured from it and follow a change, but the face and the lever have fixed
    // heights.
    constexpr float height = 4.4f;
    const Shape slot =
        RoundedBox({5, 0.3f, 2.4f}, ink, 0.14f).At(0, height - 0.08f, 0) +
        Capsule({-2.1f, height + 0.05f, 0.8f}, {2.1f, height + 0.05f, 0.8f}, 0.08f, ember).Glowing().Around(2);
    const Shape face =
        ButtonEyes(0.35f, 1).At(0, 2.8f, 2.1f) + Smile(1.1f).At(0, 2, 2.1f) + Cheeks(0.4f, 1.8f).At(0, 2.1f, 2.05f);
    const Shape body = RoundedBox({6.6f, height - 0.4f, 4.2f}, mint, 0.9f).At(0, height / 2 + 0.2f, 0) +
                       RoundedBox({6.8f, 0.7f, 4.4f}, silver, 0.25f).At(0, 0.35f, 0) +
                       RoundedBox({0.1f, 2.4f, 0.3f}, ink, 0).At(3.3f, 2.3f, 0);
    const Shape lever = RoundedBox({1, 0.4f, 1.3f}, red, 0.18f).At(0.4f, 0, 0);
    auto [toaster, model] = AddItem<Toaster>(root, {.shape = body + slot + face,
                                                    .material = finish::glossy,
                                                    .sound = &sounds::Ratchet,
                                                    .halo = flame,
                                                    .prop = true,
                                                    .reach = 6});
    root.SetLayer(layers::Item); // too big to walk through
    toaster.lever = AddPart(model, "Lever", {3.3f, 3.3f, 0}, lever, finish::glossy);
    // The groove in the side spans 1.1 to 3.5, so the lever stays within it on its way from 3.3
    // down to 1.3.
    toaster.leverEnd = model.AddChild("LeverEnd", {3.3f, 1.3f, 0});
    toaster.toastStart = root.AddChild("ToastStart", Vec3::up * (height + 2.3f));
    toaster.toastEnd = root.AddChild("ToastEnd", Vec3::up * (height - 0.6f));
    toaster.pop = AddSound(root, sounds::Chime);

    auto& zone = root.Add<BuffZone>();
    zone.b = BuffZone::Buff::fire;
    zone.effect = {"Toasted", BuildToasted};
    zone.triggerable = false;
}

void BuildSpring(SceneObject& root) {
    constexpr float height = 2.4f;
    // 1080 degrees make three turns. The coil climbs 1.9 from its foot at 0.3 and ends at 2.2,
    // where it meets the underside of the pad.
    const Shape coil = Tube(ArcPoints(1.1f, 0, 1080, height - 0.5f), 0.18f, silver).Detail(0.7f);
    const Shape pad =
        Cylinder(1.9f, 0.45f, red) + Slab(StarOutline(1.3f), 0.1f, yellow, 0).Turned(90, 0, 0).At(0, 0.24f, 0);
    auto [spring, model] = AddItem<BixelSpring>(root, {.shape = Cylinder(1.8f, 0.4f, blue).Standing(),
                                                       .parts = coil.At(0, 0.3f, 0) + pad.At(0, height, 0),
                                                       .sound = &sounds::Creak,
                                                       .halo = sky,
                                                       .prop = true,
                                                       .reach = 4});
    AddPart(model, "Coil", {0, 0.3f, 0}, coil, finish::glossy);
    // The standing point is a child of the pad, so it rides along when the clip moves the pad.
    spring.bixelPos = AddPart(model, "Pad", {0, height, 0}, pad, finish::satin).AddChild("Stand", Vec3::up * 2.3f);
    spring.anim = Decorate(model, [](AnimatorController& moves) {
        // The tracks find their targets by the names Pad and Coil used above. Their keys fall
        // together so that the coil seems to stay attached: squeezed to 0.3 of its 1.9 it loses
        // 1.33 while the pad sinks 1.4.
        moves.On("WindUp", Clip(1.5f)
                               .Move("Pad", {{0.62f, 0, -1.4f, 0}, {0.72f, 0, 1.5f, 0}, {0.85f, 0, -0.4f, 0}})
                               .Scale("Coil", {{0.62f, 1, 0.3f, 1}, {0.72f, 1, 1.75f, 1}, {0.85f, 1, 0.8f, 1}}));
    });
    // Has to be the same name as the clip's.
    spring.animTrigger = "WindUp";
    spring.shootDir = root.AddChild("ShootDir", {}, Quat::Euler(-75, 0, 0));
    spring.spring = AddSound(root, sounds::Boing);
    spring.force = 85; // about forty units high
}

} // namespace

const Template items::presentBox{"PresentBox", BuildPresentBox};
const Template items::healStation{"HealStation", BuildHealStation};
const Template items::toaster{"Toaster", BuildToaster};
const Template items::spring{"Spring", BuildSpring};

} // namespace tolvenar
