#pragma once

#include "content/creatures/CreatureRecipe.h"
#include "content/creatures/Creatures.h"
#include "game/items/projectiles/Bombs.h"

namespace tolvenar {

// What the creatures of the secrets share, with one another and with the props that stand in for them.

/// A burst and a cry, whenever `parent` is activated.
void AddEntrance(SceneObject& parent, Vec3 at, const ParticleEffect& effect, const AudioClip& cry, float pitch = 1);
/// An effect and a sound at an event of one of the figure's clips.
void AddCue(Animator& anim, const char* event, const AudioClip& sound, const ParticleEffect& effect, float pitch = 1);
/// A shell that bursts on contact, sparing its own side. Returns it with the model that shows in flight.
std::pair<WarBomb&, SceneObject&> AddShell(SceneObject& root, const Shape& shape, int damage, float radius,
                                           const ParticleEffect& burst, const AudioClip& launch,
                                           const AudioClip& bang = sounds::Explosion);
/// "dodgeLeft" and "dodgeRight".
void AddDodges(AnimatorLayer& layer, const char* part);

/// The snowman before it grows, five units tall. Each part is where it belongs on the one that stands on the origin.
namespace snowman {
inline constexpr float height = 5, brim = 4.75f;
Shape Body();
Shape Scarf();
Shape Nose();
Shape Hat();
} // namespace snowman

/// Six units tall, standing on the origin.
Shape EskimoShape();
/// A clockwork mouse, five units long.
Shape ToyMouseShape();
/// About a unit in radius, standing on the origin.
Shape GumDropShape(Color color);
/// The ghost ship afloat, with its middle on the origin.
void AddGhostShipModel(SceneObject& parent);
inline constexpr float ghostShipHeight = 16;

inline constexpr Color spectral = Color::Hex(0x8dffd8);

} // namespace tolvenar
