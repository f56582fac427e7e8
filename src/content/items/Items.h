#pragma once

#include "engine/scene/Template.h"

namespace tolvenar::items {

// Power-ups
extern const Template laserGun, grenadeLauncher, shotGun2, bixelGun, bixelRocket, bixelBomb, flameGun;
extern const Template sword, fireSword, ghostSword;

// Weapons
extern const Template bow, fireBow, slingshot, staff, fireStaff, fireFlower, speaker, shotgun, flameThrower;
extern const Template grenade, smokeGrenade, snowball, candyCaneSpear, spinner, star;
extern const Template hockeyStick, lightSword, drumSticks, paddle, jackInTheBox;

// Gear
extern const Template jetpack, hangGlider, portalGun, lightBulb, goldenBoots, goldenGloves, goldenHat, gloves;

// Things that stay where they stand
extern const Template presentBox, healStation, snowballPile, toaster, spring;
/// A big gift beside a pile of yellow books, which opens after enough hits on them.
extern const Template mysteryPresent;
/// The ornaments and the magic of the tree at home; it stands on that tree's foot.
extern const Template starTree;

/// What a present box draws from.
List<Template> FromPresents();
/// Those, and then the power-ups that are won elsewhere.
List<Template> PowerUps();
/// Every item that is found rather than granted.
List<Template> Found();
/// The best of those, for chests and the like.
List<Template> Treasures();

} // namespace tolvenar::items
