#pragma once

#include "net/client/NetworkListener.h"

#include <functional>

namespace tolvenar {

class SceneObject;

using NetworkCallback = std::function<void(NetworkListener&)>;

/// The listeners of active objects and of those kept across scenes. This searches the scene, which is fine for events
/// as rare as these.
void TellListeners(const NetworkCallback& callback);
void TellListenersOn(const SceneObject& object, const NetworkCallback& callback);

} // namespace tolvenar
