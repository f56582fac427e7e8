#pragma once

#include "content/characters/BixelRig.h"

namespace tolvenar {

struct ChoccyModel {
    BixelRig rig;
    MeshRenderer& leftChip; // in the hands; their objects are the ammunition that regrows
    MeshRenderer& rightChip;
    SceneObject& chipBone; // the chips in the dough
};

/// A chocolate-chip cookie with a bite out of it. Skin 1, "Dreameo", is baked from the night sky.
ChoccyModel AddChoccyModel(SceneObject& choccy);

/// The chip that a skin throws, about one unit across, with its tip up. `hand` is 0 for the left and 1 for the right.
Shape ChoccyChipShape(int skin, int hand);

} // namespace tolvenar
