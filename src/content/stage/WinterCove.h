#pragma once

#include "engine/scene/Scenes.h"

namespace tolvenar {

class Animator;

/// The set behind the menus and in the developers' scene: a party on a snowy shore, with an uninvited guest.
namespace cove_set {

/// The menus' camera looks at it from here, and leaves the left half of the picture to the buttons.
inline constexpr Vec3 viewpoint{0, 11, -46};
inline constexpr Vec3 campfire{17, 0, -4}, santaSpot{41, 0, 68};
/// Where the player's own Bixel stands.
inline constexpr Vec3 hostSpot{2.5f, 0, -8};

void BuildShore(Scene& scene);
/// An object named "Party", with `CrowdBixel`s dancing round the fire.
void BuildParty(Scene& scene);
/// What a Santa stands on to loom over the party, swaying. `parent` lies at the origin.
SceneObject& AddGatecrasherStand(SceneObject& parent);
/// An object named "Gatecrasher", on that stand. The menus put the player's own Santa there instead.
void BuildGatecrasher(Scene& scene);

} // namespace cove_set

/// A short cut scene on that set, with the developer tools. `tolvenar --developer` opens it.
List<SceneStep> DeveloperSceneSteps();

} // namespace tolvenar
