/*
 * Builds a flower that shoots fire and the burning ball it shoots. The flower holds the ball only
 * as a template, so BuildEmber runs on a new object of its own and not on the flower.
 */
#include "content/items/ItemKit.h"
#include "content/items/Items.h"
#include "game/items/projectiles/FlyingProjectiles.h"
#include "game/items/triggers/StatusTriggers.h"
#include "game/items/weapons/FireFlower.h"

namespace tolvenar {
namespace {

using namespace palette;

void BuildEmber(SceneObject& root) {
    auto& ball = AddDamage<FlyingBixel>(root, 3, 1);
    root.Add<BurnTrigger>();
    AddPlayingEffect(Dress(ball, {.shape = Ball(0.6f, flame).Glowing(), .color = ember, .sound = &sounds::Ignite}),
                     effects::Fire().Scaled(0.6f));
}

void BuildFireFlower(SceneObject& root) {
    const Shape petal = Slab(Smoothed({{0, 0}, {0.5f, 0.6f}, {0, 1.4f}, {-0.5f, 0.6f}}), 0.12f, red, 0);
    // Petals and seeds are repeated about the forward axis instead of the upright one, so the
    // bloom faces the way the flower shoots.
    const Shape bloom = petal.Faded(flame, 0.9f, 0.1f).Turned(15, 0, 0).Around(7, Vec3::forward) +
                        Ball(0.17f, yellow).Glowing().At(0, 0.2f, 0.2f).Around(5, Vec3::forward).Detail(0.6f);
    const Shape stem = Tube({{0, -0.7f, 0}, {0, 0.5f, -0.1f}, {0, 1.3f, 0}, {0, 1.6f, 0.4f}}, 0.12f, green);
    auto [flower, model] =
        AddItem<FireFlower>(root, {.shape = stem + bloom.At(0, 1.6f, 0.5f), .sound = &sounds::Ignite, .halo = ember});
    flower.fireBall = {"Ember", BuildEmber};
    // Both fields share one point, at the height of the bloom and half a unit in front of it, so
    // that a ball starts clear of the petals.
    flower.shootPos = flower.projectilePos = model.AddChild("Muzzle", {0, 1.6f, 1});
    flower.rSpot = model;
    flower.cooldown = 0.5f;
    flower.botUsable = true;
}

} // namespace

const Template items::fireFlower{"FireFlower", BuildFireFlower};

} // namespace tolvenar
