#pragma once

#include "content/maps/MapCatalogue.h"

namespace tolvenar {

class Map;
class NetworkView;

/// The views on and below the managers object, which have the same ids on every machine and in every room.
enum class FixedView { Managers = 1, QuickLobby, CustomLobby, FirstCustomMode };

/// `offset` counts on from `view`, for a run of them.
NetworkView& AddFixedView(SceneObject& object, FixedView view, int offset = 0);

/// The object that lives for the whole run: the singletons, the records of maps and modes, and all the menus.
Template ManagersTemplate(List<MapEntry> maps);
/// The records of the maps, in their order. Each is a child of the managers, where the whole of their tree holds the
/// menus too.
List<Ref<Map>> MapsOf(const SceneObject& managers);

} // namespace tolvenar
