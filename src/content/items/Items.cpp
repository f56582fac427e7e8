/*
 * Groups the item templates into lists for drawing from, copied afresh on each call; calling one
 * while globals are still being initialised could copy a template that is not yet built.
 */
#include "content/items/Items.h"

namespace tolvenar::items {

List<Template> FromPresents() {
    return {laserGun, grenadeLauncher, shotGun2, bixelGun, bixelRocket, bixelBomb, flameGun, sword, fireSword};
}

List<Template> PowerUps() {
    List<Template> all = FromPresents();
    all.Add(ghostSword);
    return all;
}

List<Template> Found() {
    // Leaves out `healStation`, `mysteryPresent` and `starTree`; a new item must be added by hand.
    return {bow,        fireBow,      slingshot,  staff,        fireStaff,    fireFlower,     speaker,
            shotgun,    flameThrower, grenade,    smokeGrenade, snowball,     candyCaneSpear, spinner,
            star,       hockeyStick,  lightSword, drumSticks,   paddle,       jackInTheBox,   jetpack,
            hangGlider, portalGun,    lightBulb,  goldenBoots,  goldenGloves, goldenHat,      gloves,
            presentBox, snowballPile, toaster,    spring};
}

List<Template> Treasures() { return {goldenBoots, fireBow, fireStaff, lightSword, flameThrower, jetpack}; }

} // namespace tolvenar::items
