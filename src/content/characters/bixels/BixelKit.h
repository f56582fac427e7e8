#pragma once

#include "content/characters/BixelMoves.h"
#include "content/characters/Cast.h"
#include "content/characters/CharacterRecipes.h"
#include "game/bots/playable/BixelBots.h"

namespace tolvenar {

// What the Bixels' recipes share. A tall Bixel raises `thirdCamPointSpot`, to keep its hat out of the crosshair.

inline constexpr int bothSkins[] = {0, 1};

/// Where guns go that follow the aim instead of a hand.
SceneObject& AddGunMount(const BixelRig& rig);
/// The volume of a blow, which reaches `reach` ahead of the Bixel.
TriggerBixel& AddBlow(SceneObject& bixel, std::string name, int damage, float reach);
/// A shot that flies straight at `speed` for about `range`; returns its model.
SceneObject& AddStraightShot(SceneObject& root, int damage, float radius, float speed, float range,
                             const ProjectileLook& look);
/// A bomb's model, which shows while the bomb is out.
SceneObject& AddBombModel(TriggerBixel& bomb, const Shape& shape);
/// Makes the object turn about its own up axis.
void Spin(SceneObject& object, float degreesPerSecond);

/// Both cheeks, for a face whose surface is at `spot.z`; `curve` turns them outwards.
Shape Rosy(Vec3 spot, float curve = 0, Color color = palette::blush);
/// Above 0 over a wavy line at `height`, which runs round the y axis: for `Shape::Dipped`.
float Drips(Vec3 point, float height, float depth, int count);

} // namespace tolvenar
