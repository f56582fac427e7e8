#pragma once

namespace tolvenar {

class Camera;
class Scene;

/// The small decorative behaviours and widgets, each on a toy that shows it, in front of the party.
void BuildDeveloperToys(Scene& scene);
/// A spark that follows the mouse in that camera's picture, while the cut scene hides the system's pointer.
void AddPointerLight(Camera& camera);

} // namespace tolvenar
