#pragma once

#include "engine/render/Material.h"
#include "game/match/objectives/EasterEgg.h"

namespace tolvenar {

class MeshRenderer;
class ParticleSystem;

/// One of the parts that keep Santa's ship flying. It cannot be carried, and scores for the Bixels when destroyed.
class ShipPipe : public EasterEgg {
public:
    /// On the map that is loaded.
    static inline int destroyedCount = 0;

    /// With one, the wreck stays in place and looks like this; without, the part is gone.
    SharedMaterial destroyMat;
    /// Shown once it is destroyed: its smoke, and a stump if the part is gone.
    Ref<SceneObject> toEnable;
    List<Ref<MeshRenderer>> renderer;
    List<Ref<ParticleSystem>> jets;
    /// For when this part is the last to go.
    List<Ref<ParticleSystem>> playOnEnd;
    std::string wg = "Your team destoryed a ship part!", eg = "Enemy team has destroyed a ship part :(";

    bool CanBeTakenBy(const Bixel&) const override { return false; }
    void Equip(int) override {}
    /// Leaves the wreck, for a player who joins later too.
    void DisableMe() override;

    void OnCreate() override;

private:
    void ScorePoint(int scorer) override;
    int Destroyers() const override { return bixelTeam; }

    Vec3 correctPos;
    bool wrecked = false, scored = false;
};

} // namespace tolvenar
