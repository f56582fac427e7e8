#pragma once

#include "engine/scene/Layer.h"

/// The game's layers, and what each of them meets. Rays hit triggers too, so keep triggers off the scenery layers
/// unless they are meant to catch shots.
namespace tolvenar::layers {

// Scenery: meets bodies, items and projectiles.
inline constexpr Layer Default{0};
inline constexpr Layer IgnoreRaycast{2}; // such as invisible fences
inline constexpr Layer Water{4};
inline constexpr Layer CamZoom{8}; // walls, which the camera stays in front of
inline constexpr Layer Ice{25};

inline constexpr Layer UI{5}; // meets nothing

// Bodies: meet scenery, one another, projectiles and the sensing layers.
inline constexpr Layer Bixel{9};
inline constexpr Layer Santa{10};
inline constexpr Layer BixelHelper{12}; // creatures
inline constexpr Layer SantaHelper{13};
inline constexpr Layer Item{14}; // the big ones, and vehicles

/// A hand item lying about. It meets only scenery, so nothing kicks it to another place on each machine.
inline constexpr Layer LooseItem{19};

/// Shots, blades and blasts, and a Bixel while it rides. Meets scenery, bodies and shields, but not itself.
inline constexpr Layer Projectile{11};

// Sensing volumes: never meet scenery, and aim rays and shots pass them.
inline constexpr Layer PickUpTrigger{15};    // meets bodies and itself: pick-up reaches, item finders, grabs
inline constexpr Layer HitCharacterOnly{16}; // meets characters, creatures and shields: map zones, bots' senses
inline constexpr Layer HitSantaOnly{17};     // meets the Santa side and its shields

// Shields: meet only what deals damage.
inline constexpr Layer SantaShield{18};
inline constexpr Layer BlockDamage{26}; // a hit on it deals nothing

inline constexpr LayerMask ground{Default, CamZoom, Water, Ice};
inline constexpr LayerMask scenery = ground | IgnoreRaycast;
inline constexpr LayerMask characters{Bixel, Santa, BixelHelper, SantaHelper};
/// What the ray of a shot or a beam passes through.
inline constexpr LayerMask passedByShots{PickUpTrigger, HitCharacterOnly, HitSantaOnly,
                                         Projectile,    IgnoreRaycast,    LooseItem};
/// What a character's aim ray passes through.
inline constexpr LayerMask passedByAim = passedByShots | characters | SantaShield | Item;
/// What a Bixel's camera keeps out of: walls, and what stops only a Santa, such as a fir's branches over a Bixel.
inline constexpr LayerMask cameraWalls{CamZoom, HitSantaOnly};

/// Gives the engine the matrix above. Call it once, before any scene is built.
void SetUpCollisionMatrix();

} // namespace tolvenar::layers
