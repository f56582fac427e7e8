/*
 * Assembles the playable cookie from its model: cooldowns, the chip projectiles, the burst, sounds
 * and the bot's attacks. BuildChoccy needs the model first, because the ammunition and chipBone
 * point into it. Projectiles and burst effects are stored by skin number, and BuildChip gives each
 * projectile a look for either hand.
 */
#include "content/characters/Cast.h"
#include "content/characters/CharacterRecipes.h"
#include "content/characters/bixels/ChoccyModel.h"
#include "engine/render/effects/TrailRenderer.h"
#include "game/bots/playable/BixelBots.h"
#include "game/characters/variants/Choccy.h"
#include "game/characters/variants/ChoccyChip.h"
#include "game/items/projectiles/FlyingProjectiles.h"

namespace tolvenar {
namespace {

// BuildChip and BuildChoccy index this directly, so it needs an entry for each skin.
constexpr Color crumbColors[] = {palette::cocoa, palette::lilac}; // by skin

void BuildChip(SceneObject& root, int skin) {
    auto& chip = AddDamage<FlyingBixel>(root, 3, 0.9f);
    chip.speed = 28;
    auto& looks = root.Add<ChoccyChip>();
    looks.myChip = chip;
    // The right hand goes first, so looks.chips[0] is the right chip and [1] the left, the reverse
    // of the `hand` numbers.
    for (const int hand : {1, 0}) {
        SceneObject& model = Dress(chip, {.shape = ChoccyChipShape(skin, hand).Turned(90, 0, 0).Scaled(1.4f),
                                          .material = finish::satin,
                                          .color = crumbColors[skin],
                                          .trailWidth = hand == 1 ? 0.8f : 0, // one trail serves both looks
                                          .impact = effects::Crumbs(crumbColors[skin]).With(effects::HitSparks()),
                                          .sound = &sounds::Splat});
        // Reads the effect, sound, trail and decals from the chip straight after Dress, before the
        // next pass dresses the same chip again.
        looks.chips.Add(
            {model, chip.effect.gameObject, chip.effect.particles[0], chip.sound, chip.myTrail, chip.decalPool.toPool});
    }
    chip.objToDisable.resize(1); // the look in use
}

} // namespace

void BuildChoccy(SceneObject& root) {
    const ChoccyModel model = AddChoccyModel(root);
    auto& choccy = AddBixel<Choccy, AIChoccy>(root, model.rig);
    choccy.images = AttackPictures("chip", "chip-burst", "dash");
    choccy.cooldownTimes[Bixel::ATTZERO] = 0.55f;
    choccy.cooldownTimes[Bixel::ATTONE] = 5;
    choccy.cooldownTimes[Bixel::SHIFT] = 2.5f;
    choccy.basicAttackRange = 140;

    choccy.objectPools.resize(Choccy::CHIP_POOL + 1); // one for each pool id
    // Left, then right, as in the `hand` numbers of ChoccyChipShape.
    choccy.chipAmmo = {model.leftChip.object, model.rightChip.object};
    choccy.disableOnItem = choccy.disableOnVehicle = {model.leftChip, model.rightChip};
    choccy.chipBone = model.chipBone;
    choccy.damage = AddDamage(root.AddChild(Choccy::burstName), 8, 11);
    // The burst's damage starts inactive, so it can't hurt anyone until it is switched on.
    choccy.damage->object.SetActive(false);
    for (const int skin : {0, 1}) {
        // Captures `skin` by value, since the stored function outlives this pass of the loop.
        choccy.chipProjectiles.Add({"Chip", [skin](SceneObject& chip) { BuildChip(chip, skin); }});
        const ParticleEffect crumbs = effects::Crumbs(crumbColors[skin]).Scaled(2.5f).Denser(4);
        // The ring joins after the scaling, so only the crumbs are enlarged 2.5 times.
        choccy.explodeEffects.Add(AddEffect(root, crumbs.With(effects::ShockRing(palette::dough))));
    }
    choccy.throwSound = AddSound(root, sounds::Throw);
    choccy.dash = AddSound(root, sounds::Dash);
    choccy.audioSources = {AddSound(root, sounds::Shotgun)};

    // The bot waits longer than the cooldowns above for each attack: 0.95 against 0.55, 6 against
    // 5 and 6 against 2.5.
    choccy.bot->extraAttacks = {
        {.name = "AttackZero", .attackRange = 70, .cooldownTime = 0.95f},
        {.name = "AttackOne", .attackRange = 12, .cooldownTime = 6},
        {.name = "ShiftMove", .attackRange = 40, .cooldownTime = 6, .isMovement = true, .disableTime = 0.25f}};
}

} // namespace tolvenar
