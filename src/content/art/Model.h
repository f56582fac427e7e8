#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/shapes/Shape.h"

namespace tolvenar {

/// Shows a shape on an object. Its mesh is built once, however often the recipe runs.
MeshRenderer& AddModel(SceneObject& object, const Shape& shape, SharedMaterial material = {});

/// A child with a model of its own, for whatever moves or hides by itself. The shape is given round `pivot`, which is
/// what the part turns about. Everything else belongs in its parent's one shape.
SceneObject& AddPart(SceneObject& parent, std::string name, Vec3 pivot, const Shape& shape,
                     SharedMaterial material = {});

/// Adds "Right" + `name` as given and "Left" + `name` as its mirror image, as `Clip::BothSides` expects them.
void AddPartPair(SceneObject& parent, const std::string& name, Vec3 rightPivot, const Shape& rightShape,
                 SharedMaterial material = {});

/// Shared finishes; they keep a shape's own colours. Without one a model is matt.
namespace finish {
inline const SharedMaterial satin = Share({.gloss = 0.45f});
inline const SharedMaterial glossy = Share({.gloss = 0.9f});
inline const SharedMaterial baked = Share({.pattern = Pattern::Speckle, .patternSize = 3, .relief = 0.7f});
inline const SharedMaterial glass = Share({.color = {1, 1, 1, 0.4f}, .blend = Blend::Transparent, .gloss = 1});
} // namespace finish

} // namespace tolvenar
