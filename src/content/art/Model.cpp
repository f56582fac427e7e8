/*
 * Puts shapes on scene objects as meshes, either directly or on a named child. `AddPartPair` calls
 * `AddPart` twice, and that calls `AddModel`.
 */
#include "content/art/Model.h"

namespace tolvenar {

MeshRenderer& AddModel(SceneObject& object, const Shape& shape, SharedMaterial material) {
    return object.Add<MeshRenderer>(shape.ToMesh(), std::move(material));
}

SceneObject& AddPart(SceneObject& parent, std::string name, Vec3 pivot, const Shape& shape, SharedMaterial material) {
    SceneObject& part = parent.AddChild(std::move(name), pivot);
    AddModel(part, shape, std::move(material));
    return part;
}

void AddPartPair(SceneObject& parent, const std::string& name, Vec3 rightPivot, const Shape& rightShape,
                 SharedMaterial material) {
    AddPart(parent, "Right" + name, rightPivot, rightShape, material);
    // Both the pivot's x and the shape are reflected: a right pivot at x = 1.5 gives a left one at
    // -1.5.
    AddPart(parent, "Left" + name, rightPivot.WithX(-rightPivot.x), rightShape.Flipped(), material);
}

} // namespace tolvenar
