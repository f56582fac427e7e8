#pragma once

#include "content/art/Art.h"

namespace tolvenar {

/// What sets one elf apart from another.
struct ElfLook {
    Color tunic = palette::green, trim = palette::red;
    Shape hat;  // its brim at height 0, for a head of radius 1.15
    Shape back; // worn on the body, from the feet
    float frown = 25;
    AnimatorRecipe moves = nullptr;
};

struct ElfModel {
    SceneObject &body, &head;
    SceneObject &rightArm, &leftArm; // they hang down, and no clip turns them: clips move the "Shoulder"s
    SceneObject &rightHand, &leftHand;
};

inline constexpr float elfHeight = 5;

/// A tall, curling cap with a bell.
Shape ElfCap(Color color, Color brim);
/// A pointed ear on the right, from its root.
Shape ElfEar();
/// A curled shoe with a bell, on height 0.
Shape ElfShoe(Color color);
/// A whole head with its hat, round the neck.
Shape ElfHead(const ElfLook& look);

/// Stands on the figure's origin. Its bones are "Body", "Head", and either side's "Shoulder" and "Leg".
ElfModel AddElfModel(SceneObject& figure, const ElfLook& look);

} // namespace tolvenar
