#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace tolvenar {

/// Leaves pieces behind its moving object; they spring up, stay a moment and sink away.
class MeshTrail : public Component {
public:
    /// Pieces grow to this scale and are tipped by -90 degrees about x, so model them to suit.
    static constexpr float fullScale = 100;

    Template trailMesh;
    float minDistance = 0.1f;

    void OnStart() override;

private:
    Routine Spawn();
    void DropPiece();
    static Routine Grow(Ref<SceneObject> piece);
    Routine Sink(Ref<SceneObject> piece);

    Vec3 lastPos;
    List<Ref<SceneObject>> activeMeshPool, inactiveMeshPool;
};

} // namespace tolvenar
