/*
 * Builds the props that Santas deal with: gifts to deliver, the volume around a tree and the elf
 * on the shelf. The builders stay private, and callers receive named templates that run them.
 * Effects and triggers for later moments are built along with the prop and left switched off until
 * then.
 */
#include "content/characters/santas/SantaProps.h"

#include "content/creatures/Creatures.h"
#include "content/creatures/ElfModel.h"
#include "content/items/ItemKit.h"
#include "game/Layers.h"
#include "game/santa/kit/Gift.h"
#include "game/santa/kit/SantaPickup.h"

namespace tolvenar {
namespace {

using namespace palette;

void BuildGift(SceneObject& root) {
    constexpr float size = 3.4f;
    const Shape paper = RoundedBox(Vec3::one * size, white).Striped(silver, 0.45f, {0.7f, 0.7f, 0});
    // The band is 0.1 larger than the box, so it stands out by 0.05 on each side and does not
    // flicker against the paper. A quarter turn gives the crossing band.
    const Shape band = RoundedBox({size + 0.1f, size + 0.1f, 0.7f}, white);
    const Shape ribbon = band + band.Turned(0, 90, 0) + RibbonBow(1.2f, white).At(0, size / 2, 0);
    auto [gift, model] = AddItem<Gift>(root, {.parts = paper + ribbon, .sound = &sounds::Throw});
    // Paper and ribbon are models of their own as well as parts of the item, so that the gift can
    // address them separately.
    gift.paper = AddModel(model.AddChild("Paper"), paper.Glowing(0.2f), finish::satin);
    gift.ribbon = AddModel(model.AddChild("Ribbon"), ribbon.Glowing(0.2f), finish::glossy);
    gift.reach = AddReach(root, 3.5f, {0, 1.5f, 0}).Get<Collider>();

    // Confetti and bells both start on activation, so switching this one object on plays the whole
    // delivery.
    gift.useEffect = root.AddChild("Delivered");
    AddPlayingEffect(*gift.useEffect, effects::Confetti());
    AddSound(*gift.useEffect, sounds::SleighBells, {.playOnEnable = true});
    gift.useEffect->SetActive(false);
}

Shape Doll() {
    // One bent leg with its shoe and one arm reaching for the knee; mirroring supplies the other
    // side.
    const Shape limbs = Tube({{0.4f, 0.3f, 0.2f}, {0.45f, 1.1f, 1.1f}, {0.5f, 0.3f, 1.7f}}, 0.24f, red) +
                        ElfShoe(red).At(0.5f, 0, 1.7f) + Capsule({0.75f, 1.5f, 0}, {0.4f, 1.35f, 1}, 0.2f, red) +
                        Ball(0.28f, white).At(0.3f, 1.4f, 1.25f);
    return Capsule(0.8f, 2.1f, red).At(0, 1, 0) + FurRing(0.6f, 0.22f).At(0, 1.85f, 0) + limbs.Mirrored().Detail(0.7f) +
           ElfHead({.hat = ElfCap(red, white), .frown = -8}).Turned(0, 0, 12).At(0, 1.85f, 0);
}

void BuildElfOnShelf(SceneObject& root) {
    constexpr float biteRadius = 8; // from a Santa's hand down to a Bixel
    root.SetLayer(layers::PickUpTrigger);
    auto& prop = root.Add<ElfOnShelf>();
    prop.killerElf = CreatureNamed("KillerElf");
    prop.netView = root.Add<NetworkView>();
    root.Add<RigidBody>().SetKinematic(true);
    prop.body = AddTrigger<SphereCollider>(root, 2.5f);
    // The bite needs a different layer from the root's pick-up trigger, hence a child of its own.
    SceneObject& bite = root.AddChild("Bite");
    bite.SetLayer(layers::HitCharacterOnly);
    prop.bite = AddTrigger<SphereCollider>(bite, biteRadius);
    prop.bite->SetEnabled(false);
    // Lowered by the seat's height, which puts the root that far above the doll's base.
    AddPart(root, "Doll", Vec3::down * elfOnShelfSeat, Doll(), finish::satin);
    AddPlayingEffect(root, effects::Glitter(coral).Denser(0.25f).Filling({3, 4, 3}));
}

} // namespace

Template GiftTemplate() { return {"Gift", BuildGift}; }

Template TreeVolumeOf(float radius) {
    // The radius is captured by value, because the builder may run long after this call has
    // returned.
    return {"TreeVolume", [radius](SceneObject& root) {
                root.tag = "Tree";
                root.SetLayer(layers::PickUpTrigger);
                AddTrigger<SphereCollider>(root, radius);
            }};
}

Template ElfOnShelfTemplate() { return {"ElfOnShelf", BuildElfOnShelf}; }

} // namespace tolvenar
