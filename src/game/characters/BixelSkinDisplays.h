#pragma once

#include "engine/render/Material.h"
#include "game/characters/CharacterSkinDisplay.h"

namespace tolvenar {

/// Graham's hammers are made of something else in each skin.
class GrahamSkinDisplay : public CharacterSkinDisplay {
public:
    List<Ref<MeshRenderer>> hammers;
    SharedMaterial grahamHammers, hamHammers;

protected:
    void CustomChanges(int id) override;
};

/// As the reaper, Nisiar smokes, his robe drifts, and each raisin gives way to the wisp that is its first child.
class NisiarSkinDisplay : public CharacterSkinDisplay {
public:
    SharedMaterial defaultMat, reaperMat;
    Ref<SceneObject> reaperSmoke;
    List<Ref<MeshRenderer>> rasins;

protected:
    void CustomChanges(int id) override;

private:
    void SwitchRaisins(bool wisps) const;
};

} // namespace tolvenar
