#pragma once

#include "engine/scene/Enlisted.h"

namespace tolvenar {

class Light;
class MeshRenderer;

/// Promises that nothing on or below this object moves. As its scene finishes loading, its meshes are merged into a few
/// large ones, and their shadows, their shade and the light of any number of lamps are worked out once.
/// Hiding or tinting a part later works, but costs a pause while the rest is merged again.
class StaticScenery : public Enlisted<StaticScenery> {
public:
    struct Parts {
        std::vector<const MeshRenderer*> meshes;
        std::vector<const Light*> lamps;
    };

    /// Takes over what is showing below it now.
    Parts Claim();
    void Invalidate() { version = ++lastVersion; }
    /// Differs from every other scenery's, and from its own before a change.
    int Version() const { return version; }

    void OnEnable() override;

private:
    static inline int lastVersion = 0;
    int version = 0;
};

} // namespace tolvenar
