#pragma once

#include "content/characters/BixelRig.h"
#include "content/characters/SantaRig.h"
#include "content/items/DamageKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/bots/playable/AIBixel.h"
#include "game/bots/playable/AISanta.h"
#include "game/characters/bixel/Bixel.h"
#include "game/characters/movement/RigidbodyMovement.h"
#include "game/santa/Santa.h"

namespace tolvenar {

// All that the variants of a side have in common. A variant's recipe builds its model, calls `AddBixel` or
// `AddSanta`, and sets what differs: its attacks, pictures, bot attack table and tuned values.

void WireBixel(Bixel& bixel, AIBixel& driver, RigidbodyMovement& walker, const BixelRig& rig);

template <class Variant, class Driver = AIBixel, class Walker = RigidbodyMovement>
Variant& AddBixel(SceneObject& root, const BixelRig& rig) {
    Variant& bixel = root.Add<Variant>();
    Driver& driver = root.Add<Driver>();
    WireBixel(bixel, driver, root.Add<Walker>(), rig);
    return bixel;
}

/// The HUD pictures of a Bixel's or a Santa's attacks, by the names of their icons.
List<Picture> AttackPictures(const std::string& left, const std::string& right, const std::string& shift);

/// A Santa's origin is its middle. Build the model, which stands on its own origin, on this child.
SceneObject& AddSantaFigure(SceneObject& root);
void WireSanta(Santa& santa, AISanta& driver, RigidbodyMovement& walker, const SantaRig& rig);

template <class Variant, class Driver = AISanta, class Walker = RigidbodyMovement>
Variant& AddSanta(SceneObject& root, const SantaRig& rig) {
    Variant& santa = root.Add<Variant>();
    Driver& driver = root.Add<Driver>();
    WireSanta(santa, driver, root.Add<Walker>(), rig);
    return santa;
}

/// A ring on the ground that marks where something lobbed will land. It starts hidden.
SceneObject& AddLandingMarker(SceneObject& thrower, float radius, Color color);

} // namespace tolvenar
