#pragma once

#include "engine/render/Material.h"
#include "game/characters/CharacterSkinDisplay.h"

namespace tolvenar {

/// Choccy's second skin has a material of its own, which drifts over the body.
class ChoccySkinDisplay : public CharacterSkinDisplay {
public:
    SharedMaterial dreameoMat, defaultMat;

protected:
    void CustomChanges(int id) override;
};

} // namespace tolvenar
