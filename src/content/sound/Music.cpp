/*
 * Sets up the music manager on `managers` with one non-positional source set to the menu tune, and
 * lists the tunes it can choose from.
 */
#include "content/maps/MapCatalogue.h"
#include "content/sound/Sounds.h"
#include "content/sound/Tunes.h"
#include "game/world/sound/MusicManager.h"
#include "game/world/sound/SoundComponents.h"

namespace tolvenar {

MusicManager& AddMusic(SceneObject& managers, const List<MapEntry>& maps) {
    using namespace tunes;
    auto& manager = managers.Add<MusicManager>();
    manager.music = AddSound(managers, Menu, {.positional = false});
    manager.mainMenuClip = &Menu;
    // The tutorial holds index 0, so the map with id 0 must come first in `maps` to land at index
    // 1.
    manager.clips = {&Tutorial};
    for (const MapEntry& map : maps) manager.clips.Add(map.tune); // so that a map's id + 1 finds its tune
    managers.Add<CustomAudioSources>();
    return manager;
}

} // namespace tolvenar
