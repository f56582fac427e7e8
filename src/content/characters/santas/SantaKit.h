#pragma once

#include "content/characters/CharacterRecipes.h"
#include "game/santa/kit/SantaBullet.h"

namespace tolvenar {

// What several Santas' recipes are made of.

struct MissileLook {
    Shape shape; // flies along +z
    Color trail;
    const AudioClip* sound = nullptr; // of the launch
    int damage = 1;
    float radius = 1, speed = 50;
};
void WireMissile(SantaMissile& missile, const MissileLook& look);

/// A gun that shoots sweets of that colour.
Gun& AddSantaGun(SceneObject& model, SceneObject& muzzle, Color sweets);

/// The plain grab, and the one for props.
void AddGrabs(Santa& santa);

} // namespace tolvenar
